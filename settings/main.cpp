// zuruzo, the settings program: one window of four tabs over the settings record and the
// memo file; every setting is written the moment its control changes.
#include "file_chooser.h"
#include "settings_services.h"
#include "settings_window.h"

#include "platform/gui_platform.h"
#include "platform/qt_chinese_texts.h"
#include "platform/services.h"
#include "platform/termination_signals.h"
#include "run_directory.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    if (!PrepareGuiPlatform())
        return 1;
    QApplication application(argc, argv);
    LoadQtChineseTexts(application);
    // A kill or Ctrl+C ends it normally, the stores closed in order.
    TerminationSignals termination;
    termination.quitApplicationOnRequest();
    SystemServices system;
    DesktopFileChooser fileChooser;
    zuruzo::SettingsServices services{system.services(), fileChooser};
    zuruzo::SettingsWindow window(RunDirectory::OfThisProgram(), services);
    window.show();
    QTimer::singleShot(0, &window, &zuruzo::SettingsWindow::OnSettingsWindowCreated);
    return application.exec();
}
