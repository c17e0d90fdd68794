// The built memo watcher on one run directory: one watcher at a time, and the run flag
// in Tavik.ini ending it.
#include "ini_keys.h"
#include "ini_settings.h"
#include "program_copy.h"
#include "temp_run_directory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TavikProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = CopyProgramInto(run, QStringLiteral("Tavik"));
        ASSERT_FALSE(program.isEmpty());
        TavikIniSettings ini(run.runDirectory());
        ASSERT_TRUE(ini.setRunFlag(true));
    }

    void TearDown() override
    {
        for (auto& watcher : watchers)
            if (watcher->state() != QProcess::NotRunning) {
                watcher->kill();
                watcher->waitForFinished(5000);
            }
    }

    // Started in the run directory, as the clock starts it, or in another folder.
    QProcess& start(const QString& workingDirectory = {})
    {
        auto& watcher = *watchers.emplace_back(std::make_unique<QProcess>());
        watcher.setProcessChannelMode(QProcess::ForwardedChannels);
        watcher.setWorkingDirectory(workingDirectory.isEmpty() ? run.runDirectory().path()
                                                               : workingDirectory);
        watcher.start(program, {});
        EXPECT_TRUE(watcher.waitForStarted(5000));
        return watcher;
    }

    // Long enough for a watcher to have made its window and run a few scans.
    static void settle(QProcess& watcher) { watcher.waitForFinished(1500); }

    TempRunDirectory run;
    QString program;
    std::vector<std::unique_ptr<QProcess>> watchers;
};

TEST_F(TavikProgram, SecondWatcherOfARunDirectoryEndsAtOnce)
{
    QProcess& first = start();
    settle(first);
    ASSERT_EQ(first.state(), QProcess::Running) << "the watcher ended while its flag was 真";

    QProcess& second = start();
    ASSERT_TRUE(second.waitForFinished(5000)) << "a second watcher kept running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(TavikProgram, LockDiesWithAKilledWatcher)
{
    QProcess& first = start();
    settle(first);
    first.kill();
    ASSERT_TRUE(first.waitForFinished(5000));

    QProcess& next = start();
    settle(next);
    EXPECT_EQ(next.state(), QProcess::Running) << "the killed watcher's lock outlived it";
}

TEST_F(TavikProgram, FalseRunFlagEndsTheWatcherWithinASecond)
{
    QProcess& watcher = start();
    settle(watcher);
    ASSERT_EQ(watcher.state(), QProcess::Running);

    TavikIniSettings ini(run.runDirectory());
    ASSERT_TRUE(ini.setText(TavikIni::kRunFlag, QStringLiteral("假")));
    QElapsedTimer clock;
    clock.start();
    // The flag is read after every scan, twice a second.
    const bool ended = watcher.waitForFinished(1000);
    std::printf("the watcher ended %lld ms after the flag was cleared\n", clock.elapsed());
    ASSERT_TRUE(ended);
    EXPECT_EQ(watcher.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(watcher.exitCode(), 0);

    // The next watcher, started while the flag is 假, ends at its first tick too.
    QProcess& next = start();
    EXPECT_TRUE(next.waitForFinished(3000));
}

// Its files are those beside the program, wherever it was started from.
TEST_F(TavikProgram, StartedFromAnotherFolderItWatchesItsOwnRunDirectory)
{
    QTemporaryDir elsewhere;
    QProcess& watcher = start(elsewhere.path());
    settle(watcher);
    ASSERT_EQ(watcher.state(), QProcess::Running);

    TavikIniSettings ini(run.runDirectory());
    ASSERT_TRUE(ini.setText(TavikIni::kRunFlag, QStringLiteral("假")));
    EXPECT_TRUE(watcher.waitForFinished(3000)) << "it did not read its own run flag";
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList())
        << "it made files in the folder it was started from";
}

} // namespace
