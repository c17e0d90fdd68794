#include "memo_due_minutes.h"

#include "values.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kMinutesADay = 24 * 60;

// The whole number a reading stands for, when it is within 1e-7 of one in 0..top.
std::optional<int> WholeIn(double value, int top)
{
    if (!std::isfinite(value) || value < -1 || value > top + 1)
        return std::nullopt;
    const double whole = std::round(value);
    if (!NearlyEqual(value, whole) || whole < 0 || whole > top)
        return std::nullopt;
    return static_cast<int>(whole);
}

// Division rounding toward minus infinity, for spans before the Julian epoch too.
qint64 FloorDivide(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

qint64 MinuteNumber(const QDateTime& moment)
{
    const QTime time = moment.time();
    return moment.date().toJulianDay() * kMinutesADay + time.hour() * 60 + time.minute();
}

int MinuteOfDay(double hour, double minute)
{
    const auto wholeHour = WholeIn(hour, 23);
    const auto wholeMinute = WholeIn(minute, 59);
    if (!wholeHour || !wholeMinute)
        return -1;
    return *wholeHour * 60 + *wholeMinute;
}

std::optional<DueMinutes> DueMinutesIn(const MemoTimes& memo, const MinuteSpan& span)
{
    if (memo.minuteOfDay < 0 || span.last < span.first)
        return std::nullopt;
    std::optional<DueMinutes> due;
    const auto take = [&](qint64 first, qint64 last) {
        if (!due)
            due = DueMinutes{first, last};
        due->first = std::min(due->first, first);
        due->last = std::max(due->last, last);
    };
    if (memo.date.isValid()) {
        const qint64 minute = memo.date.toJulianDay() * kMinutesADay + memo.minuteOfDay;
        if (minute >= span.first && minute <= span.last)
            take(minute, minute);
    }
    if (memo.everyDay) {
        // The days whose minute of the memo falls within the span.
        const qint64 firstDay
            = FloorDivide(span.first - memo.minuteOfDay + kMinutesADay - 1, kMinutesADay);
        const qint64 lastDay = FloorDivide(span.last - memo.minuteOfDay, kMinutesADay);
        if (firstDay <= lastDay)
            take(firstDay * kMinutesADay + memo.minuteOfDay,
                 lastDay * kMinutesADay + memo.minuteOfDay);
    }
    return due;
}
