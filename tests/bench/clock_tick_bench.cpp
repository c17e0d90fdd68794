// One whole tick of the clock on a real settings file and a 143 px face: CPU time per
// tick, and the bytes the process reads (read(2) calls, from /proc/self/io) per tick.
#include "clock_window.h"
#include "fake_services.h"
#include "settings_record.h"
#include "temp_run_directory.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

qint64 BytesReadByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

void BM_ClockTick(benchmark::State& state)
{
    TempRunDirectory run;
    FakeServices fakes;
    ClockWindow clock(run.runDirectory(), fakes.services);
    clock.OnClockWindowCreated();
    clock.ticker().stop();
    QDateTime moment(QDate(2008, 1, 5), QTime(10, 0, 1));

    const qint64 readBefore = BytesReadByProcess();
    for (auto _ : state) {
        clock.OnClockTick(moment);
        moment = moment.addSecs(1);
    }
    const qint64 readAfter = BytesReadByProcess();
    state.counters["store_bytes_read_per_tick"] =
        benchmark::Counter(static_cast<double>(readAfter - readBefore) / static_cast<double>(state.iterations()));
    RecordFile record;
    run.openSettings(record);
    state.counters["skin_bytes"] = static_cast<double>(record.ReadBytes(SettingsField::kSkin).size());
}
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
