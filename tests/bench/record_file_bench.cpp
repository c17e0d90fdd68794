// What one field access of the record file costs: the clock reads several fields every
// second and compares the whole skin picture, so reads must stay far below a millisecond.
#include "record_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kPassword = QStringLiteral("abcdef");
const QString kNumber = QStringLiteral("时针");
const QString kSkin = QStringLiteral("皮肤");

// A settings-like store with one record: a number and a 30 KB picture.
class StoreFixture {
public:
    StoreFixture()
    {
        const QString path = directory_.filePath(QStringLiteral("bench.edb"));
        RecordFile::Create(path, kPassword,
                           {{kNumber, FieldType::Number}, {kSkin, FieldType::Bytes}});
        file_.Open(path, kPassword);
        file_.AppendRecord();
        file_.WriteField(kNumber, 0x802000);
        QByteArray picture(30 * 1024, '\0');
        for (qsizetype i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<char>(i * 31);
        file_.WriteField(kSkin, picture);
    }

    RecordFile& file() { return file_; }

private:
    QTemporaryDir directory_;
    RecordFile file_;
};

void ReadNumberField(benchmark::State& state)
{
    StoreFixture store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.file().ReadField(kNumber));
}
BENCHMARK(ReadNumberField);

void ReadThirtyKilobyteBytesField(benchmark::State& state)
{
    StoreFixture store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.file().ReadField(kSkin));
    state.SetBytesProcessed(state.iterations() * 30 * 1024);
}
BENCHMARK(ReadThirtyKilobyteBytesField);

void WriteIntField(benchmark::State& state)
{
    StoreFixture store;
    int value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.file().WriteField(kNumber, ++value));
}
BENCHMARK(WriteIntField);

void OpenWithPassword(benchmark::State& state)
{
    StoreFixture store;
    const QString path = store.file().path();
    for (auto _ : state) {
        RecordFile other;
        benchmark::DoNotOptimize(other.Open(path, kPassword));
    }
}
BENCHMARK(OpenWithPassword)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
