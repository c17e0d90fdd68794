#include "timed_triggers.h"

#include "settings_record.h"
#include "values.h"

TimedTriggers::TimedTriggers(RecordFile& settings, const RunDirectory& runDirectory,
                             Services& services)
    : settings_(settings)
    , runDirectory_(runDirectory)
    , services_(services)
{
}

void TimedTriggers::PlayHourlyChime(const QTime& tickTime, bool chimeTicked)
{
    if (tickTime.minute() != 0 || tickTime.second() != 0 || !chimeTicked)
        return;
    const QString hour = QStringLiteral("%1").arg(tickTime.hour(), 2, 10, QLatin1Char('0'));
    services_.sounds.PlaySoundFile(runDirectory_.file(QStringLiteral("\\sound\\bs%1.wav").arg(hour)));
}

void TimedTriggers::CheckTimedShutdown(const QTime& tickTime)
{
    using namespace SettingsField;
    const QString mode = settings_.ReadText(kShutdownMode);
    const int hour = ToWhole(ToNumber(settings_.ReadField(kShutdownHour)));
    const int minute = ToWhole(ToNumber(settings_.ReadField(kShutdownMinute)));

    // The warning comes the minute before; a shutdown set for 0:00 is warned at 23:59
    // of the day before, so that no shutdown comes without its warning.
    int warningHour = hour;
    int warningMinute = minute - 1;
    if (minute == 0) {
        warningHour = hour == 0 ? 23 : hour - 1;
        warningMinute = 59;
    }
    if (tickTime.hour() == warningHour && tickTime.minute() == warningMinute && tickTime.second() == 1)
        services_.programs.RunProgram(runDirectory_.program(u"\\Farlow.exe"));

    if (tickTime.hour() == hour && tickTime.minute() == minute && tickTime.second() == 10) {
        if (mode == QStringLiteral("关机"))
            services_.shutdown.RequestShutdown(ShutdownMode::PowerOff);
        else if (mode == QStringLiteral("休眠"))
            services_.shutdown.RequestShutdown(ShutdownMode::Hibernate);
    }
}

void TimedTriggers::CheckAlarm(const QTime& tickTime)
{
    using namespace SettingsField;
    const bool pm = settings_.ReadFlag(kAlarmPm);
    const double hourSetting = ToNumber(settings_.ReadField(kAlarmHour));
    const int alarmHour = ToWhole(pm ? hourSetting + 12 : hourSetting);
    if (tickTime.hour() != alarmHour)
        return;
    const double alarmMinute = ToNumber(settings_.ReadField(kAlarmMinute));
    if (NearlyEqual(tickTime.minute(), alarmMinute) && tickTime.second() == 5)
        services_.programs.RunProgram(runDirectory_.program(u"\\Sondrel.exe"));
}
