// The sounds of the real programs, each played by the sound player program beside them
// into a PulseAudio server of the test's own: the clock's hourly chime (the clock started
// through libfaketime just before an hour) and the memo reminder's tune, which comes
// from the run directory and ends with its Tavik however that ends.
#include "child_processes.h"
#include "eventually.h"
#include "every_day_memo.h"
#include "fake_wall_clock.h"
#include "ini_settings.h"
#include "installed_program.h"
#include "settings_record.h"
#include "sound_server.h"
#include "sounds.h"
#include "temp_run_directory.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kStartMs = 10000;
// Longer than the player needs to stay when it plays, shorter than any of the sounds.
constexpr int kStillPlayingMs = 1000;

// The sound player the process started, playing the file; 0 while there is none.
qint64 PlayerOf(qint64 pid, const QString& file)
{
    for (qint64 child : ChildProcesses(pid)) {
        if (CommandLineOf(child).endsWith(QStringLiteral("/zorvane_sound ") + file))
            return child;
    }
    return 0;
}

class SoundRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FakeWallClock::isAvailable())
            GTEST_SKIP() << "no libfaketime (package faketime)";
        ASSERT_TRUE(server_.isRunning()) << server_.why().toStdString();
    }

    // The program's environment: the test's clock, sound server and temporary folder.
    void startOnFakeClock(InstalledProgram& program, const QDateTime& now)
    {
        ASSERT_TRUE(fake_.setTo(now));
        QProcessEnvironment environment = fake_.environment();
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           server_.environment().value(QStringLiteral("PULSE_SERVER")));
        environment.insert(QStringLiteral("TMPDIR"), temporary_.path());
        program.process().setProcessEnvironment(environment);
        ASSERT_TRUE(program.start());
    }

    // The player the process starts for the file, once it has played a while.
    qint64 waitForPlayer(qint64 pid, const QString& file)
    {
        qint64 player = 0;
        if (!QTest::qWaitFor([&] { return (player = PlayerOf(pid, file)) != 0; }, kStartMs)) {
            ADD_FAILURE() << "no player started for " << file.toStdString();
            return 0;
        }
        QTest::qWait(kStillPlayingMs);
        EXPECT_EQ(PlayerOf(pid, file), player) << "it ended before its sound had";
        return player;
    }

    TestSoundServer server_;
    TempRunDirectory run_;
    QTemporaryDir temporary_;
    FakeWallClock fake_{temporary_.filePath(QStringLiteral("faketime.offset"))};
};

} // namespace

TEST_F(SoundRunTest, TheClockChimesThroughThePlayerWhichEndsByItself)
{
    ASSERT_TRUE(run_.setClockOptions(false, false));
    RecordFile record;
    ASSERT_TRUE(run_.openSettings(record));
    ASSERT_TRUE(record.WriteField(SettingsField::kChimeOption.name, true));
    const QString chime = QStringLiteral("sound/bs14.wav");
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run_, chime));
    InstalledProgram clock(run_, QStringLiteral("clock"));

    // Two strikes at 14:00, about three seconds.
    startOnFakeClock(clock, QDateTime(QDate(2026, 6, 1), QTime(13, 59, 57)));
    const qint64 clockPid = clock.process().processId();
    ASSERT_NE(waitForPlayer(clockPid, run_.file(chime)), 0);
    ASSERT_EVENTUALLY(PlayerOf(clockPid, run_.file(chime)) == 0, 10000) << "it did not end";
    EXPECT_EQ(clock.process().state(), QProcess::Running);
}

TEST_F(SoundRunTest, TheReminderTuneComesFromTheRunDirectoryAndEndsWithAKilledTavik)
{
    const QString tune = QString::fromUtf16(kMemoReminderMusicFile);
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run_, tune));
    const QDateTime due(QDate(2026, 6, 1), QTime(9, 30));
    ASSERT_TRUE(AddEveryDayMemo(run_.runDirectory(), due, QStringLiteral("每日备忘")));
    ASSERT_TRUE(TavikIniSettings(run_.runDirectory()).setRunFlag(true));
    InstalledProgram tavik(run_, QStringLiteral("Tavik"));

    startOnFakeClock(tavik, due.addSecs(-2));
    const qint64 player = waitForPlayer(tavik.process().processId(), run_.file(tune));
    ASSERT_NE(player, 0) << "the reminder played no tune from the run directory";

    tavik.process().kill();
    ASSERT_TRUE(tavik.process().waitForFinished(5000));
    ASSERT_EVENTUALLY(!QDir(QStringLiteral("/proc/%1").arg(player)).exists(), 5000)
        << "the tune went on after its Tavik was killed";
    EXPECT_EQ(QDir(temporary_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("faketime.offset")})
        << "nothing of the reminder is left in the temporary folder";
}
