// The built shutdown warning runs its whole farewell and ends by itself, about
// 14 seconds after it was started.
#include "program_copy.h"
#include "temp_run_directory.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

TEST(FarlowProgram, EndsByItselfWhenItHasFadedOut)
{
    TempRunDirectory run;
    const QString program = CopyProgramInto(run, QStringLiteral("Farlow"));
    ASSERT_FALSE(program.isEmpty());

    QProcess warning;
    warning.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    warning.start(program, {});
    ASSERT_TRUE(warning.waitForStarted(5000));
    const bool ended = warning.waitForFinished(40000);
    const qint64 elapsed = clock.elapsed();
    if (!ended) {
        warning.kill();
        warning.waitForFinished(2000);
    }
    ASSERT_TRUE(ended) << "the warning did not end by itself";
    EXPECT_EQ(warning.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(warning.exitCode(), 0);
    // 705 steps of 20 ms: it cannot be done sooner.
    EXPECT_GE(elapsed, 705 * 20);
    std::printf("the warning ended after %lld ms\n", elapsed);
}
