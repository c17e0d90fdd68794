// The built memo watcher on one run directory: one watcher at a time, and the run flag
// in Tavik.ini ending it.
#include "file_write_lock.h"
#include "ini_keys.h"
#include "ini_settings.h"
#include "program_copy.h"
#include "read_only_folder.h"
#include "temp_run_directory.h"
#include "x11_tools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// A second watcher waits 3 s for the first one's lock before it gives up.
constexpr int kSecondWatcherWaits = 3000;
constexpr int kSecondWatcherEnds = kSecondWatcherWaits + 3000;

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
        // Its log is read by the test; its output passes through.
        watcher.setProcessChannelMode(QProcess::ForwardedOutputChannel);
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

// It waits a while for the first one's lock (that one may be on its way out), then ends.
TEST_F(TavikProgram, SecondWatcherOfARunDirectoryEndsWhileTheFirstRunsOn)
{
    QProcess& first = start();
    settle(first);
    ASSERT_EQ(first.state(), QProcess::Running) << "the watcher ended while its flag was 真";

    QProcess& second = start();
    ASSERT_TRUE(second.waitForFinished(kSecondWatcherEnds)) << "a second watcher kept running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
}

// The clock's memo option switched off and on within one tick: the old watcher has read
// "假" and is on its way out while the new one starts. The test holds the watchers' lock
// in the old one's place and lets it go a second later, so the order is always that.
TEST_F(TavikProgram, NewWatcherTakesOverFromOneOnItsWayOut)
{
    auto oldWatchersLock = std::make_unique<FileWriteLock>(run.file(u"Tavik"));
    ASSERT_TRUE(oldWatchersLock->lock(std::chrono::milliseconds(0)));
    QProcess& next = start();
    QElapsedTimer sinceNext;
    sinceNext.start();
    next.waitForFinished(1000);
    ASSERT_EQ(next.state(), QProcess::Running) << "the new watcher did not wait for the lock";
    oldWatchersLock.reset();
    // Past the time it would have waited for a lock that stayed held.
    next.waitForFinished(
        static_cast<int>(std::max<qint64>(0, kSecondWatcherWaits + 1000 - sinceNext.elapsed())));
    EXPECT_EQ(next.state(), QProcess::Running) << "no watcher was left";
}

// A run directory where no lock file can be made: said in the log and in one box, and
// the watcher ends once the box is closed.
TEST_F(TavikProgram, LockFileThatCannotBeMadeIsSaidOnceInABox)
{
    const ReadOnlyFolder readOnly(run.runDirectory().path());
    if (!readOnly.holds())
        GTEST_SKIP() << "the run directory could not be made read-only here";
    QProcess& watcher = start();
    QString log;
    const auto logSays = [&](const QString& text) {
        log += QString::fromLocal8Bit(watcher.readAllStandardError());
        return log.contains(text);
    };
    const QString said = QStringLiteral("message box: 无法建立文件 %1")
                             .arg(QDir::toNativeSeparators(run.file(u"Tavik.lock")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logSays(said); }, 10000)) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("cannot be made:"))) << log.toStdString();
    const QString box = WaitForWindow(watcher.processId(), QStringLiteral("Tavik"), 5000);
    ASSERT_FALSE(box.isEmpty()) << "the box was said but not shown";
    ASSERT_TRUE(AskWindowToClose(box));
    ASSERT_TRUE(watcher.waitForFinished(5000)) << "it runs on after its box";
    EXPECT_EQ(watcher.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(watcher.exitCode(), 1);
    logSays({});
    EXPECT_EQ(log.count(QStringLiteral("message box:")), 1) << log.toStdString();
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
