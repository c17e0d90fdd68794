#pragma once

#include <QDateTime>
#include <QString>

// The wall-clock time of the world zone, reckoned from the local time and the local
// zone text: back to UTC by the local offset, then on by the world offset, hours and
// minutes each with their sign. A zone text without an offset (none stored, "(GMT)")
// counts as UTC. Both zone texts already carry their daylight-saving hour.
//
// Only the wall-clock of localNow is used, and the result is that of the world zone
// carried as a UTC QDateTime: no daylight-saving rule of this computer may bend it.
QDateTime ComputeWorldTime(const QDateTime& localNow, const QString& localZoneText,
                           const QString& worldZoneText);
