#pragma once

#include "platform/services.h"
#include "record_file.h"
#include "run_directory.h"

#include <QTime>

// The three timed actions of the clock: the hourly chime, the timed shutdown with its
// warning a minute before, and the alarm. They keep no state: each belongs to one
// exact second of the day and fires on every day that second is seen while armed.
class TimedTriggers {
public:
    TimedTriggers(RecordFile& settings, const RunDirectory& runDirectory, Services& services);

    // At minute 0, second 0: the chime of the hour.
    void PlayHourlyChime(const QTime& tickTime, bool chimeTicked);
    // The warning at second 1 of the minute before, the request at second 10.
    void CheckTimedShutdown(const QTime& tickTime);
    // At second 5 of the alarm minute: the alarm ringer.
    void CheckAlarm(const QTime& tickTime);

private:
    RecordFile& settings_;
    const RunDirectory& runDirectory_;
    Services& services_;
};
