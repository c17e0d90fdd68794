// The real clock starting with its digital clock on: the strip stands in for the face,
// and the exit command chosen from the strip's own menu ends the program.
#include "ini_file.h"
#include "ini_keys.h"
#include "installed_program.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "x11_tools.h"
#include "zone_text.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace SettingsField;

TEST(DigitalClockRunTest, StripReplacesTheFaceAndExitFromItsMenuEndsTheProgram)
{
    TempRunDirectory run;
    RecordFile record;
    ASSERT_TRUE(run.openSettings(record));
    record.WriteField(kMemoOption, false);
    record.WriteField(kDigitalClockOption, true);
    record.WriteField(kDefaultTransparency, 255);
    record.WriteField(kTransparency, 230);
    WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kLocalZone, ZoneList()[57]);
    WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kWorldZone, ZoneList()[14]);

    InstalledProgram clock(run, QStringLiteral("clock"));
    ASSERT_TRUE(clock.start());
    const qint64 pid = clock.process().processId();
    QString strip;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            strip = FindWindow(pid, QStringLiteral("数字时钟"));
            return !strip.isEmpty();
        },
        15000));
    EXPECT_EQ(WindowGeometry(strip), QRect(380, 0, 200, 80));
    EXPECT_TRUE(FindWindow(pid, QStringLiteral("Zorvane ")).isEmpty())
        << "the analog face is hidden";
    EXPECT_EQ(ReadIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kDigitalClockOff), "假");

    ChooseExitFromTheStripMenu();
    ASSERT_TRUE(clock.process().waitForFinished(10000)) << "the clock did not end";
    EXPECT_EQ(clock.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(clock.process().exitCode(), 0);
    EXPECT_EQ(ReadIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kDigitalClockOff), "真");
    EXPECT_EQ(ReadIni(run.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kRunFlag), "假");
    EXPECT_EQ(record.ReadField(kClockHidden), QVariant(false));
    EXPECT_EQ(record.ReadField(kTransparency), QVariant(255));
    // The option stays on: the next start opens the strip again.
    EXPECT_EQ(record.ReadField(kDigitalClockOption), QVariant(true));
}
