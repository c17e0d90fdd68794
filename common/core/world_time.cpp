#include "world_time.h"

#include "zone_text.h"

#include <QTimeZone>

namespace {

qint64 OffsetSeconds(const ZoneOffsetValue& offset)
{
    return qint64{offset.hours} * 3600 + qint64{offset.minutes} * 60;
}

} // namespace

QDateTime ComputeWorldTime(const QDateTime& localNow, const QString& localZoneText,
                           const QString& worldZoneText)
{
    const QDateTime wallClock(localNow.date(), localNow.time(), QTimeZone::utc());
    const QDateTime utc = wallClock.addSecs(-OffsetSeconds(ZoneOffset(localZoneText)));
    return utc.addSecs(OffsetSeconds(ZoneOffset(worldZoneText)));
}
