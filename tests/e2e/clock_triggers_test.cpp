// The clock's timed actions start the real pop-up programs from its run directory: the
// alarm rings with the real ringer, the shutdown warning runs its whole sequence, and
// both end by themselves. The shutdown request itself goes to a recorder.
#include "clock_window.h"
#include "fake_services.h"
#include "installed_program.h"
#include "program_copy.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "tone_wav.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace SettingsField;

namespace {

// Whether a program started from that exact path is running.
bool IsRunning(const QString& path)
{
    return !RunCommand(QStringLiteral("pgrep"),
                       {QStringLiteral("-f"), QStringLiteral("^") + path + QStringLiteral("$")})
                .trimmed()
                .isEmpty();
}

} // namespace

TEST(ClockTriggersTest, AlarmAndWarningStartTheRealProgramsWhichEndByThemselves)
{
    TempRunDirectory run;
    const QString sondrel = CopyProgramInto(run, QStringLiteral("Sondrel"));
    const QString farlow = CopyProgramInto(run, QStringLiteral("Farlow"));
    ASSERT_FALSE(sondrel.isEmpty());
    ASSERT_FALSE(farlow.isEmpty());
    const QString ringtone = run.file(u"music/test.wav");
    QDir().mkpath(QFileInfo(ringtone).absolutePath());
    ASSERT_TRUE(WriteToneWav(ringtone, 1000));

    RecordFile record;
    ASSERT_TRUE(run.openSettings(record));
    record.WriteField(kRingtonePath, ringtone);
    record.WriteField(kAlarmOption, true);
    record.WriteField(kAlarmHour, QStringLiteral("7"));
    record.WriteField(kAlarmMinute, QStringLiteral("30"));
    record.WriteField(kAlarmPm, false);
    record.WriteField(kMemoOption, false);
    record.WriteField(kShutdownHour, QStringLiteral("22"));
    record.WriteField(kShutdownMinute, QStringLiteral("30"));
    record.WriteField(kShutdownMode, QStringLiteral("关机"));
    record.WriteField(kShutdownArmed, true);

    FakeServices fakes;
    SystemServices system;
    Services services = fakes.startingProgramsWith(system.services().programs);
    ClockWindow clock(run.runDirectory(), services);
    clock.OnClockWindowCreated();
    clock.ticker().stop();
    const QDate today(2008, 1, 5);

    clock.OnClockTick(QDateTime(today, QTime(7, 30, 5)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsRunning(sondrel); }, 10000))
        << "the ringer did not start";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !IsRunning(sondrel); }, 15000))
        << "the ringer did not end";

    clock.OnClockTick(QDateTime(today, QTime(22, 29, 1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsRunning(farlow); }, 10000))
        << "the warning did not start";
    EXPECT_TRUE(fakes.shutdown.requests.isEmpty());
    // The warning slides and fades for about fourteen seconds, then ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !IsRunning(farlow); }, 30000))
        << "the warning did not end";

    clock.OnClockTick(QDateTime(today, QTime(22, 30, 10)));
    EXPECT_EQ(fakes.shutdown.requests, QList<ShutdownMode>{ShutdownMode::PowerOff});
}
