// The INI files and their GBK text, from arbitrary bytes: a file of any content is read
// without a crash and as ReadIni reads it key by key; a key written into it reads back
// exactly as written, every other key keeps its value, and a refused write leaves the
// file as it was. The input is the file's bytes, then the section, key and value of the write
// (UTF-8), split by FuzzedDataProvider.

#include "fuzz_support.h"
#include "gbk.h"
#include "ini_file.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

QString Utf8Text(FuzzedDataProvider& input, std::size_t maxLength)
{
    return QString::fromStdString(input.ConsumeRandomLengthString(maxLength));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SetFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write %s",
               qPrintable(path));
    FUZZ_CHECK(file.write(bytes) == bytes.size(), "cannot write %s", qPrintable(path));
}

// A text cut by GbkMid is a piece of the text and never more bytes than asked.
void CheckGbkCut(const QString& text, int start, int length)
{
    const QString cut = GbkMid(text, start, length);
    FUZZ_CHECK(ToGbk(cut).size() <= std::max(length, 0), "GbkMid(%s, %d, %d) gave %s",
               Shown(text).constData(), start, length, Shown(cut).constData());
    FUZZ_CHECK(text.contains(cut), "GbkMid(%s, %d, %d) gave %s, not a piece of it",
               Shown(text).constData(), start, length, Shown(cut).constData());
}

// Every key of the section as ParseIniSection gives it is what ReadIni gives for it.
void CheckSectionReadsAsKeys(const QString& file, const QByteArray& bytes, const QString& section)
{
    const QHash<QString, QString> keys = ParseIniSection(bytes, section);
    for (auto entry = keys.cbegin(); entry != keys.cend(); ++entry) {
        const QString read = ReadIni(file, section, entry.key());
        FUZZ_CHECK(read == entry.value(), "[%s] %s: ParseIniSection gave %s, ReadIni %s",
                   Shown(section).constData(), Shown(entry.key()).constData(),
                   Shown(entry.value()).constData(), Shown(read).constData());
    }
}

const QString& IniFile()
{
    // One folder for the whole run; every input replaces the file's bytes.
    static const std::unique_ptr<QTemporaryDir> directory = [] {
        auto made = std::make_unique<QTemporaryDir>(QDir::temp().filePath("ini-fuzz-XXXXXX"));
        FUZZ_CHECK(made->isValid(), "no temporary folder in %s", qPrintable(QDir::tempPath()));
        return made;
    }();
    static const QString file = directory->filePath(QStringLiteral("fuzz.ini"));
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string fileBytes = input.ConsumeRandomLengthString(4096);
    const QByteArray before(fileBytes.data(), static_cast<qsizetype>(fileBytes.size()));
    const QString section = Utf8Text(input, 32);
    const QString key = Utf8Text(input, 32);
    const QString value = Utf8Text(input, 256);

    // The file's own text, read as GBK, cut anywhere.
    const QString fileText = FromGbk(before);
    CheckGbkCut(fileText, input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>());
    CheckGbkCut(value, input.ConsumeIntegralInRange(-2, 80), input.ConsumeIntegralInRange(-2, 80));
    FUZZ_CHECK(FromGbk(ToGbk(fileText)) == fileText,
               "the text of a file read as GBK, %s, does "
               "not read back as itself",
               Shown(fileText).constData());

    const QString& file = IniFile();
    SetFileBytes(file, before);
    CheckSectionReadsAsKeys(file, before, section);
    const QHash<QString, QString> keysBefore = ParseIniSection(before, section);

    if (!WriteIni(file, section, key, value)) {
        FUZZ_CHECK(FileBytes(file) == before, "a refused write of [%s] %s changed the file",
                   Shown(section).constData(), Shown(key).constData());
        return 0;
    }
    const QString read = ReadIni(file, section, key);
    FUZZ_CHECK(read == value, "[%s] %s written as %s reads back as %s", Shown(section).constData(),
               Shown(key).constData(), Shown(value).constData(), Shown(read).constData());
    const QByteArray after = FileBytes(file);
    CheckSectionReadsAsKeys(file, after, section);
    const QHash<QString, QString> keysAfter = ParseIniSection(after, section);
    for (auto entry = keysBefore.cbegin(); entry != keysBefore.cend(); ++entry) {
        if (entry.key() == FoldedIniName(key))
            continue;
        FUZZ_CHECK(keysAfter.value(entry.key()) == entry.value(),
                   "writing [%s] %s changed %s from %s to %s", Shown(section).constData(),
                   Shown(key).constData(), Shown(entry.key()).constData(),
                   Shown(entry.value()).constData(),
                   Shown(keysAfter.value(entry.key())).constData());
    }
    return 0;
}
