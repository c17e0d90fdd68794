/*
 * Works out what is due at a given second and carries it out in a separate step. DueTriggers
 * gathers the chime, shutdown and alarm checks into one TriggerActions value without calling a
 * service; RunTriggerActions passes on what is set there. As the checks match exact seconds and
 * remember nothing, a skipped second loses its action and a repeated one fires it again.
 */
#include "timed_triggers.h"

#include "values.h"

namespace {

QString DueChime(const TriggerSettings& settings, const QTime& second)
{
    if (!settings.chimeOn || second.minute() != 0 || second.second() != 0)
        return {};
    // The hour is padded to two digits: 7:00:00 gives sound/bs07.wav.
    return QStringLiteral("sound/bs%1.wav").arg(second.hour(), 2, 10, QLatin1Char('0'));
}

void AddDueShutdown(const TriggerSettings& settings, const QTime& second, TriggerActions& due)
{
    if (!settings.shutdownArmed)
        return;
    const int hour = ToWhole(settings.shutdownHour);
    const int minute = ToWhole(settings.shutdownMinute);

    // The warning comes the minute before; a shutdown set for 0:00 is warned at 23:59
    // of the day before, so that no shutdown comes without its warning.
    int warningHour = hour;
    // A shutdown at 22:30 is warned at 22:29:01, one at 7:00 at 6:59:01.
    int warningMinute = minute - 1;
    if (minute == 0) {
        warningHour = hour == 0 ? 23 : hour - 1;
        warningMinute = 59;
    }
    due.startShutdownWarning
        = second.hour() == warningHour && second.minute() == warningMinute && second.second() == 1;

    // Any other mode text leaves the optional empty, and no shutdown is requested.
    if (second.hour() == hour && second.minute() == minute && second.second() == 10) {
        if (settings.shutdownMode == QStringLiteral("关机"))
            due.shutdown = ShutdownMode::PowerOff;
        else if (settings.shutdownMode == QStringLiteral("休眠"))
            due.shutdown = ShutdownMode::Hibernate;
    }
}

bool AlarmDue(const TriggerSettings& settings, const QTime& second)
{
    if (!settings.alarmOn)
        return false;
    const int alarmHour = ToWhole(settings.alarmPm ? settings.alarmHour + 12 : settings.alarmHour);
    // Second 5 keeps the alarm clear of the chime at 0, the warning at 1 and the shutdown at 10.
    return second.hour() == alarmHour && NearlyEqual(second.minute(), settings.alarmMinute)
        && second.second() == 5;
}

} // namespace

TriggerActions DueTriggers(const TriggerSettings& settings, const QTime& second)
{
    TriggerActions due;
    due.chimeFile = DueChime(settings, second);
    AddDueShutdown(settings, second, due);
    due.startAlarm = AlarmDue(settings, second);
    return due;
}

void RunTriggerActions(const TriggerActions& actions, const RunDirectory& runDirectory,
                       Services& services)
{
    if (!actions.chimeFile.isEmpty())
        services.sounds.PlaySoundFile(runDirectory.file(actions.chimeFile));
    if (actions.startShutdownWarning)
        services.programs.RunProgram(runDirectory.program(u"Farlow.exe"));
    if (actions.shutdown)
        services.shutdown.RequestShutdown(*actions.shutdown);
    if (actions.startAlarm)
        services.programs.RunProgram(runDirectory.program(u"Sondrel.exe"));
}
