// make_media <runDir>: draws and synthesises the pictures and sounds that ship in the
// run directory. Run by the build; needs no display.
#include "shipped_media.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The build may run without any display: draw offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make_media <runDir>\n");
        return 2;
    }
    QString error;
    if (!WriteShippedMedia(arguments.at(1), &error)) {
        std::fprintf(stderr, "make_media: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
