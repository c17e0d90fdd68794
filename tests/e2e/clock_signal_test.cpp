// The real clock ended by a signal, as a kill or the end of the desktop session ends it:
// it leaves normally, its closing steps done.
#include "installed_program.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "x11_tools.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

using namespace SettingsField;

class ClockSignalTest : public ::testing::TestWithParam<int> { };

TEST_P(ClockSignalTest, EndsNormallyWithTheTransparencyRestored)
{
    const int signalNumber = GetParam();
    TempRunDirectory run;
    RecordFile record;
    ASSERT_TRUE(run.openSettings(record));
    record.WriteField(kTransparency, 100);
    record.WriteField(kDefaultTransparency, 200);
    record.WriteField(kMemoOption, false);
    record.WriteField(kDigitalClockOption, false);
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));
    InstalledProgram clock(run, QStringLiteral("clock"));
    // A test run from a script may have SIGINT ignored, which the clock would inherit.
    clock.process().setChildProcessModifier([] {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    });
    ASSERT_TRUE(clock.start());
    const qint64 pid = clock.process().processId();
    ASSERT_FALSE(WaitForWindow(pid, QStringLiteral("Zorvane ")).isEmpty());
    ASSERT_EQ(record.ReadNumber(kTransparency), 100);

    ASSERT_EQ(::kill(static_cast<pid_t>(pid), signalNumber), 0);

    ASSERT_TRUE(clock.process().waitForFinished(15000));
    EXPECT_EQ(clock.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(clock.process().exitCode(), 0);
    EXPECT_EQ(record.ReadField(kTransparency), QVariant(200));
}

INSTANTIATE_TEST_SUITE_P(Signals, ClockSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(param.param == SIGTERM ? "Sigterm" : "Sigint");
                         });
