#include "file_snapshot.h"
#include "gbk.h"
#include "ini_file.h"
#include "small_tmpfs_rerun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Sample value mixing ASCII, full-width commas and Chinese text. A byte search for ',' or a
// Latin-1 conversion anywhere on the way would spoil it.
const QString kZone = QStringLiteral("(GMT+08:00).北京，重庆，香港特别行政区，乌鲁木齐");

// One write of a table of cases.
struct IniWrite {
    QString section;
    QString key;
    QString value;

    std::string shown() const { return (section + u'|' + key + u'|' + value).toStdString(); }
};

class IniFileTest : public ::testing::Test {
protected:
    // Only joins the name to the directory. It neither creates the file nor tidies the path, which
    // the test with "./GMT.ini" relies on.
    QString path(const QString& name = QStringLiteral("GMT.ini")) const
    {
        return directory_.filePath(name);
    }

    // Hidden and system entries are asked for as well, otherwise a leftover lock or temporary file
    // whose name begins with a dot would go unnoticed.
    QStringList filesInDirectory() const
    {
        return QDir(directory_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private:
    // GoogleTest builds a new fixture object for each test, so each gets an empty directory of its
    // own, and it is removed when the fixture goes.
    QTemporaryDir directory_;
};

TEST_F(IniFileTest, ValuesRoundTripUnchanged)
{
    // Written together into one section, so keys that share the file must not disturb
    // each other; then each key is overwritten with another key's value.
    const QStringList values = {
        kZone,
        QStringLiteral("真"),
        QStringLiteral("假"),
        QString(),
        QStringLiteral("a,b,,c"),
        QStringLiteral("inner  two   blanks"),
        QStringLiteral("　全角空格在两端　"), // only ASCII blanks are trimmed
        QStringLiteral("=starts with equals, has = inside"),
        QStringLiteral(";looks like a comment"),
        QStringLiteral("[looks like a section]"),
        QStringLiteral("乚乕"), // GBK second bytes 0x5D ']' and 0x5B '['
        QStringLiteral("1"),
        QStringLiteral("C:\\Program Files\\钟表\\music\\铃声 1.mp3"),
        // A line written partly in GB18030, then lines of GBK's one-byte "€" and its
        // user-defined area, which GB18030 would read otherwise.
        QStringLiteral("备忘 😀"),
        QStringLiteral("€5"),
        QString(QChar(0xE7C7)),
    };
    const QString file = path();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < values.size(); ++i)
            ASSERT_TRUE(WriteIni(file, QStringLiteral("xuanzeshiqu"), QStringLiteral("k%1").arg(i),
                                 values[(i + round) % values.size()]));
        for (int i = 0; i < values.size(); ++i) {
            const QString& expected = values[(i + round) % values.size()];
            SCOPED_TRACE(expected.toStdString());
            EXPECT_EQ(ReadIni(file, QStringLiteral("xuanzeshiqu"), QStringLiteral("k%1").arg(i)),
                      expected);
        }
    }
}

TEST_F(IniFileTest, ATextBeyondGbkIsWrittenWholeAndReadBack)
{
    const QString text = QStringLiteral("备忘 😀 𠀀");
    ASSERT_TRUE(WriteIni(path(), QStringLiteral("beiwanglu"), QStringLiteral("note"), text));
    EXPECT_EQ(ReadIni(path(), QStringLiteral("beiwanglu"), QStringLiteral("note")), text);
    EXPECT_FALSE(FileBytes(path()).contains('?'));
}

