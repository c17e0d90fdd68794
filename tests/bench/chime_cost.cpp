#include "chime_cost.h"

#include "bench_programs.h"
#include "bench_waits.h"
#include "fake_wall_clock.h"
#include "sound_cost_report.h"

#include <cstdio>

namespace {

// A day of the fake clock's own, far from midnight, so that nothing but the chime comes
// of the hours it passes: 14:00, 15:00 … strike 2, 3 … times.
const QDateTime kFirstChime(QDate(2026, 6, 1), QTime(14, 0));
constexpr int kFirstLeadSeconds = 20;
constexpr int kNextLeadSeconds = 5;
constexpr int kReadBeforeSeconds = 2;
constexpr int kReadAfterSeconds = 30;
// The program reads its offset file again once a second.
constexpr int kOffsetReadMs = 1500;

} // namespace

int RunChimeCost(const IdleRunDirectory& run, int chimes)
{
    if (!FakeWallClock::isAvailable()) {
        std::fprintf(stderr, "idle_cost_bench: --chimes needs libfaketime (package faketime)\n");
        return 1;
    }
    FakeWallClock fake(run.file(u"faketime.offset"));
    if (!fake.setTo(kFirstChime.addSecs(-kFirstLeadSeconds))) {
        std::fprintf(stderr, "idle_cost_bench: cannot write the fake clock's offset\n");
        return 1;
    }
    const std::unique_ptr<QProcess> clock
        = StartBenchProgram(run.path() + QStringLiteral("/clock"), run.path(), fake.environment());
    if (!clock || !WaitForBenchWindows({clock->processId()}))
        return 1;

    const qint64 pid = clock->processId();
    QList<SoundCostSample> samples;
    bool ran = true;
    for (int chime = 1; chime <= chimes && ran; ++chime) {
        if (chime > 1) {
            fake.setTo(fake.nextHour().addSecs(-kNextLeadSeconds));
            QThread::msleep(kOffsetReadMs);
        }
        const QDateTime hour = fake.nextHour();
        SleepUntil(fake, hour.addSecs(-kReadBeforeSeconds));
        samples.append({QStringLiteral("before chime %1").arg(chime), ReadProcessUsage(pid)});
        SleepUntil(fake, hour.addSecs(kReadAfterSeconds));
        samples.append({QStringLiteral("%1 s after chime %2").arg(kReadAfterSeconds).arg(chime),
                        ReadProcessUsage(pid)});
        ran = samples.last().usage.valid;
    }
    StopBenchProgram(*clock);
    if (!ran) {
        std::fprintf(stderr, "idle_cost_bench: the clock ended during the chimes\n");
        return 1;
    }
    PrintSoundCostReport(
        QStringLiteral("the clock around %1 hourly chimes (fake clock)").arg(chimes), samples);
    return 0;
}
