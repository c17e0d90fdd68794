// memo_idle_cost_bench [--seconds N] [--memos N]: what the real memo watcher costs while
// it only scans, with N memos (default 1,000, none due) beside a watcher of an empty memo
// file, both started side by side from run directories of their own over the same
// seconds. Start-up is left out: sampling begins once both have settled. With
// --reminder [--programs DIR], one watcher around a reminder instead (reminder_cost.h).
#include "ini_settings.h"
#include "memo_dates.h"
#include "memo_record.h"
#include "process_usage.h"
#include "program_copy.h"
#include "record_file.h"
#include "reminder_cost.h"
#include "temp_run_directory.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSettleMs = 3000;

// A memo for every minute but those of the hour the bench runs in, so none comes due.
bool FillMemos(const TempRunDirectory& run, int count)
{
    RecordFile memos;
    if (!OpenMemoDatabase(memos, run.runDirectory()))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const QString today = MemoDateText(now, false);
    const int hour = (now.time().hour() + 12) % 24;
    for (int i = 0; i < count; ++i) {
        if (!memos.AppendRecord())
            return false;
        memos.WriteField(MemoField::kNumber, QString::number(i + 1));
        memos.WriteField(MemoField::kDate, today);
        memos.WriteField(MemoField::kHour, QString::number(hour));
        memos.WriteField(MemoField::kMinute, QString::number(i % 60));
        memos.WriteField(MemoField::kText, QStringLiteral("第%1条备忘").arg(i + 1));
        memos.WriteField(MemoField::kEveryDay, false);
    }
    return true;
}

struct Watcher {
    TempRunDirectory run;
    std::unique_ptr<QProcess> process;
};

bool StartWatcher(Watcher& watcher, int memoCount)
{
    const QString program = CopyProgramInto(watcher.run, QStringLiteral("Tavik"));
    if (program.isEmpty() || !FillMemos(watcher.run, memoCount)
        || !TavikIniSettings(watcher.run.runDirectory()).setRunFlag(true))
        return false;
    watcher.process = std::make_unique<QProcess>();
    watcher.process->setProgram(program);
    watcher.process->setWorkingDirectory(watcher.run.runDirectory().path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    watcher.process->setProcessEnvironment(environment);
    watcher.process->setStandardOutputFile(QProcess::nullDevice());
    watcher.process->start();
    return watcher.process->waitForStarted(10000);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The memo watcher's idle cost."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Length of the sampling window."),
                                           QStringLiteral("N"), QStringLiteral("60"));
    const QCommandLineOption memosOption(QStringLiteral("memos"),
                                         QStringLiteral("Memos in the watched file."),
                                         QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption reminderOption(
        QStringLiteral("reminder"),
        QStringLiteral("Instead, read one Tavik around a reminder, on $DISPLAY."));
    const QCommandLineOption programsOption(
        QStringLiteral("programs"),
        QStringLiteral("With --reminder, take the programs from another run directory."),
        QStringLiteral("DIR"), QStringLiteral(ZORVANE_RUN_DIR));
    parser.addOptions({secondsOption, memosOption, reminderOption, programsOption});
    parser.process(application);
    if (parser.isSet(reminderOption))
        return RunReminderCost(parser.value(programsOption));
    const int seconds = parser.value(secondsOption).toInt();
    const int memoCount = parser.value(memosOption).toInt();
    if (seconds <= 0 || memoCount < 0) {
        std::fprintf(stderr, "memo_idle_cost_bench: --seconds and --memos take whole numbers\n");
        return 2;
    }

    Watcher full;
    Watcher empty;
    if (!StartWatcher(full, memoCount) || !StartWatcher(empty, 0)) {
        std::fprintf(stderr, "memo_idle_cost_bench: a watcher did not start\n");
        return 1;
    }
    QThread::msleep(kSettleMs);
    const ProcessUsage fullStart = ReadProcessUsage(full.process->processId());
    const ProcessUsage emptyStart = ReadProcessUsage(empty.process->processId());
    QThread::msleep(static_cast<unsigned long>(seconds) * 1000);
    const ProcessUsage fullEnd = ReadProcessUsage(full.process->processId());
    const ProcessUsage emptyEnd = ReadProcessUsage(empty.process->processId());
    int status = 0;
    if (!fullStart.valid || !fullEnd.valid || !emptyStart.valid || !emptyEnd.valid) {
        std::fprintf(stderr, "memo_idle_cost_bench: a watcher ended during the window\n");
        status = 1;
    } else {
        const auto report = [seconds](const char* name, const ProcessUsage& used) {
            std::printf("%-22s cpu_ms %8.1f  oncpu_ms %8.1f  cpu_%% %6.3f  rss_mb %6.1f\n", name,
                        used.cpuMs, used.onCpuMs(), used.cpuMs / (seconds * 10.0), used.residentMb);
        };
        std::printf("Tavik over %d s, %d memos beside none:\n", seconds, memoCount);
        report("Tavik, memos", UsageBetween(fullStart, fullEnd));
        report("Tavik, empty file", UsageBetween(emptyStart, emptyEnd));
    }
    for (Watcher* watcher : {&full, &empty}) {
        watcher->process->kill();
        watcher->process->waitForFinished(5000);
    }
    return status;
}