TEST_F(IniFileTest, AFileLargerThanTheCapIsRefusedAndLeftUntouched)
{
    // A real section first, then ten megabytes of lines nobody wrote.
    QByteArray huge = "[xuanzeshiqu]\r\nxlsmr=\xd5\xe6\r\n";
    while (huge.size() < 10 * 1024 * 1024)
        huge += "padding=0123456789012345678901234567890123456789\r\n";
    WriteFileBytes(path(), huge);

    EXPECT_EQ(ReadIni(path(), QStringLiteral("xuanzeshiqu"), QStringLiteral("xlsmr")), QString());
    EXPECT_FALSE(WriteIni(path(), QStringLiteral("xuanzeshiqu"), QStringLiteral("xlsmr"),
                          QStringLiteral("假")));
    EXPECT_EQ(FileBytes(path()), huge) << "left as it was";

    // At the cap a file is still read.
    QByteArray atCap = "[xuanzeshiqu]\r\nxlsmr=\xd5\xe6\r\n";
    atCap += QByteArray(kMaxIniFileBytes - atCap.size() - 2, ';') + "\r\n";
    ASSERT_EQ(atCap.size(), kMaxIniFileBytes);
    WriteFileBytes(path(), atCap);
    EXPECT_EQ(ReadIni(path(), QStringLiteral("xuanzeshiqu"), QStringLiteral("xlsmr")),
              QStringLiteral("真"));
}

TEST_F(IniFileTest, FileOnDiskIsGbkWithCrlfLines)
{
    ASSERT_TRUE(
        WriteIni(path(), QStringLiteral("xuanzeshiqu"), QStringLiteral("shiquwenben"), kZone));
    ASSERT_TRUE(WriteIni(path(), QStringLiteral("xuanzeshiqu"), QStringLiteral("xialinshi"),
                         QStringLiteral("真")));
    EXPECT_EQ(FileBytes(path()),
              "[xuanzeshiqu]\r\nshiquwenben=" + ToGbk(kZone)
                  + "\r\nxialinshi=" + ToGbk(QStringLiteral("真")) + "\r\n");
}

