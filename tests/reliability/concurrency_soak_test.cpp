// The real clock (its digital strip reading GMT.ini twice a second, its memo watcher
// started), the real Tavik and three writer processes on one run directory for half a
// minute: every write of each is found afterwards, no program logged a write or read it
// could not make, and both programs run to the end and leave when asked.
#include "eventually.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "installed_program.h"
#include "memo_record.h"
#include "settings_record.h"
#include "stored_memos.h"
#include "temp_run_directory.h"
#include "watcher_process.h"
#include "writer_texts.h"
#include "x11_tools.h"
#include "zone_text.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace SettingsField;

namespace {

constexpr int kWriters = 3;
constexpr int kSoakSeconds = 30;

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What the writers' logs say the files hold now, and how many writes that was.
struct Expected {
    QHash<QString, QString> fields; // field → its last value
    QHash<QString, QString> memos; // number → text
    QStringList deleted; // numbers
    QList<QStringList> iniKeys; // file, section, key, value
    int writes = 0;
};

void AddLog(Expected& expected, const QString& log)
{
    for (const QString& line : log.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        ++expected.writes;
        if (parts[0] == u"field" && parts.size() == 3)
            expected.fields.insert(parts[1], parts[2]);
        else if (parts[0] == u"memo" && parts.size() == 3)
            expected.memos.insert(parts[1], parts[2]);
        else if (parts[0] == u"deleted" && parts.size() == 2)
            expected.deleted.append(parts[1]);
        else if (parts[0] == u"ini" && parts.size() == 5)
            expected.iniKeys.append(parts.mid(1));
        else
            ADD_FAILURE() << "a line the writer does not write: " << line.toStdString();
    }
}

// The lines of a program's log that tell of a write or read that did not happen.
QStringList TroubleLines(const QString& log)
{
    static const QRegularExpression trouble(
        QStringLiteral("lock|busy|not written|not read|not opened|cannot"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList lines;
    for (const QString& line : log.split(u'\n', Qt::SkipEmptyParts))
        if (trouble.match(line).hasMatch())
            lines.append(line);
    return lines;
}

} // namespace

TEST(ConcurrencySoak, ClockTavikAndWritersOnOneRunDirectoryLoseNoWrite)
{
    TempRunDirectory run;
    ASSERT_TRUE(run.setClockOptions(true, true));
    // The zones the settings program would have chosen, for the strip to show.
    ASSERT_TRUE(
        WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kLocalZone, ZoneList()[57]));
    ASSERT_TRUE(
        WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kWorldZone, ZoneList()[14]));
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));
    InstalledProgram tavikCopy(run, QStringLiteral("Tavik"));
    InstalledProgram clock(run, QStringLiteral("clock"));
    // The clock's log, and its watcher's, which inherits it.
    clock.captureLog();
    ASSERT_TRUE(clock.start());
    const qint64 clockPid = clock.process().processId();
    ASSERT_FALSE(WaitForWindow(clockPid, QStringLiteral("数字时钟")).isEmpty());
    qint64 tavikPid = 0;
    ASSERT_EVENTUALLY((tavikPid = WatcherPid(tavikCopy.path())) != 0, 10000);
    WatcherGuard tavikGuard(tavikPid);

    std::vector<std::unique_ptr<QProcess>> writers;
    for (int id = 1; id <= kWriters; ++id) {
        auto& writer = *writers.emplace_back(std::make_unique<QProcess>());
        writer.setStandardErrorFile(run.file(QStringLiteral("writer%1.err").arg(id)));
        writer.start(QStringLiteral(ZORVANE_RELIABILITY_WRITER),
                     {QStringLiteral("soak"), run.runDirectory().path(), QString::number(id),
                      QString::number(kSoakSeconds),
                      run.file(QStringLiteral("writer%1.log").arg(id))});
        ASSERT_TRUE(writer.waitForStarted(5000));
    }

    // Both programs run through the writes; near their end the clock is asked to leave,
    // from its strip's menu, and its last writes and the watcher's last reads meet the
    // writers' too.
    QElapsedTimer soak;
    soak.start();
    while (soak.elapsed() < (kSoakSeconds - 4) * 1000) {
        QTest::qWait(500);
        ASSERT_EQ(clock.process().state(), QProcess::Running)
            << "the clock ended: " << clock.log().toStdString();
        ASSERT_TRUE(IsProcessRunning(tavikPid)) << "Tavik ended: " << clock.log().toStdString();
    }
    EXPECT_TRUE(FindWindow(clockPid, QStringLiteral("clock")).isEmpty()) << "a message box showed";
    ChooseExitFromTheStripMenu();
    ASSERT_TRUE(clock.process().waitForFinished(10000)) << "the clock did not end";
    EXPECT_EQ(clock.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(clock.process().exitCode(), 0);
    ASSERT_EVENTUALLY(!IsProcessRunning(tavikPid), 5000);
    for (const auto& writer : writers)
        ASSERT_TRUE(writer->waitForFinished(30000)) << "a writer did not end";

    Expected expected;
    for (int id = 1; id <= kWriters; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(writers[id - 1]->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writers[id - 1]->exitCode(), 0);
        EXPECT_EQ(ReadAll(run.file(QStringLiteral("writer%1.err").arg(id))), QString());
        AddLog(expected, ReadAll(run.file(QStringLiteral("writer%1.log").arg(id))));
    }
    ASSERT_GT(expected.memos.size(), 100);

    RecordFile settings;
    ASSERT_TRUE(run.openSettings(settings));
    for (auto field = expected.fields.cbegin(); field != expected.fields.cend(); ++field)
        EXPECT_EQ(QString::number(static_cast<qint64>(settings.ReadNumber(field.key()))),
                  field.value())
            << field.key().toStdString();
    EXPECT_EQ(settings.ReadField(kClockHidden.name), QVariant(false));

    RecordFile memos;
    ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory()));
    const QHash<QString, QString> found = StoredMemosByNumber(memos);
    int lostMemos = 0;
    for (auto memo = expected.memos.cbegin(); memo != expected.memos.cend(); ++memo)
        lostMemos += found.value(memo.key()) != WriterMemoFields(memo.key()) + u'|' + memo.value();
    EXPECT_EQ(lostMemos, 0);
    for (const QString& number : expected.deleted)
        EXPECT_FALSE(found.contains(number)) << number.toStdString();
    EXPECT_EQ(found.size(), expected.memos.size());

    // Each file read once: a read of each key would parse it thousands of times.
    QHash<QString, QHash<QString, QString>> sections;
    int lostKeys = 0;
    for (const QStringList& key : expected.iniKeys) {
        const QString place = key[0] + u'[' + key[1] + u']';
        if (!sections.contains(place)) {
            QFile file(run.file(key[0]));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            sections.insert(place, ParseIniSection(file.readAll(), key[1]));
        }
        lostKeys += sections[place].value(key[2].toLower()) != key[3];
    }
    EXPECT_EQ(lostKeys, 0);
    // The clock's own keys, written at its start and its end among the writers' keys.
    EXPECT_EQ(ReadIni(run.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kRunFlag),
              QStringLiteral("假"));
    EXPECT_EQ(ReadIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kDigitalClockOff),
              QStringLiteral("真"));
    EXPECT_EQ(ReadIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kLocalZone),
              ZoneList()[57]);

    const QString log = clock.log();
    EXPECT_EQ(TroubleLines(log), QStringList()) << log.toStdString();
    std::printf("%d writes by %d writers in %d s (%lld memos kept, %lld deleted, %lld INI keys) "
                "beside the clock and Tavik; lost: %d memos, %d INI keys\n",
                expected.writes, kWriters, kSoakSeconds,
                static_cast<long long>(expected.memos.size()),
                static_cast<long long>(expected.deleted.size()),
                static_cast<long long>(expected.iniKeys.size()), lostMemos, lostKeys);
}
