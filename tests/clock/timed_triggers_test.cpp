// The hourly chime, the timed shutdown and the alarm, second by second.
#include "fake_services.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "timed_triggers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace SettingsField;

class TimedTriggersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.openSettings(record)); }

    void ArmShutdown(const QString& hour, const QString& minute, const QString& mode)
    {
        record.WriteField(kShutdownHour, hour);
        record.WriteField(kShutdownMinute, minute);
        record.WriteField(kShutdownMode, mode);
        record.WriteField(kShutdownArmed, true);
    }
    void SetAlarm(const QVariant& hour, const QVariant& minute, bool pm)
    {
        record.WriteField(kAlarmHour, hour);
        record.WriteField(kAlarmMinute, minute);
        record.WriteField(kAlarmPm, pm);
    }
    // Every second of a day through the checks, noting the seconds at which any acted.
    void RunDay(bool chime, bool shutdown, bool alarm)
    {
        for (int s = 0; s < 24 * 3600; ++s) {
            const QTime time = QTime(0, 0).addSecs(s);
            const qsizetype before = fakes.programs.started.size() + fakes.sounds.played.size() +
                                     fakes.shutdown.requests.size();
            if (chime)
                triggers.PlayHourlyChime(time, true);
            if (shutdown)
                triggers.CheckTimedShutdown(time);
            if (alarm)
                triggers.CheckAlarm(time);
            if (fakes.programs.started.size() + fakes.sounds.played.size() +
                    fakes.shutdown.requests.size() != before)
                actedAt << time;
        }
    }

    TempRunDirectory run;
    FakeServices fakes;
    RecordFile record;
    TimedTriggers triggers{record, run.runDirectory(), fakes.services};
    QList<QTime> actedAt;
};

TEST_F(TimedTriggersTest, ChimePlaysTheHoursFileAtSecondZeroOnly)
{
    triggers.PlayHourlyChime(QTime(13, 0, 0), true);
    triggers.PlayHourlyChime(QTime(13, 0, 1), true);
    triggers.PlayHourlyChime(QTime(0, 0, 0), true);
    triggers.PlayHourlyChime(QTime(9, 0, 0), false);

    EXPECT_EQ(fakes.sounds.played, (QStringList{run.file(u"\\sound\\bs13.wav"), run.file(u"\\sound\\bs00.wav")}));
}

TEST_F(TimedTriggersTest, ChimeOverAWholeDayPlaysTwentyFourTimes)
{
    RunDay(true, false, false);
    ASSERT_EQ(fakes.sounds.played.size(), 24);
    EXPECT_EQ(fakes.sounds.played.last(), run.file(u"\\sound\\bs23.wav"));
}

struct ShutdownCase {
    const char* hour;
    const char* minute;
    const char* mode;
    QTime warning;  // invalid: none
    QTime request;  // invalid: none
    ShutdownMode requested;
};

TEST_F(TimedTriggersTest, ShutdownWarnsAMinuteBeforeAndRequestsAtSecondTen)
{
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
        fakes.programs.started.clear();
        fakes.shutdown.requests.clear();
        actedAt.clear();
        ArmShutdown(QString::fromUtf8(c.hour), QString::fromUtf8(c.minute), QString::fromUtf8(c.mode));

        RunDay(false, true, false);

        QList<QTime> expected = {c.warning};
        if (c.request.isValid())
            expected << c.request;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(actedAt, expected);
        EXPECT_EQ(fakes.programs.started, QStringList{run.runDirectory().program(u"\\Farlow.exe")});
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
        SCOPED_TRACE((c.hour.toString() + "/" + c.minute.toString() + (c.pm ? " PM" : "")).toStdString());
        fakes.programs.started.clear();
        actedAt.clear();
        SetAlarm(c.hour, c.minute, c.pm);

        RunDay(false, false, true);

        EXPECT_EQ(actedAt, c.rings.isValid() ? QList<QTime>{c.rings} : QList<QTime>{});
        if (c.rings.isValid()) {
            EXPECT_EQ(fakes.programs.started, QStringList{run.runDirectory().program(u"\\Sondrel.exe")});
        }
    }
}

TEST_F(TimedTriggersTest, ArmedTriggersFireAgainTheNextDay)
{
    SetAlarm(QStringLiteral("7"), QStringLiteral("30"), false);
    ArmShutdown(QStringLiteral("22"), QStringLiteral("30"), QStringLiteral("关机"));

    RunDay(false, true, true);
    RunDay(false, true, true);

    EXPECT_EQ(fakes.programs.started.count(run.runDirectory().program(u"\\Sondrel.exe")), 2);
    EXPECT_EQ(fakes.programs.started.count(run.runDirectory().program(u"\\Farlow.exe")), 2);
    EXPECT_EQ(fakes.shutdown.requests.size(), 2);
}
