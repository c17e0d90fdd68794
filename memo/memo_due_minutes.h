#pragma once

#include <QDate>
#include <QDateTime>

#include <optional>

// Minutes counted on one scale across days: the day's Julian number times 1440 plus the
// minute of the day. The scan works on spans of them, so that a memo whose minute passed
// while the watcher was held up is still found.
qint64 MinuteNumber(const QDateTime& moment);

// The minutes from `first` to `last`, both included.
struct MinuteSpan {
    qint64 first = 0;
    qint64 last = 0;
};

// What the due rule needs of one memo, converted once when the memo is read: the day of
// 记事日期 (invalid when the text names none), 每一天, and the minute of the day that
// 记事时 and 记事分 name (-1 when they name none).
struct MemoTimes {
    int record = 0;
    QDate date;
    bool everyDay = false;
    int minuteOfDay = -1;
};

// The minute of the day (0..1439) of an hour and a minute read as numbers; each must be
// within 1e-7 of a whole hour 0..23 and a whole minute 0..59, else -1: no minute is ever due.
int MinuteOfDay(double hour, double minute);

// The minutes of a span at which a memo is due, on its date or, for an every-day memo, on
// any day: the first and the last of them.
struct DueMinutes {
    qint64 first = 0;
    qint64 last = 0;
};
std::optional<DueMinutes> DueMinutesIn(const MemoTimes& memo, const MinuteSpan& span);
