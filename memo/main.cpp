// Tavik, the memo watcher: pops each memo up at its minute until the clock clears the
// run flag in Tavik.ini.
#include "memo_check_window.h"
#include "memo_edit_window.h"
#include "memo_record.h"
#include "memo_reminder_window.h"
#include "only_watcher.h"
#include "platform/gui_platform.h"
#include "platform/qt_chinese_texts.h"
#include "platform/resident_file_pages.h"
#include "platform/services.h"
#include "platform/termination_signals.h"
#include "platform/window_runtime.h"
#include "run_directory.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    if (!PrepareGuiPlatform())
        return 1;
    QApplication application(argc, argv);
    LoadQtChineseTexts(application);
    // A kill or Ctrl+C ends it normally, so that its watcher lock and the memo file are let go.
    TerminationSignals termination;
    termination.quitApplicationOnRequest();
    // Known only once the application exists; before, it would be the working directory.
    const RunDirectory runDirectory = RunDirectory::OfThisProgram();
    const OnlyWatcher onlyWatcher = LockTheOnlyWatcher(runDirectory);
    if (onlyWatcher.state == WatcherLock::AnotherRuns)
        return 0;
    // The reminders are the only windows ever shown; closing one must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    SystemServices system;

    Services& services = system.services();
    if (onlyWatcher.state == WatcherLock::CannotBeMade) {
        services.messages.ShowMessageBox(nullptr, onlyWatcher.failureText, MessageBoxKind::Stop);
        return 1;
    }
    RecordFile* memos = nullptr;
    // The scan waits in the reminder, and the reminder in the edit window it opens.
    // A reminder comes seldom and its drawing (Chinese fonts, Qt's drawing code) costs
    // Tavik a third of its memory again; what it brought in is let go of once it closed.
    tavik::MemoCheckWindow window(runDirectory, services.time, [&](int fired) {
        const ResidentFilePages beforeTheReminder = ResidentFilePages::Now();
        {
            tavik::MemoReminderWindow reminder(*memos, fired, services, [&] {
                tavik::MemoEditWindow editor(*memos, fired, services);
                LoadWindow(editor);
            });
            LoadWindow(reminder);
        }
        LetGoOfWhatAWindowLeft(beforeTheReminder);
    });
    memos = &window.memos();
    // A memo file that did not open is said once, from the event loop, so that the run
    // flag still ends the program while the box is open; the scans meanwhile find no memo.
    if (!memos->isOpen())
        QTimer::singleShot(0, &window, [&] {
            services.messages.ShowMessageBox(
                nullptr, StoreOpenFailureText(MemoDatabasePath(runDirectory), memos->openFailure()),
                MessageBoxKind::Stop);
        });
    QObject::connect(&window, &tavik::MemoCheckWindow::runFlagCleared, &application,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    return application.exec();
}
