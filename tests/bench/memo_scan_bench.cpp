// What one scan of the memo watcher costs: it runs twice a second for as long as the
// program runs, so a scan that finds nothing new must stay far below a millisecond.
#include "due_memo_scan.h"
#include "memo_dates.h"
#include "memo_record.h"
#include "record_file.h"
#include "temp_run_directory.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QDateTime kScanTime(QDate(2008, 1, 5), QTime(8, 5, 0));

// A memo file with `count` memos, none due at kScanTime, held open by the watcher and by
// the settings program.
class MemoFileFixture {
public:
    explicit MemoFileFixture(int count)
    {
        OpenMemoDatabase(watcher_, run_.runDirectory());
        OpenMemoDatabase(settings_, run_.runDirectory());
        const QString date = MemoDateText(QDateTime(QDate(2008, 1, 5), QTime(0, 0)), false);
        for (int i = 0; i < count; ++i) {
            settings_.AppendRecord();
            settings_.WriteField(MemoField::kNumber, QString::number(i + 1));
            settings_.WriteField(MemoField::kDate, i % 7 == 0 ? QStringLiteral("每一天") : date);
            settings_.WriteField(MemoField::kHour, QString::number(9 + i % 12));
            settings_.WriteField(MemoField::kMinute, QString::number(i % 60));
            settings_.WriteField(MemoField::kText, QStringLiteral("开会，带上第%1份材料").arg(i));
            settings_.WriteField(MemoField::kEveryDay, i % 7 == 0);
        }
        settings_.GoFirst();
    }

    RecordFile& watcher() { return watcher_; }
    RecordFile& settings() { return settings_; }

private:
    TempRunDirectory run_;
    RecordFile watcher_;
    RecordFile settings_;
};

void ShowNothing(int)
{
}

// The watcher's tick between writes: nothing due, nothing changed.
void ScanNothingChanged(benchmark::State& state)
{
    MemoFileFixture memos(static_cast<int>(state.range(0)));
    DueMemoScan scan(memos.watcher());
    scan.CheckDueMemos(kScanTime, ShowNothing);
    for (auto _ : state)
        benchmark::DoNotOptimize(scan.CheckDueMemos(kScanTime, ShowNothing));
    state.counters["record_reads"] = static_cast<double>(scan.snapshot().recordReads());
}
BENCHMARK(ScanNothingChanged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The first tick after the settings program wrote a memo: the memos are read again.
void ScanAfterAnotherProgramsWrite(benchmark::State& state)
{
    MemoFileFixture memos(static_cast<int>(state.range(0)));
    DueMemoScan scan(memos.watcher());
    scan.CheckDueMemos(kScanTime, ShowNothing);
    int text = 0;
    for (auto _ : state) {
        state.PauseTiming();
        memos.settings().WriteField(MemoField::kText, QString::number(++text));
        state.ResumeTiming();
        benchmark::DoNotOptimize(scan.CheckDueMemos(kScanTime, ShowNothing));
    }
}
BENCHMARK(ScanAfterAnotherProgramsWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Of that scan, the one query that reads the four fields of every memo.
void ReadAllRecordsAfterAnotherProgramsWrite(benchmark::State& state)
{
    MemoFileFixture memos(static_cast<int>(state.range(0)));
    const QStringList fields
        = {MemoField::kDate, MemoField::kEveryDay, MemoField::kHour, MemoField::kMinute};
    int text = 0;
    for (auto _ : state) {
        state.PauseTiming();
        memos.settings().WriteField(MemoField::kText, QString::number(++text));
        state.ResumeTiming();
        benchmark::DoNotOptimize(memos.watcher().ReadAllRecords(fields));
    }
}
BENCHMARK(ReadAllRecordsAfterAnotherProgramsWrite)->Arg(1000)->Unit(benchmark::kMicrosecond);

// For comparison, one pass of the due rule over the file itself, field by field.
void WalkReadingFieldByField(benchmark::State& state)
{
    MemoFileFixture memos(static_cast<int>(state.range(0)));
    RecordFile& file = memos.watcher();
    const ScanMoment moment = ScanMoment::Of(kScanTime);
    for (auto _ : state) {
        int due = 0;
        for (bool present = file.GoFirst(); present; present = file.Skip())
            due += IsMemoDueInMinute(file, moment) ? 1 : 0;
        benchmark::DoNotOptimize(due);
    }
}
BENCHMARK(WalkReadingFieldByField)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
