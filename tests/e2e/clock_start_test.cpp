// The real clock program, started from a run directory of its own on the test display.
#include "installed_program.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "x11_tools.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace SettingsField;

// Runs the clock as a process of its own and checks both directions: the stored position and size
// shape its window, and moving the window stores the new position. The fields must be written
// before the clock starts.
TEST(ClockStartTest, ShowsItsWindowAtTheStoredPlaceAndStoresItsMoves)
{
    TempRunDirectory run;
    RecordFile record;
    ASSERT_TRUE(run.openSettings(record));
    record.WriteField(kWindowLeft, 321);
    record.WriteField(kWindowTop, 123);
    record.WriteField(kClockSize, 114);
    record.WriteField(kMemoOption, false);
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));
    InstalledProgram clock(run, QStringLiteral("clock"));
    ASSERT_TRUE(clock.start());

    const QString window = WaitForWindow(clock.process().processId(), QStringLiteral("Zorvane "));
    ASSERT_FALSE(window.isEmpty());
    // The one stored size, 114, is both width and height.
    EXPECT_EQ(WindowGeometry(window), QRect(321, 123, 114, 114));

    MoveWindow(window, 400, 300);
    // The clock stores the move in its own time, so the fields are polled for up to ten seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return record.ReadNumber(kWindowLeft) == 400 && record.ReadNumber(kWindowTop) == 300;
        },
        10000))
        << record.ReadNumber(kWindowLeft) << "," << record.ReadNumber(kWindowTop);
    EXPECT_EQ(clock.process().state(), QProcess::Running);
}
