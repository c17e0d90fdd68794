#include "reminder_cost.h"

#include "bench_programs.h"
#include "bench_waits.h"
#include "every_day_memo.h"
#include "fake_wall_clock.h"
#include "idle_run_directory.h"
#include "ini_settings.h"
#include "sound_cost_report.h"
#include "x11_tools.h"

#include <cstdio>

namespace {

constexpr int kLeadSeconds = 15;
constexpr int kReadIdleBeforeSeconds = 3;
constexpr int kReadOpenMs = 5000;
// The reminder's button, from its window's top left corner: its centre.
const QPoint kAcknowledgeButton(318 + 50, 284 + 15);
// On X the reminder, which has no title of its own, bears the program's name.
const QString kReminderTitle = QStringLiteral("Tavik");

void Say(const char* why)
{
    std::fprintf(stderr, "memo_idle_cost_bench: %s\n", why);
}

bool ReadAroundReminder(qint64 pid, const FakeWallClock& fake, const QDateTime& due,
                        QList<SoundCostSample>* samples)
{
    SleepUntil(fake, due.addSecs(-kReadIdleBeforeSeconds));
    samples->append({QStringLiteral("idle"), ReadProcessUsage(pid)});
    const QString window = WaitForWindow(pid, kReminderTitle, (kReadIdleBeforeSeconds + 15) * 1000);
    if (window.isEmpty()) {
        Say("no reminder came");
        return false;
    }
    QThread::msleep(kReadOpenMs);
    samples->append({QStringLiteral("reminder open 5 s"), ReadProcessUsage(pid)});
    const QPoint button = WindowGeometry(window).topLeft() + kAcknowledgeButton;
    ClickAt(button.x(), button.y(), 1);
    const QDateTime clicked = fake.now();
    for (int i = 0; i < 50 && !FindWindow(pid, kReminderTitle).isEmpty(); ++i)
        QThread::msleep(100);
    if (!FindWindow(pid, kReminderTitle).isEmpty()) {
        Say("the reminder did not close on its button");
        return false;
    }
    for (int after : {10, 30}) {
        SleepUntil(fake, clicked.addSecs(after));
        samples->append({QStringLiteral("%1 s after closing").arg(after), ReadProcessUsage(pid)});
    }
    if (!samples->last().usage.valid)
        Say("Tavik ended");
    return samples->last().usage.valid;
}

} // namespace

int RunReminderCost(const QString& programsFrom)
{
    if (!FakeWallClock::isAvailable()) {
        Say("--reminder needs libfaketime (package faketime)");
        return 1;
    }
    IdleRunDirectory run(programsFrom);
    QString error;
    if (!run.prepare(false, &error)) {
        std::fprintf(stderr, "memo_idle_cost_bench: %s\n", qPrintable(error));
        return 1;
    }
    const RunDirectory runDirectory(run.path());
    FakeWallClock fake(run.file(u"faketime.offset"));
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime due
        = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute())).addSecs(2 * 60);
    if (!fake.setTo(due.addSecs(-kLeadSeconds))
        || !AddEveryDayMemo(runDirectory, due, QStringLiteral("每日备忘"))
        || !TavikIniSettings(runDirectory).setRunFlag(true)) {
        Say("cannot prepare the run directory");
        return 1;
    }

    const std::unique_ptr<QProcess> tavik
        = StartBenchProgram(run.path() + QStringLiteral("/Tavik"), run.path(), fake.environment());
    if (!tavik)
        return 1;
    QList<SoundCostSample> samples;
    const bool read = ReadAroundReminder(tavik->processId(), fake, due, &samples);
    StopBenchProgram(*tavik);
    if (!read)
        return 1;
    PrintSoundCostReport(QStringLiteral("Tavik around one reminder (fake clock)"), samples);
    return 0;
}
