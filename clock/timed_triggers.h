#pragma once

#include "platform/services.h"
#include "run_directory.h"

#include <QString>
#include <QTime>

#include <optional>

// The three timed actions of the clock: the hourly chime, the timed shutdown with its
// warning a minute before, and the alarm. They keep no state: each belongs to one
// exact second of the day and fires on every day that second is seen while armed.

// What the triggers look at, as the clock holds it at the tick. Hours and minutes are
// the stored values made numbers, whatever type they were stored with.
struct TriggerSettings {
    bool chimeOn = false;
    bool shutdownArmed = false;
    double shutdownHour = 0;
    double shutdownMinute = 0;
    QString shutdownMode;
    bool alarmOn = false;
    bool alarmPm = false;
    double alarmHour = 0;
    double alarmMinute = 0;
};

// What is due at one second.
struct TriggerActions {
    QString chimeFile; // the run directory's sound/bsHH.wav, or empty
    bool startShutdownWarning = false; // Farlow
    std::optional<ShutdownMode> shutdown;
    bool startAlarm = false; // Sondrel

    bool any() const
    {
        return !chimeFile.isEmpty() || startShutdownWarning || shutdown || startAlarm;
    }
};

// The chime at minute 0, second 0; the shutdown warning at second 1 of the minute
// before the set time and the request at second 10 of it; the alarm at second 5 of its
// minute (12 hours later with PM).
TriggerActions DueTriggers(const TriggerSettings& settings, const QTime& second);

// Plays, starts and requests what is due, through the services.
void RunTriggerActions(const TriggerActions& actions, const RunDirectory& runDirectory,
                       Services& services);
