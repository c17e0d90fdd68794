// A program killed at any moment of its writes to the stores: the next program opens
// them, SQLite finds them whole, and every write the killed one saw committed is there.
#include "memo_record.h"
#include "settings_record.h"
#include "sqlite_database.h"
#include "stored_memos.h"
#include "temp_run_directory.h"
#include "writer_texts.h"

#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kKills = 100;

// SQLite's own check of every page, index and constraint of the file.
QString IntegrityOf(const QString& path)
{
    SqliteDatabase db;
    if (!db.open(path, false))
        return db.errorMessage();
    auto check = db.query("PRAGMA integrity_check");
    return check.next() ? check.text(0) : db.errorMessage();
}

struct Reported {
    QStringList memos;
    QString lastSetting;
};

Reported ReadReport(const QByteArray& output)
{
    Reported reported;
    for (const QByteArray& line : output.split('\n')) {
        const QStringList parts = QString::fromUtf8(line).split(u'\t');
        if (parts.size() != 2)
            continue;
        if (parts[0] == u"memo")
            reported.memos.append(parts[1]);
        else if (parts[0] == u"setting")
            reported.lastSetting = parts[1];
    }
    return reported;
}

} // namespace

TEST(StoreKillTest, AWriterKilledMidWriteLeavesWholeStoresWithEveryWriteItReported)
{
    TempRunDirectory run;
    const QString memoPath = run.file(u"Data/bwjl.edb");
    const QString settingsPath = SettingsDatabasePath(run.runDirectory());
    QStringList committed;
    int unreportedBefore = 0;
    RecordFile shipped;
    ASSERT_TRUE(run.openSettings(shipped));
    QString previousRingtone = shipped.ReadText(SettingsField::kRingtonePath.name);
    shipped.Close();
    for (int kill = 0; kill < kKills; ++kill) {
        const QString prefix = QString::number(kill);
        QProcess writer;
        writer.start(QStringLiteral(ZORVANE_RELIABILITY_WRITER),
                     {QStringLiteral("memos"), run.runDirectory().path(), prefix});
        ASSERT_TRUE(writer.waitForStarted(5000));
        // Once it writes, the kill falls at a random moment among its writes.
        ASSERT_TRUE(writer.waitForReadyRead(10000)) << "the writer wrote nothing";
        QThread::msleep(QRandomGenerator::global()->bounded(30));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(5000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);
        const Reported reported = ReadReport(writer.readAllStandardOutput());
        ASSERT_FALSE(reported.memos.isEmpty());
        committed += reported.memos;

        SCOPED_TRACE(kill);
        ASSERT_EQ(IntegrityOf(memoPath), QStringLiteral("ok"));
        ASSERT_EQ(IntegrityOf(settingsPath), QStringLiteral("ok"));
        RecordFile memos;
        ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory())) << memos.lastError().toStdString();
        RecordFile settings;
        ASSERT_TRUE(OpenSettingsDatabase(settings, run.runDirectory()))
            << settings.lastError().toStdString();

        const QHash<QString, QString> found = StoredMemosByNumber(memos);
        for (const QString& number : committed)
            ASSERT_EQ(found.value(number),
                      WriterMemoFields(number) + u'|' + KilledWriterMemoText(number))
                << number.toStdString();
        // A memo is added in one transaction: the kill may come after a commit and before
        // its report, so one memo more than reported may stand, but never part of one.
        ASSERT_EQ(found.size(), memos.RecordCount()) << "a memo without its number";
        for (auto memo = found.cbegin(); memo != found.cend(); ++memo)
            ASSERT_EQ(memo.value(),
                      WriterMemoFields(memo.key()) + u'|' + KilledWriterMemoText(memo.key()))
                << "memo " << memo.key().toStdString() << " is not whole";
        const int unreported = memos.RecordCount() - static_cast<int>(committed.size());
        ASSERT_LE(unreported - unreportedBefore, 1)
            << "more memos than the one under way unreported";
        unreportedBefore = unreported;

        // The setting holds the last reported write, or the next one, committed just
        // before the kill; a writer killed before its first setting left the one before.
        const QString ringtone = settings.ReadText(SettingsField::kRingtonePath.name);
        const int nextWrite = reported.lastSetting.isEmpty()
            ? 0
            : reported.lastSetting.section(u'-', 1).toInt() + 1;
        const QString lastKept = reported.lastSetting.isEmpty()
            ? previousRingtone
            : KilledWriterRingtone(reported.lastSetting);
        ASSERT_TRUE(ringtone == lastKept
                    || ringtone
                        == KilledWriterRingtone(QStringLiteral("%1-%2").arg(prefix).arg(nextWrite)))
            << ringtone.toStdString() << " after " << lastKept.toStdString();
        previousRingtone = ringtone;
    }
    std::printf("%d writers killed mid-write; %lld reported memos all found whole, and %d "
                "committed just before a kill, also whole; none partly written\n",
                kKills, static_cast<long long>(committed.size()), unreportedBefore);
}
