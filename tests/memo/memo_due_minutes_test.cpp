// The minutes of a span at which a memo is due: its hour and minute as read, its date, and
// every day across midnight and over long spans.
#include "memo_due_minutes.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

qint64 Minute(int year, int month, int day, int hour, int minute)
{
    return MinuteNumber(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

TEST(MemoDueMinutesTest, MinuteOfDayTakesOnlyWholeHoursAndMinutesInRange)
{
    struct Case {
        double hour;
        double minute;
        int minuteOfDay;
    };
    const QList<Case> cases = {
        {0, 0, 0},
        {8, 5, 485},
        {23, 59, 1439},
        {7.99999999, 5.00000001, 485},
        {7.5, 5, -1},
        {8, 5.5, -1},
        {24, 0, -1},
        {-1, 0, -1},
        {0, 60, -1},
        {-0.00000001, 0, 0},
        {1e300, 0, -1},
        {std::numeric_limits<double>::quiet_NaN(), 0, -1},
        {std::numeric_limits<double>::infinity(), 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        EXPECT_EQ(MinuteOfDay(c.hour, c.minute), c.minuteOfDay);
    }
}

TEST(MemoDueMinutesTest, DueMinutesInASpan)
{
    const QDate day(2008, 1, 5);
    const MemoTimes oneOff{1, day, false, 8 * 60 + 5};
    const MemoTimes everyDay{2, QDate(), true, 8 * 60 + 5};
    const MemoTimes datedEveryDay{3, day.addDays(10), true, 8 * 60 + 5};
    const MemoTimes noMinute{4, day, true, -1};
    struct Case {
        const char* name;
        MemoTimes memo;
        MinuteSpan span;
        std::optional<qint64> first;
        std::optional<qint64> last;
    };
    const qint64 dueToday = Minute(2008, 1, 5, 8, 5);
    const QList<Case> cases = {
        {"its own minute alone", oneOff, {dueToday, dueToday}, dueToday, dueToday},
        {"the minute before", oneOff, {dueToday - 1, dueToday - 1}, {}, {}},
        {"the minute after", oneOff, {dueToday + 1, dueToday + 1}, {}, {}},
        {"within an hour", oneOff, {dueToday - 30, dueToday + 30}, dueToday, dueToday},
        {"another day", oneOff, {dueToday + 1440, dueToday + 1440}, {}, {}},
        {"every day, a day later",
         everyDay,
         {dueToday + 1440, dueToday + 1440},
         dueToday + 1440,
         dueToday + 1440},
        {"every day, three days passed",
         everyDay,
         {dueToday - 10, dueToday + 3 * 1440 + 10},
         dueToday,
         dueToday + 3 * 1440},
        {"every day, across midnight",
         everyDay,
         {Minute(2008, 1, 5, 23, 0), Minute(2008, 1, 6, 8, 5)},
         Minute(2008, 1, 6, 8, 5),
         Minute(2008, 1, 6, 8, 5)},
        {"every day, a span of a day that misses it",
         everyDay,
         {dueToday + 1, dueToday + 1439},
         {},
         {}},
        {"every day over years",
         everyDay,
         {dueToday, Minute(2108, 1, 5, 8, 5)},
         dueToday,
         Minute(2108, 1, 5, 8, 5)},
        {"every day besides its date", datedEveryDay, {dueToday, dueToday}, dueToday, dueToday},
        {"no minute named", noMinute, {dueToday - 1440, dueToday + 1440}, {}, {}},
        {"an empty span", everyDay, {dueToday + 1, dueToday}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto due = DueMinutesIn(c.memo, c.span);
        ASSERT_EQ(due.has_value(), c.first.has_value());
        if (due) {
            EXPECT_EQ(due->first, *c.first);
            EXPECT_EQ(due->last, *c.last);
        }
    }
}

} // namespace
