#pragma once

#include "fake_wall_clock.h"

#include <QDateTime>
#include <QThread>

// Sleeps until the fake clock reads `time` (at once when it is past).
inline void SleepUntil(const FakeWallClock& clock, const QDateTime& time)
{
    const qint64 left = clock.now().msecsTo(time);
    if (left > 0)
        QThread::msleep(static_cast<unsigned long>(left));
}
