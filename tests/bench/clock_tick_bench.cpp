// One whole tick of the clock on a real settings file and a 143 px face: CPU time per
// tick, the bytes the process reads (read(2) calls, from /proc/self/io) and how often the
// whole record is read per tick, with nothing changed and after another program's write.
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

// The clock's tick, each second; with anotherProgramWrites, the settings program writes
// a hand colour before every tick, so each tick reads the record again.
void RunTicks(benchmark::State& state, bool anotherProgramWrites)
{
    TempRunDirectory run;
    FakeServices fakes;
    ClockWindow clock(run.runDirectory(), fakes.services);
    clock.OnClockWindowCreated();
    clock.ticker().stop();
    RecordFile settingsProgram;
    run.openSettings(settingsProgram);
    QDateTime moment(QDate(2008, 1, 5), QTime(10, 0, 1));
    int colour = 0;

    const qint64 readBefore = BytesReadByProcess();
    const qint64 recordReadsBefore = clock.settings().recordReads();
    for (auto _ : state) {
        if (anotherProgramWrites) {
            state.PauseTiming();
            settingsProgram.WriteField(SettingsField::kHourHandColour, ++colour);
            state.ResumeTiming();
        }
        clock.OnClockTick(moment);
        moment = moment.addSecs(1);
    }
    const auto perTick = [&state](qint64 count) {
        return benchmark::Counter(static_cast<double>(count)
                                  / static_cast<double>(state.iterations()));
    };
    state.counters["store_bytes_read_per_tick"] = perTick(BytesReadByProcess() - readBefore);
    state.counters["record_reads_per_tick"]
        = perTick(clock.settings().recordReads() - recordReadsBefore);
    state.counters["skin_bytes"]
        = static_cast<double>(settingsProgram.ReadBytes(SettingsField::kSkin).size());
}

void BM_ClockTickNothingChanged(benchmark::State& state)
{
    RunTicks(state, false);
}
BENCHMARK(BM_ClockTickNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_ClockTickAfterAnotherProgramsWrite(benchmark::State& state)
{
    RunTicks(state, true);
}
BENCHMARK(BM_ClockTickAfterAnotherProgramsWrite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