TEST_F(IniFileTest, ReadsAHandWrittenFile)
{
    const QByteArray text = "; written by hand\r\n"
                            "orphan=before any section\r\n"
                            "[other]\r\n"
                            "dakai=other section\r\n"
                            "\r\n"
                            "  [ XuanZeShiQu ]  \r\n"
                            ";shiquwenben=commented out\r\n"
                            "  ShiQuWenBen   =   "
        + ToGbk(kZone)
        + "  \r\n"
          "xialinshi="
        + ToGbk(QStringLiteral("真"))
        + "\n"
          "\tmorenshiqu\t=\tGMT, with comma\n"
          "no equals sign here\r\n"
          "xlsmr=\r\n"
          "guanbikuangkou=first\r\n"
          "guanbikuangkou=second\r\n"
          "["
        + ToGbk(QStringLiteral("乚乕"))
        + "]\r\n"
          "key=inside an odd name\r\n"
          "[xuanzeshiqu]\r\n"
          "later=a second section of the name does not count\r\n"
          "[last]\r\n"
          "unterminated=last line";
    WriteFileBytes(path(), text);

    const struct {
        const char* section;
        const char* key;
        QString expected;
    } cases[] = {
        {"xuanzeshiqu", "shiquwenben", kZone},
        {"XUANZESHIQU", "SHIQUWENBEN", kZone},
        {"xuanzeshiqu", "xialinshi", QStringLiteral("真")},
        {"xuanzeshiqu", "morenshiqu", QStringLiteral("GMT, with comma")},
        {"xuanzeshiqu", "xlsmr", QString()},
        {"xuanzeshiqu", "guanbikuangkou", QStringLiteral("first")},
        {"xuanzeshiqu", "dakai", QString()},
        {"xuanzeshiqu", ";shiquwenben", QString()},
        {"xuanzeshiqu", "no equals sign here", QString()},
        {"xuanzeshiqu", "later", QString()},
        {"other", "dakai", QStringLiteral("other section")},
        {"", "orphan", QString()},
        {"乚乕", "key", QStringLiteral("inside an odd name")},
        {"last", "unterminated", QStringLiteral("last line")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        EXPECT_EQ(ReadIni(path(), QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
                  c.expected);
    }
}

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(ReadIni(path(), QStringLiteral("xuanzeshiqu"), QStringLiteral("shiquwenben")),
              QString());
    EXPECT_FALSE(QFile::exists(path())) << "reading must not create the file";

    WriteFileBytes(path(), "[beiwanglu]\r\ndakai=1\r\n");
    EXPECT_EQ(ReadIni(path(), QStringLiteral("xuanzeshiqu"), QStringLiteral("dakai")), QString());
    EXPECT_EQ(ReadIni(path(), QStringLiteral("beiwanglu"), QStringLiteral("xqmr")), QString());

    WriteFileBytes(path(), QByteArray());
    EXPECT_EQ(ReadIni(path(), QStringLiteral("beiwanglu"), QStringLiteral("dakai")), QString());
}

TEST_F(IniFileTest, FirstWriteCreatesTheFileButNoFolder)
{
    ASSERT_TRUE(WriteIni(path(QStringLiteral("Tavik.ini")), QStringLiteral("beiwanglu"),
                         QStringLiteral("dakai"), QStringLiteral("真")));
    EXPECT_EQ(ReadIni(path(QStringLiteral("Tavik.ini")), QStringLiteral("beiwanglu"),
                      QStringLiteral("dakai")),
              QStringLiteral("真"));
    EXPECT_EQ(filesInDirectory(), QStringList{QStringLiteral("Tavik.ini")})
        << "neither the lock file nor a temporary file may stay behind";

    // The parent folder does not exist. The write has to report failure and must not create the
    // folder on the way, not even for its lock file.
    const QString inMissingFolder = path(QStringLiteral("missing/Tavik.ini"));
    EXPECT_FALSE(WriteIni(inMissingFolder, QStringLiteral("beiwanglu"), QStringLiteral("dakai"),
                          QStringLiteral("真")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
}

TEST_F(IniFileTest, WriteKeepsEveryOtherLine)
{
    WriteFileBytes(path(),
                   "; the zones\r\n"
                   "[xuanzeshiqu]\r\n"
                   "; local zone\r\n"
                   "shiquwenben = old value\r\n"
                   "xialinshi="
                       + ToGbk(QStringLiteral("假"))
                       + "\r\n"
                         "\r\n"
                         "[other]\n"
                         "kept=  as it was  \n");

    ASSERT_TRUE(
        WriteIni(path(), QStringLiteral("XuanZeShiQu"), QStringLiteral("ShiQuWenBen"), kZone));
    ASSERT_TRUE(WriteIni(path(), QStringLiteral("xuanzeshiqu"), QStringLiteral("morenshiqu"),
                         QStringLiteral("(GMT)格林威治标准时间")));
    ASSERT_TRUE(WriteIni(path(), QStringLiteral("beiwanglu"), QStringLiteral("dakai"),
                         QStringLiteral("真")));

    // The replaced key keeps its place (under the name the caller gave), the new key ends
    // its section before the blank line, the new section comes last; the rest is untouched
    // but for its line ends.
    EXPECT_EQ(FileBytes(path()),
              "; the zones\r\n"
              "[xuanzeshiqu]\r\n"
              "; local zone\r\n"
              "ShiQuWenBen="
                  + ToGbk(kZone)
                  + "\r\n"
                    "xialinshi="
                  + ToGbk(QStringLiteral("假"))
                  + "\r\n"
                    "morenshiqu="
                  + ToGbk(QStringLiteral("(GMT)格林威治标准时间"))
                  + "\r\n"
                    "\r\n"
                    "[other]\r\n"
                    "kept=  as it was  \r\n"
                    "\r\n"
                    "[beiwanglu]\r\n"
                    "dakai="
                  + ToGbk(QStringLiteral("真")) + "\r\n");
}

TEST_F(IniFileTest, WritesThatWouldNotReadBackAreRefusedAndChangeNothing)
{
    const QByteArray before = "[s]\r\nk=before\r\n";
    WriteFileBytes(path(), before);
    const QString s = QStringLiteral("s");
    const QString k = QStringLiteral("k");
    const QString v = QStringLiteral("v");
    const IniWrite cases[] = {
        {s, QString(), v},
        {s, QStringLiteral("  "), v},
        {s, QStringLiteral("a=b"), v},
        {s, QStringLiteral(";k"), v},
        {s, QStringLiteral("[k]"), v},
        {s, QStringLiteral(" [k]"), v},
        {s, QStringLiteral("k\nj"), v},
        {QString(), k, v},
        {QStringLiteral("a]b"), k, v},
        {QStringLiteral("s\r"), k, v},
        // A read trims the blanks around a name or a value, so it would look for another
        // name, or give another text.
        {s, QStringLiteral("k "), v},
        {s, QStringLiteral("\tk"), v},
        {QStringLiteral(" s"), k, v},
        {s, k, QStringLiteral("v ")},
        {s, k, QStringLiteral(" v")},
        {s, k, QStringLiteral("\t")},
        // A line break would start another line, which reads as something else.
        {s, k, QStringLiteral("first\r\nsecond")},
        {s, k, QStringLiteral("first\nnew=line")},
        {s, k, QStringLiteral("first\rsecond")},
        {s, k, QStringLiteral("\r")},
        // Characters the file cannot hold as they are: half a surrogate pair, and a letter
        // whose only GB18030 code reads back in GBK as a user-defined character.
        {s, QString(u'k') + QChar(0xD800), v},
        {QString(QChar(0x1E3F)), k, v},
        {s, k, QString(u'v') + QChar(0xDC00)},
        {s, k, QString(QChar(0x1E3F))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown());
        EXPECT_FALSE(WriteIni(path(), c.section, c.key, c.value));
        EXPECT_EQ(FileBytes(path()), before);
    }
    EXPECT_EQ(filesInDirectory(), QStringList{QStringLiteral("GMT.ini")});
}

TEST_F(IniFileTest, NamesAndValuesThatLookOddStillReadBack)
{
    const IniWrite cases[] = {
        // Beyond GBK, written in GB18030.
        {QStringLiteral("备忘😀"), QStringLiteral("键😀"), QStringLiteral("v")},
        // What GBK cannot read in a file reads as U+FFFD, which GB18030 holds.
        {QStringLiteral("s"), QString(QChar::ReplacementCharacter), QStringLiteral("v")},
        // Letters whose lower case is longer than themselves, or that fold onto others.
        {QStringLiteral("İstanbul"), QStringLiteral("İ"), QStringLiteral("i\u0307")},
        {QStringLiteral("s"), QStringLiteral("ΣΊΣΥΦΟΣ"), QStringLiteral("ς")},
        {QStringLiteral("s"), QStringLiteral("\u212A"), QStringLiteral("Kelvin")},
        {QStringLiteral("a[b"), QStringLiteral("k]"), QStringLiteral("=;[x]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown());
        ASSERT_TRUE(WriteIni(path(), c.section, c.key, c.value));
        EXPECT_EQ(ReadIni(path(), c.section, c.key), c.value);
        EXPECT_EQ(ParseIniSection(FileBytes(path()), c.section).value(FoldedIniName(c.key)),
                  c.value);
    }
}

TEST_F(IniFileTest, NamesAreOneNameWhenTheirCaseFoldsAlike)
{
    // The keys of a file, each on a line of its own, then the names asked for them. Each
    // character is folded on its own, so a name never becomes longer: U+0130 (İ) is not
    // "i" with U+0307, whatever its lower case.
    WriteFileBytes(path(),
                   "[XuanZeShiQu]\r\n"
                       + ToGbk(QStringLiteral("ShiQuWenBen=zone\r\n"
                                              "İ=dotted capital\r\n"
                                              "i\u0307=i and a dot above\r\n"
                                              "ΣΊΣΥΦΟΣ=sisyphus\r\n"
                                              "Straße=street\r\n"
                                              "\u212A=kelvin sign\r\n"))
                       + "x\x81 y=undecodable\r\n"); // a lead byte without its second
    const struct {
        QString key;
        QString expected;
    } cases[] = {
        {QStringLiteral("shiquwenben"), QStringLiteral("zone")},
        {QStringLiteral("SHIQUWENBEN"), QStringLiteral("zone")},
        {QStringLiteral("İ"), QStringLiteral("dotted capital")},
        {QStringLiteral("i\u0307"), QStringLiteral("i and a dot above")},
        {QStringLiteral("I\u0307"), QStringLiteral("i and a dot above")},
        {QStringLiteral("i"), QString()},
        {QStringLiteral("σίσυφος"), QStringLiteral("sisyphus")},
        {QStringLiteral("σίσυφοσ"), QStringLiteral("sisyphus")},
        {QStringLiteral("STRASSE"), QString()},
        {QStringLiteral("straße"), QStringLiteral("street")},
        {QStringLiteral("k"), QStringLiteral("kelvin sign")},
        {QStringLiteral("X\uFFFD Y"), QStringLiteral("undecodable")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(ReadIni(path(), QStringLiteral("xuanzeshiqu"), c.key), c.expected);
    }

    // Every key as the parser gives it is found by a read under that very name.
    const QHash<QString, QString> keys
        = ParseIniSection(FileBytes(path()), QStringLiteral("XUANZESHIQU"));
    EXPECT_EQ(keys.size(), 7);
    for (auto entry = keys.cbegin(); entry != keys.cend(); ++entry) {
        SCOPED_TRACE(entry.key().toStdString());
        EXPECT_EQ(ReadIni(path(), QStringLiteral("xuanzeshiqu"), entry.key()), entry.value());
    }
}

TEST(FoldedIniNameTest, EveryCharacterFoldsToOneOfTheSameLengthThatFoldsToItself)
{
    // Names compare equal by their folded forms, and the parser gives a key in its folded
    // form to be asked for again: for that, folding must keep a name's length and leave a
    // folded name as it is.
    int faults = 0;
    for (char32_t c = 0; c <= 0x10FFFF && faults < 10; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QString name = QString::fromUcs4(&c, 1);
        const QString folded = FoldedIniName(name);
        if (folded.size() != name.size() || FoldedIniName(folded) != folded) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
            ++faults;
        }
    }
}

TEST_F(IniFileTest, AnotherProgramsWriteIsSeenAtTheNextRead)
{
    // The other program names the same file by a path of its own.
    const QString mine = path();
    // Both paths lead to one file but differ as strings, so values remembered under the path text
    // would be out of date here. The assertion below guards against the two becoming equal, which
    // would empty the test of meaning.
    const QString theirs = path(QStringLiteral("./GMT.ini"));
    ASSERT_NE(mine, theirs);

    ASSERT_TRUE(WriteIni(mine, QStringLiteral("xuanzeshiqu"), QStringLiteral("xlsmr"),
                         QStringLiteral("假")));
    EXPECT_EQ(ReadIni(theirs, QStringLiteral("xuanzeshiqu"), QStringLiteral("xlsmr")),
              QStringLiteral("假"));
    // 假 and 真 both take two bytes in GBK, so this write leaves the file size unchanged. A reader
    // that looked for a change by size alone would return the old value.
    ASSERT_TRUE(WriteIni(theirs, QStringLiteral("xuanzeshiqu"), QStringLiteral("xlsmr"),
                         QStringLiteral("真")));
    EXPECT_EQ(ReadIni(mine, QStringLiteral("xuanzeshiqu"), QStringLiteral("xlsmr")),
              QStringLiteral("真"));
}

TEST_F(IniFileTest, LockLeftByACrashedWriterDoesNotBlock)
{
    // A lock file of a writer that died: its process is gone and the file is old.
    QProcess finished;
    finished.start(QStringLiteral("true"));
    ASSERT_TRUE(finished.waitForFinished());
    const QString lockPath = path() + QStringLiteral(".lock");
    WriteFileBytes(lockPath, QByteArray::number(finished.processId()) + "\nclock\n\n");
    {
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }

    ASSERT_TRUE(WriteIni(path(), QStringLiteral("beiwanglu"), QStringLiteral("dakai"),
                         QStringLiteral("假")));
    EXPECT_EQ(ReadIni(path(), QStringLiteral("beiwanglu"), QStringLiteral("dakai")),
              QStringLiteral("假"));
    EXPECT_FALSE(QFile::exists(lockPath));
}

// Two programs writing one INI file at the same time. Each child process is this test
// program again, started with the environment below, running only the writer test.
const char kRaceFileVariable[] = "ZORVANE_INI_RACE_FILE";
// Each child puts its own letter before its keys, so the two share the file and the section but no
// key. A key that goes back can therefore only be the work of the other writer.
const char kRacePrefixVariable[] = "ZORVANE_INI_RACE_PREFIX";
// Spread over ten keys this gives each key 30 values: key 3 of a child gets writes 3, 13, 23 and
// so on up to 293.
constexpr int kRaceWrites = 300;
constexpr int kRaceKeys = 10;
const QString kRaceSection = QStringLiteral("race");

// The value carries both its key and its write number, so one look tells whether it stands under
// the right key and how recent it is. The Chinese text makes a value cut within a character show
// up.
QString RaceValue(const QString& key, int write)
{
    return QStringLiteral("%1，第%2次, 北京 重庆").arg(key).arg(write);
}

// The write number a value was made by; -1 for the empty text, -2 for anything else.
int RaceWriteOf(const QString& key, const QString& value)
{
    // The section starts out without keys, so an empty answer is normal until the key's first
    // write.
    if (value.isEmpty())
        return -1;
    static const QRegularExpression number(QStringLiteral("第(\\d+)次"));
    const QRegularExpressionMatch match = number.match(value);
    if (!match.hasMatch())
        return -2;
    // Finding the number is not enough. The value is built again from it and compared whole, so
    // "a3，第13次, 北京 重庆" gives 13 for key a3, but -2 for key b3 or when its tail is missing.
    const int write = match.captured(1).toInt();
    return value == RaceValue(key, write) ? write : -2;
}

// A plain TEST without the fixture: the file belongs to the parent's directory, and the child
// needs none of its own.
TEST(IniFileRaceWriter, WritesItsKeysWhenStartedByTheRaceTest)
{
    const QString file = qEnvironmentVariable(kRaceFileVariable);
    const QString prefix = qEnvironmentVariable(kRacePrefixVariable);
    if (file.isEmpty() || prefix.isEmpty())
        GTEST_SKIP()
            << "runs only as a child process of IniFileTest.TwoProgramsWritingAtOnceLoseNothing";
    // Failures are counted and not asserted at once, so that the child makes all its writes and
    // keeps up the contention. The parent learns of them through the exit code.
    int failed = 0;
    for (int write = 0; write < kRaceWrites; ++write) {
        // With prefix a, write 13 goes to key a3.
        const QString key = prefix + QString::number(write % kRaceKeys);
        if (!WriteIni(file, kRaceSection, key, RaceValue(key, write)))
            ++failed;
    }
    EXPECT_EQ(failed, 0);
}

TEST_F(IniFileTest, TwoProgramsWritingAtOnceLoseNothing)
{
    const QString file = path();
    // Lines before and after the contested section show a torn or half-written file.
    WriteFileBytes(file, "[head]\r\nstart=1\r\n\r\n[race]\r\n\r\n[tail]\r\nend=1\r\n");

    QStringList keys;
    const QStringList prefixes = {QStringLiteral("a"), QStringLiteral("b")};
    for (const QString& prefix : prefixes)
        for (int k = 0; k < kRaceKeys; ++k)
            keys << prefix + QString::number(k);

    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString& prefix : prefixes) {
        auto writer = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kRaceFileVariable), file);
        environment.insert(QString::fromLatin1(kRacePrefixVariable), prefix);
        writer->setProcessEnvironment(environment);
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=IniFileRaceWriter.*")});
        ASSERT_TRUE(writer->waitForStarted());
        writers.push_back(std::move(writer));
    }

    // Read while they write. A write only ever moves a key to a later value: a key that
    // goes back or vanishes is an update lost to the other writer.
    QHash<QString, int> lastSeen;
    int reads = 0;
    QString fault;
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    const auto running = [&] {
        bool any = false;
        for (const auto& writer : writers) {
            if (writer->state() != QProcess::NotRunning)
                writer->waitForFinished(1);
            any = any || writer->state() != QProcess::NotRunning;
        }
        return any;
    };
    while (fault.isEmpty() && running() && !deadline.hasExpired()) {
        const QByteArray whole = FileBytes(file);
        ++reads;
        if (!whole.startsWith("[head]\r\nstart=1\r\n") || !whole.endsWith("[tail]\r\nend=1\r\n")) {
            fault = QStringLiteral("read %1 saw a partial file:\n").arg(reads) + FromGbk(whole);
            break;
        }
        for (const QString& key : keys) {
            const int write = RaceWriteOf(key, ReadIni(file, kRaceSection, key));
            if (write == -2 || write < lastSeen.value(key, -1)) {
                fault = QStringLiteral("read %1: %2 went from write %3 to %4")
                            .arg(reads)
                            .arg(key)
                            .arg(lastSeen.value(key, -1))
                            .arg(write);
                break;
            }
            lastSeen[key] = write;
        }
    }
    for (const auto& writer : writers) {
        writer->waitForFinished(60000);
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0) << "a writer's WriteIni failed";
    }
    ASSERT_TRUE(fault.isEmpty()) << fault.toStdString();
    EXPECT_GT(reads, 1) << "the reads should overlap the writes";

    for (const QString& key : keys) {
        const int lastWrite = kRaceWrites - kRaceKeys + key.mid(1).toInt();
        EXPECT_EQ(ReadIni(file, kRaceSection, key), RaceValue(key, lastWrite)) << key.toStdString();
    }
    EXPECT_EQ(ReadIni(file, QStringLiteral("head"), QStringLiteral("start")), QStringLiteral("1"));
    EXPECT_EQ(ReadIni(file, QStringLiteral("tail"), QStringLiteral("end")), QStringLiteral("1"));
    EXPECT_EQ(filesInDirectory(), QStringList{QStringLiteral("GMT.ini")});
}

} // namespace

