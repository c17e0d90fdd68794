#include "clock_ticker.h"

namespace {

QDateTime StartOfSecond(const QDateTime& moment)
{
    QDateTime whole = moment;
    const QTime time = moment.time();
    whole.setTime(QTime(time.hour(), time.minute(), time.second()));
    return whole;
}

// Small steps back (the clock slewed or corrected by a moment) are waited out.
constexpr qint64 kToleratedStepBackSeconds = 2;

} // namespace

ClockTicker::ClockTicker(TimeSource& time, QObject* parent)
    : QObject(parent)
    , time_(time)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ClockTicker::catchUp);
}

void ClockTicker::start()
{
    // The first tick comes with the next second, as a periodic timer's would.
    running_ = true;
    const QDateTime now = time_.Now();
    lastHandled_ = StartOfSecond(now);
    scheduleNext(now);
}

void ClockTicker::stop()
{
    running_ = false;
    timer_.stop();
}

void ClockTicker::catchUp()
{
    const QDateTime now = time_.Now();
    const QDateTime current = StartOfSecond(now);
    const qint64 ahead = lastHandled_.isValid() ? lastHandled_.secsTo(current) : 1;

    if (ahead <= 0 && ahead >= -kToleratedStepBackSeconds) {
        // This second was handled already (or the clock stepped back a little).
    } else if (ahead < 0 || ahead > kMaxMissedSeconds + 1) {
        lastHandled_ = current;
        emit second(current);
    } else {
        for (qint64 back = ahead - 1; back >= 1; --back)
            emit missedSecond(current.addSecs(-back));
        lastHandled_ = current;
        emit second(current);
    }
    if (running_ && !timer_.isActive())
        scheduleNext(time_.Now());
}

void ClockTicker::scheduleNext(const QDateTime& now)
{
    const int untilNextSecond = 1000 - now.time().msec();
    timer_.start(untilNextSecond + kLatenessMs);
}
