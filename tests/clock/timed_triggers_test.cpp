// The hourly chime, the timed shutdown and the alarm, second by second.
#include "fake_services.h"
#include "run_directory.h"
#include "timed_triggers.h"
#include "values.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

// Runs the chime, shutdown and alarm rules on simulated time, so a whole day passes without
// waiting. The helpers fill settings; RunSecond gives a gated copy and one time to DueTriggers and
// hands the result to RunTriggerActions, while the fakes record sounds, started programs and
// shutdown requests. RunDay repeats this for each second from midnight on, and actedAt collects
// the seconds that acted. These records grow until cleared, so a test with several cases empties
// the ones it checks before each case.
class TimedTriggersTest : public ::testing::Test {
protected:
    void ArmShutdown(const QString& hour, const QString& minute, const QString& mode)
    {
        // The texts go through ToNumber, so a case such as "7.9" also tests what becomes of a
        // fraction.
        settings.shutdownHour = ToNumber(hour);
        settings.shutdownMinute = ToNumber(minute);
        settings.shutdownMode = mode;
        settings.shutdownArmed = true;
    }
    void SetAlarm(const QVariant& hour, const QVariant& minute, bool pm)
    {
        settings.alarmHour = ToNumber(hour);
        settings.alarmMinute = ToNumber(minute);
        settings.alarmPm = pm;
    }
    // One second through the triggers, their actions run through the recording services.
    void RunSecond(const QTime& time, bool chime, bool shutdown, bool alarm)
    {
        // The switches of this call go into a copy, so settings keeps what the test armed for the
        // next second.
        TriggerSettings gated = settings;
        gated.chimeOn = chime;
        // Both sides are needed: passing true does not arm a shutdown that settings leaves
        // unarmed.
        gated.shutdownArmed = shutdown && settings.shutdownArmed;
        gated.alarmOn = alarm;
        const TriggerActions due = DueTriggers(gated, time);
        RunTriggerActions(due, run, fakes.services);
        if (due.any())
            actedAt << time;
    }
    // Every second of a day, noting the seconds at which any trigger acted.
    void RunDay(bool chime, bool shutdown, bool alarm)
    {
        // 86400 steps from 00:00:00 to 23:59:59, so addSecs does not wrap past midnight.
        for (int s = 0; s < 24 * 3600; ++s)
            RunSecond(QTime(0, 0).addSecs(s), chime, shutdown, alarm);
    }

    // Members are built in order of declaration, so directory has to stand before run, which takes
    // its path.
    QTemporaryDir directory;
    RunDirectory run{directory.path()};
    FakeServices fakes;
    TriggerSettings settings;
    QList<QTime> actedAt;
};

TEST_F(TimedTriggersTest, ChimePlaysTheHoursFileAtSecondZeroOnly)
{
    RunSecond(QTime(13, 0, 0), true, false, false);
    RunSecond(QTime(13, 0, 1), true, false, false);
    RunSecond(QTime(0, 0, 0), true, false, false);
    RunSecond(QTime(9, 0, 0), false, false, false);

    // Four seconds ran but two sounds are due: 13:00:01 is past second zero, and at 9:00:00 the
    // chime was switched off. The file name carries a two-digit hour, so midnight is bs00.
    EXPECT_EQ(fakes.sounds.played,
              (QStringList{run.file(u"sound/bs13.wav"), run.file(u"sound/bs00.wav")}));
}

TEST_F(TimedTriggersTest, ChimeOverAWholeDayPlaysTwentyFourTimes)
{
    RunDay(true, false, false);
    // ASSERT ends the test on a wrong count, because last() must not be called on an empty list.
    ASSERT_EQ(fakes.sounds.played.size(), 24);
    EXPECT_EQ(fakes.sounds.played.last(), run.file(u"sound/bs23.wav"));
}

struct ShutdownCase {
    const char* hour;
    const char* minute;
    const char* mode;
    QTime warning; // invalid: none
    QTime request; // invalid: none
    ShutdownMode requested;
};