// A writer killed at any moment of a write: between making the lock file and locking it,
// with the lock held, with its temporary file half written. The child process is this
// test program again, writing until it is killed.
const char kCrashFileVariable[] = "ZORVANE_INI_CRASH_FILE";

TEST(IniFileCrashWriter, WritesUntilKilled)
{
    const QString file = qEnvironmentVariable(kCrashFileVariable);
    if (file.isEmpty())
        GTEST_SKIP() << "runs only as a child process of IniFileTest.AWriterKilledAtAnyMoment…";
    // Has no end, since the parent stops it by killing it. The result is not looked at: what
    // counts is the state of the file afterwards. The 200 characters make each written file longer
    // and so each write a larger target.
    for (int write = 0;; ++write)
        WriteIni(file, QStringLiteral("xuanzeshiqu"), QStringLiteral("morenshiqu"),
                 QStringLiteral("第%1次 ").arg(write) + QString(200, u'北'));
}

TEST_F(IniFileTest, AWriterKilledAtAnyMomentNeverBlocksTheNextOrLeavesFilesBehind)
{
    // This key is not touched by the child. It serves as the witness that the rest of the file
    // outlives each kill.
    const QString file = path();
    ASSERT_TRUE(WriteIni(file, QStringLiteral("xuanzeshiqu"), QStringLiteral("shiquwenben"),
                         QStringLiteral("(GMT+08:00).北京")));
    constexpr int kKills = 200;
    qint64 slowestMs = 0;
    int killedWhileWriting = 0; // kills after the writer's first write landed
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kCrashFileVariable), file);
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=IniFileCrashWriter.*")});
        ASSERT_TRUE(writer.waitForStarted());
        // Once its first write has landed, the kill falls anywhere among the writes after.
        const bool writing = QTest::qWaitFor(
            [&] {
                // The parent empties this key at the end of each round, so a text here can only
                // come from the child just started. The read also runs alongside the child's
                // writes.
                return !ReadIni(file, QStringLiteral("xuanzeshiqu"), QStringLiteral("morenshiqu"))
                            .isEmpty();
            },
            10000);
        // Waits 0 to 19 ms, so that over many rounds the kills land at different points of a
        // write.
        QThread::msleep(QRandomGenerator::global()->bounded(20));
        writer.kill();
        // The child must be gone before the parent goes on, or a late write of its own could be
        // mistaken for damage.
        ASSERT_TRUE(writer.waitForFinished());
        killedWhileWriting += writing ? 1 : 0;
        // Also the first write after the kill, so it has to get past whatever lock the child left.
        // It empties the key for the next round; without that the next wait would end at once on
        // the old value.
        ASSERT_TRUE(
            WriteIni(file, QStringLiteral("xuanzeshiqu"), QStringLiteral("morenshiqu"), QString()));

        QElapsedTimer elapsed;
        elapsed.start();
        ASSERT_TRUE(WriteIni(file, QStringLiteral("xuanzeshiqu"), QStringLiteral("xlsmr"),
                             QString::number(kill)))
            << "after kill " << kill;
        slowestMs = std::max(slowestMs, elapsed.elapsed());
        ASSERT_EQ(ReadIni(file, QStringLiteral("xuanzeshiqu"), QStringLiteral("shiquwenben")),
                  QStringLiteral("(GMT+08:00).北京"))
            << "a whole file after kill " << kill;
        // A temporary file of the killed child has to be cleared away by the parent's writes,
        // since the child had no chance to do it.
        ASSERT_EQ(filesInDirectory(), QStringList{QStringLiteral("GMT.ini")})
            << "no lock or temporary file left after kill " << kill;
    }
    std::printf("%d of %d writers killed while writing; slowest write after a kill: %lld ms\n",
                killedWhileWriting, kKills, static_cast<long long>(slowestMs));
    // A round in which the child had not yet written proves nothing about interrupted writes, so
    // all 200 have to count. A child that needs more than ten seconds to start makes this fail.
    EXPECT_EQ(killedWhileWriting, kKills) << "every kill fell among the writes";
}

