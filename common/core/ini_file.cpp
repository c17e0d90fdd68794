#include "ini_file.h"

#include "core_log.h"
#include "file_write_lock.h"
#include "gbk.h"
#include "regular_file.h"
#include "saved_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <chrono>
#include <optional>

// The lines are kept as the bytes they were on disk, so a write leaves every line it does
// not own exactly as it found it; only their line ends become CRLF. Names and values are
// compared and cut as decoded text: in GBK the ASCII bytes '[' and ']' can also be the
// second half of a Chinese character.

namespace {

using namespace std::chrono_literals;

// How long a write waits for another program's write. A writer that died lets go of its
// lock at once, so this only ever waits for a live one, which takes milliseconds even on
// a busy machine; still never so long that a window stops answering for seconds.
constexpr auto kLockWait = 1000ms;

struct IniText {
    QList<QByteArray> raw; // each line's bytes on disk, without its line end
    QStringList text; // the same lines decoded
};

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only the blanks Windows itself trims: a full-width space inside a Chinese text stays.
QString TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

IniText SplitLines(const QByteArray& bytes)
{
    GbkDecoder decoder;
    IniText ini;
    if (bytes.isEmpty())
        return ini;
    ini.raw = bytes.split('\n');
    if (ini.raw.last().isEmpty()) // the line end of the last line
        ini.raw.removeLast();
    for (QByteArray& line : ini.raw) {
        if (line.endsWith('\r'))
            line.chop(1);
        ini.text << decoder.decode(line);
    }
    return ini;
}

// "[name]" gives the name; a header without its ']' runs to the end of the line.
std::optional<QString> SectionName(const QString& line)
{
    const QString trimmed = TrimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    return TrimBlanks(QStringView(trimmed).sliced(1, (close < 0 ? trimmed.size() : close) - 1));
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> ParseKeyLine(const QString& line)
{
    const QString trimmed = TrimBlanks(line);
    if (trimmed.startsWith(u';'))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return KeyLine{TrimBlanks(QStringView(trimmed).first(equals)),
                   TrimBlanks(QStringView(trimmed).sliced(equals + 1))};
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key stands. As in Windows, the first section of the name is the one that
// counts, and the first line of the key within it.
struct KeyPlace {
    qsizetype header = -1; // the section's header line, -1 without the section
    qsizetype lastContent = -1; // its last line that is not blank (the header at least)
    qsizetype keyLine = -1; // the key's line, -1 without the key
    QString value;
};

KeyPlace FindKey(const IniText& ini, const QString& section, const QString& key)
{
    KeyPlace place;
    for (qsizetype i = 0; i < ini.text.size(); ++i) {
        const QString& line = ini.text[i];
        if (const auto name = SectionName(line)) {
            if (place.header >= 0)
                break; // past the end of our section
            if (SameName(*name, section))
                place.header = place.lastContent = i;
            continue;
        }
        if (place.header < 0)
            continue;
        if (!TrimBlanks(line).isEmpty())
            place.lastContent = i;
        if (place.keyLine >= 0)
            continue;
        if (const auto entry = ParseKeyLine(line); entry && SameName(entry->key, key)) {
            place.keyLine = i;
            place.value = entry->value;
        }
    }
    return place;
}

// The bytes of the file, none for a missing file; nothing for a file that is there but
// cannot be read, or is no regular file, which a writer must not replace.
std::optional<QByteArray> ReadBytes(const QString& file)
{
    // Opened before anything asks about the file: a QFile that has been asked whether it
    // exists keeps the size it saw then, and after another program's replace readAll()
    // would stop at that old size, in the middle of the new file.
    QFile in;
    const RegularFileCheck opened = OpenRegularFile(file, in);
    if (opened.refusal == RegularFileCheck::Refusal::Missing)
        return QByteArray();
    if (opened.refusal == RegularFileCheck::Refusal::Unreadable)
        qCWarning(lcCore, "%ls cannot be read: %ls", qUtf16Printable(file),
                  qUtf16Printable(opened.cause));
    if (!opened.ok())
        return std::nullopt;
    // The programs' INI files hold a few lines: a huge one is refused, not read for
    // seconds on the event thread, and left as it is.
    if (in.size() > kMaxIniFileBytes) {
        qCWarning(lcCore, "%ls is larger than %lld bytes and is not read", qUtf16Printable(file),
                  static_cast<long long>(kMaxIniFileBytes));
        return std::nullopt;
    }
    return in.readAll();
}

bool HasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// A name as a read finds it: without blanks at either end, and in characters the file
// holds as they are.
bool NameReadsBack(const QString& name)
{
    return !name.isEmpty() && TrimBlanks(name) == name && !HasLineBreak(name)
        && FromGbk(ToGbk(name)) == name;
}

// A section or key that a read would not find again under its own name: it would make
// a line that reads as something else, or one no read finds.
bool ReadsBackAsItself(const QString& section, const QString& key)
{
    return NameReadsBack(section) && !section.contains(u']') && NameReadsBack(key)
        && !key.contains(u'=') && !key.startsWith(u';') && !key.startsWith(u'[');
}

// An INI value is one line: a line break in it would start a new line of the file, so
// it is stored as a blank.
QString OneLine(QString value)
{
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

// Temporary files of writes whose program was killed before it could move them into
// place. Called with the lock held, so no write of ours is under way.
void RemoveOrphanedTemporaryFiles(const QString& file)
{
    const QFileInfo info(file);
    const QDir directory = info.absoluteDir();
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    for (const QString& name :
         directory.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        if (temporary.match(name).hasMatch())
            QFile::remove(directory.filePath(name));
}

QByteArray JoinedLines(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

QString ReadIni(const QString& file, const QString& section, const QString& key)
{
    // A file that cannot be read reads as a missing one; ReadBytes said why.
    const std::optional<QByteArray> bytes = ReadBytes(file);
    if (!bytes)
        return {};
    return FindKey(SplitLines(*bytes), section, key).value;
}

bool WriteIni(const QString& file, const QString& section, const QString& key, const QString& value)
{
    const auto fail = [&](const QString& why) {
        qCWarning(lcCore, "%ls: [%ls] %ls not written: %ls", qUtf16Printable(file),
                  qUtf16Printable(section), qUtf16Printable(key), qUtf16Printable(why));
        return false;
    };
    if (!ReadsBackAsItself(section, key))
        return fail(QStringLiteral("a section or key of that name would read back as another"));

    // Held from the read to the rename, so another program's key written meanwhile is
    // in the text this write starts from.
    FileWriteLock lock(file);
    if (!lock.lock(std::chrono::duration_cast<std::chrono::milliseconds>(kLockWait)))
        return fail(QStringLiteral("another program holds the file's lock"));
    RemoveOrphanedTemporaryFiles(file);

    const std::optional<QByteArray> bytes = ReadBytes(file);
    if (!bytes)
        return fail(QStringLiteral("the file cannot be read"));
    IniText ini = SplitLines(*bytes);
    const KeyPlace place = FindKey(ini, section, key);
    const QByteArray keyLine = ToGbk(key + u'=' + OneLine(value));

    if (place.keyLine >= 0) {
        ini.raw[place.keyLine] = keyLine;
    } else if (place.header >= 0) {
        ini.raw.insert(place.lastContent + 1, keyLine);
    } else {
        if (!ini.raw.isEmpty() && !ini.raw.last().trimmed().isEmpty())
            ini.raw << QByteArray();
        ini.raw << ToGbk(u'[' + section + u']') << keyLine;
    }
    // On a full disk the file keeps its old bytes, and this says so.
    if (QString cause; !SaveFileBytes(file, JoinedLines(ini.raw), &cause))
        return fail(
            QStringLiteral("the file cannot be replaced (%1); it keeps what it held").arg(cause));
    return true;
}

QHash<QString, QString> ParseIniSection(const QByteArray& bytes, const QString& section)
{
    QHash<QString, QString> keys;
    bool inSection = false;
    for (const QString& line : SplitLines(bytes).text) {
        if (const auto name = SectionName(line)) {
            if (inSection)
                break; // as for ReadIni, only the first section of the name counts
            inSection = SameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        if (const auto entry = ParseKeyLine(line); entry && !keys.contains(entry->key.toLower()))
            keys.insert(entry->key.toLower(), entry->value); // the first line of a key counts
    }
    return keys;
}
