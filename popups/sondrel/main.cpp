// Sondrel, the alarm ringer: plays the ringtone of the settings record once, then ends.
#include "alarm_player_window.h"
#include "platform/gui_platform.h"
#include "platform/qt_chinese_texts.h"
#include "platform/services.h"
#include "run_directory.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (!PrepareGuiPlatform())
        return 1;
    QApplication application(argc, argv);
    LoadQtChineseTexts(application);

    // The program lives as long as its window: closing destroys it, and that ends the loop.
    SystemServices system;
    auto* window
        = new sondrel::AlarmPlayerWindow(RunDirectory::OfThisProgram(), system.services().messages);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
    window->show();
    return application.exec();
}