TEST_F(TimedTriggersTest, ShutdownWarnsAMinuteBeforeAndRequestsAtSecondTen)
{
    // The warning is due at second 1 of the minute before, the request at second 10 of the set
    // minute: 10:00 gives 9:59:01 and 10:00:10, across the hour. An hour of "7.9" counts as 7.
    const ShutdownCase cases[] = {
        {"22", "30", "关机", QTime(22, 29, 1), QTime(22, 30, 10), ShutdownMode::PowerOff},
        {"10", "00", "关机", QTime(9, 59, 1), QTime(10, 0, 10), ShutdownMode::PowerOff},
        {"22", "30", "休眠", QTime(22, 29, 1), QTime(22, 30, 10), ShutdownMode::Hibernate},
        // A shutdown at midnight is warned at 23:59:01 of the day before.
        {"0", "00", "关机", QTime(23, 59, 1), QTime(0, 0, 10), ShutdownMode::PowerOff},
        // An unknown mode still warns but requests nothing.
        {"22", "30", "待机", QTime(22, 29, 1), QTime(), ShutdownMode::PowerOff},
        {"7.9", "05", "关机", QTime(7, 4, 1), QTime(7, 5, 10), ShutdownMode::PowerOff},
    };
    for (const ShutdownCase& c : cases) {
        SCOPED_TRACE(std::string(c.hour) + ":" + c.minute + " " + c.mode);
        // The cases share one fixture, so what the previous case recorded is dropped first.
        fakes.programs.started.clear();
        fakes.shutdown.requests.clear();
        actedAt.clear();
        ArmShutdown(QString::fromUtf8(c.hour), QString::fromUtf8(c.minute),
                    QString::fromUtf8(c.mode));

        RunDay(false, true, false);

        QList<QTime> expected = {c.warning};
        if (c.request.isValid())
            expected << c.request;
        // The day starts at midnight, so for "0:00" the request at 00:00:10 comes before the
        // warning at 23:59:01. Sorting gives the order in which actedAt fills.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(actedAt, expected);
        // Exactly one start in the day: the warning starts the program, even for the unknown mode,
        // and the request starts none.
        EXPECT_EQ(fakes.programs.started, QStringList{run.program(u"Farlow.exe")});
        if (c.request.isValid()) {
            EXPECT_EQ(fakes.shutdown.requests, QList<ShutdownMode>{c.requested});
        } else {
            EXPECT_TRUE(fakes.shutdown.requests.isEmpty());
        }
    }
}

struct AlarmCase {
    QVariant hour;
    QVariant minute;
    bool pm;
    QTime rings; // invalid: never
};

TEST_F(TimedTriggersTest, AlarmRingsAtSecondFiveOfItsMinute)
{
    // With pm set, 12 is added to the hour: 7 rings at 19:30:05 and 0 at 12:15:05. A fraction of
    // the hour is dropped, 7.9 to 7, but a minute of 7.5 matches no minute and the alarm stays
    // silent.
    const AlarmCase cases[] = {
        {QStringLiteral("7"), QStringLiteral("30"), false, QTime(7, 30, 5)},
        {QStringLiteral("7"), QStringLiteral("30"), true, QTime(19, 30, 5)},
        {QStringLiteral("0"), QStringLiteral("15"), true, QTime(12, 15, 5)},
        {QStringLiteral("11"), QStringLiteral("55"), true, QTime(23, 55, 5)},
        {QStringLiteral("0"), QStringLiteral("5"), false, QTime(0, 5, 5)},
        {QStringLiteral("6"), QStringLiteral("00"), false, QTime(6, 0, 5)},
        {QStringLiteral("7.9"), QStringLiteral("10"), false, QTime(7, 10, 5)},
        {QStringLiteral("7"), QStringLiteral("7.5"), false, QTime()},
    };
    for (const AlarmCase& c : cases) {
        SCOPED_TRACE(
            (c.hour.toString() + "/" + c.minute.toString() + (c.pm ? " PM" : "")).toStdString());
        fakes.programs.started.clear();
        actedAt.clear();
        SetAlarm(c.hour, c.minute, c.pm);

        RunDay(false, false, true);

        // An invalid time expects an empty list: not one second of the day may act.
        EXPECT_EQ(actedAt, c.rings.isValid() ? QList<QTime>{c.rings} : QList<QTime>{});
        if (c.rings.isValid()) {
            EXPECT_EQ(fakes.programs.started, QStringList{run.program(u"Sondrel.exe")});
        }
    }
}

// Two days run on the same settings. Firing uses nothing up, so each program start and the
// shutdown request count two, one for each day.
TEST_F(TimedTriggersTest, ArmedTriggersFireAgainTheNextDay)
{
    SetAlarm(QStringLiteral("7"), QStringLiteral("30"), false);
    ArmShutdown(QStringLiteral("22"), QStringLiteral("30"), QStringLiteral("关机"));

    RunDay(false, true, true);
    RunDay(false, true, true);

    EXPECT_EQ(fakes.programs.started.count(run.program(u"Sondrel.exe")), 2);
    EXPECT_EQ(fakes.programs.started.count(run.program(u"Farlow.exe")), 2);
    EXPECT_EQ(fakes.shutdown.requests.size(), 2);
}
