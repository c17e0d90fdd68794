// Farlow, the shutdown warning: a notice that slides, fades out and ends by itself.
#include "platform/gui_platform.h"
#include "platform/qt_chinese_texts.h"
#include "platform/services.h"
#include "shutdown_warning_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (!PrepareGuiPlatform())
        return 1;
    QApplication application(argc, argv);
    LoadQtChineseTexts(application);
    SystemServices system;

    // The program lives as long as its window: closing destroys it, and that ends the loop.
    auto* window = new farlow::ShutdownWarningWindow(system.services().sounds);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
    window->show();
    return application.exec();
}
