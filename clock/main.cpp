#include "clock_window.h"

#include "platform/gui_platform.h"
#include "platform/qt_chinese_texts.h"
#include "platform/services.h"
#include "platform/termination_signals.h"
#include "run_directory.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

int main(int argc, char** argv)
{
    if (!PrepareGuiPlatform())
        return 1;
    QApplication application(argc, argv);
    LoadQtChineseTexts(application);
    // The clock lives on in the tray while its window is hidden; it ends by its exit command.
    application.setQuitOnLastWindowClosed(false);
    // A kill or Ctrl+C leaves the event loop like the exit command does, so the window's
    // closing steps run and the program ends normally.
    TerminationSignals termination;
    termination.quitApplicationOnRequest();

    SystemServices system;
    ClockWindow window(RunDirectory::OfThisProgram(), system.services());
    // The end of the desktop session may end the process before the window is destroyed:
    // the closing steps run when the session manager asks to save, or at the latest as
    // the event loop ends. The window's own guard keeps them to one run.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     &ClockWindow::OnClockWindowClosing);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &window,
                     &ClockWindow::OnClockWindowClosing);
    // Started from the event loop, so that a modal window opened by the start sequence
    // can end the program.
    QTimer::singleShot(0, &window, &ClockWindow::OnClockWindowCreated);
    return application.exec();
}