// A write on a full disk, tried for real: the child is this test program again, run in a
// mount namespace of its own over a small tmpfs.
const char kFullDiskVariable[] = "ZORVANE_INI_FULL_DISK";

TEST(IniFileOnFullDisk, WritesWhenStartedByTheFullDiskTest)
{
    const QString folder = qEnvironmentVariable(kFullDiskVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only on the small tmpfs of IniFileTest.AWriteOnAFullDisk…";
    const QString section = QStringLiteral("beiwanglu");
    const QString key = QStringLiteral("dakai");
    const QString file = QDir(folder).filePath(QStringLiteral("Tavik.ini"));
    ASSERT_TRUE(WriteIni(file, section, key, QStringLiteral("真")));
    const QByteArray before = FileBytes(file);
    const QString filler = QDir(folder).filePath(QStringLiteral("filler"));
    ASSERT_TRUE(FillFileSystem(filler));
    const qint64 full = QFileInfo(filler).size();

    // The first write finds no room for a byte; the second finds room for a part of its
    // file, which a write that trusts QSaveFile::commit() moves into place cut short.
    const struct {
        const char* name;
        qint64 freeBytes;
        QString value;
    } cases[] = {
        {"no byte free", 0, QStringLiteral("假")},
        {"a page free, the new file needs two", 4096, QString(3000, u'北')},
    };
    for (const auto& write : cases) {
        SCOPED_TRACE(write.name);
        ASSERT_TRUE(QFile::resize(filler, full - write.freeBytes));
        EXPECT_FALSE(WriteIni(file, section, key, write.value));
        EXPECT_EQ(FileBytes(file), before) << "the old bytes kept";
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        left.sort();
        EXPECT_EQ(left, (QStringList{QStringLiteral("Tavik.ini"), QStringLiteral("filler")}))
            << "no temporary or lock file left";
    }

    ASSERT_TRUE(QFile::remove(filler));
    EXPECT_TRUE(WriteIni(file, section, key, QStringLiteral("假"))) << "room again";
    EXPECT_EQ(ReadIni(file, section, key), QStringLiteral("假"));
}

TEST(IniFileTestOnFullDisk, AWriteOnAFullDiskFailsAndKeepsTheOldBytes)
{
    const SmallTmpfsRun run
        = RerunOnSmallTmpfs(kFullDiskVariable, 64 * 1024, QStringLiteral("IniFileOnFullDisk.*"));
    if (!run.refused.isEmpty())
        GTEST_SKIP() << "no small tmpfs here: " << run.refused.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("No space left on device")))
        << "the cause logged:\n"
        << run.output.toStdString();
    EXPECT_FALSE(run.output.contains(QStringLiteral("[  SKIPPED ]"))) << run.output.toStdString();
}
