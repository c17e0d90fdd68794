#include "clock_window.h"

#include "platform/gui_platform.h"
#include "platform/services.h"
#include "run_directory.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    if (!PrepareGuiPlatform())
        return 1;
    QApplication application(argc, argv);
    // The clock lives on in the tray while its window is hidden; it ends by its exit command.
    application.setQuitOnLastWindowClosed(false);

    SystemServices system;
    ClockWindow window(RunDirectory::OfThisProgram(), system.services());
    // Started from the event loop, so that a modal window opened by the start sequence
    // can end the program.
    QTimer::singleShot(0, &window, &ClockWindow::OnClockWindowCreated);
    return application.exec();
}
