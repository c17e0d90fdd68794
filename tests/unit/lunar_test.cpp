/*
 * Checks the conversion from Gregorian to lunar dates and the Chinese text made from it. Chosen
 * dates, the limits of the table and the spelling of names come first; then a walk over the whole
 * range compares each day with the month list, which is read here separately from the code under
 * test. Describe and PrintTo only serve to make failures readable.
 */
#include "lunar_date.h"

#include <QFile>

#include <gtest/gtest.h>

// The first day of the leap fourth month of 2020 comes out as "2020-4 leap-1".
static std::string Describe(const LunarDate& date)
{
    return std::to_string(date.year) + "-" + std::to_string(date.month) + (date.leap ? " leap" : "")
        + "-" + std::to_string(date.day);
}

// How GoogleTest prints a lunar date in a failure.
static void PrintTo(const LunarDate& date, std::ostream* out)
{
    *out << Describe(date);
}

namespace {

TEST(GregorianToLunar, FindsTheLunarDateAndItsText)
{
    // The braces hold year, month, day and leap mark, in that order. Pairs of neighbouring days
    // sit on either side of a change: 6 and 7 February 2008 across the new year, 22 and 23 May
    // 2020 across the start of a leap month. The leap mark appears in the date but not in the
    // text, so both fourth months of 2020 read 四月.
    const struct {
        QDate date;
        LunarDate lunar;
        const char* text;
    } cases[] = {
        {QDate(2008, 2, 7), {2008, 1, 1, false}, "农历:二零零八年正月初一"},
        {QDate(2008, 2, 6), {2007, 12, 30, false}, "农历:二零零七年腊月三十"},
        {QDate(2008, 1, 5), {2007, 11, 27, false}, "农历:二零零七年十一月廿七"},
        {QDate(2020, 5, 22), {2020, 4, 30, false}, "农历:二零二零年四月三十"},
        {QDate(2020, 5, 23), {2020, 4, 1, true}, "农历:二零二零年四月初一"},
        {QDate(2020, 6, 21), {2020, 5, 1, false}, "农历:二零二零年五月初一"},
        {QDate(2023, 3, 22), {2023, 2, 1, true}, "农历:二零二三年二月初一"},
        {QDate(2024, 2, 10), {2024, 1, 1, false}, "农历:二零二四年正月初一"},
        {QDate(2027, 2, 6), {2027, 1, 1, false}, "农历:二零二七年正月初一"},
        // The first and last days the table holds.
        {QDate(1899, 12, 3), {1899, 11, 1, false}, "农历:一八九九年十一月初一"},
        {QDate(2101, 1, 28), {2100, 12, 29, false}, "农历:二一零零年腊月廿九"},
        {QDate(2101, 1, 30), {2101, 1, 2, false}, "农历:二一零一年正月初二"},
        {QDate(2101, 2, 27), {2101, 1, 30, false}, "农历:二一零一年正月三十"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        const std::optional<LunarDate> lunar = GregorianToLunar(c.date);
        ASSERT_TRUE(lunar.has_value());
        EXPECT_EQ(*lunar, c.lunar);
        EXPECT_EQ(LunarDateText(*lunar).toStdString(), c.text);
        EXPECT_EQ(LunarDateLine(c.date).toStdString(), c.text);
    }
}

TEST(GregorianToLunar, HasNoLunarDateOutsideTheTable)
{
    // The day before the first and the day after the last in the table, then a date far outside
    // and an invalid one. Each gives no date and an empty line, so callers need no range check of
    // their own.
    for (const QDate& date : {QDate(1899, 12, 2), QDate(2101, 2, 28), QDate(1, 1, 1), QDate()}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_FALSE(GregorianToLunar(date).has_value());
        EXPECT_EQ(LunarDateLine(date), QString());
    }
}

TEST(LunarNames, SpellMonthsAndDaysAsTheClockShowsThem)
{
    // Month 0 and month 13 must give an empty name and not reach beyond the list of names.
    const QList<QPair<int, const char*>> months = {{1, "正"},    {2, "二"},  {9, "九"}, {10, "十"},
                                                   {11, "十一"}, {12, "腊"}, {0, ""},   {13, ""}};
    for (const auto& [month, name] : months)
        EXPECT_EQ(LunarMonthName(month).toStdString(), name) << month;
    // Picked where the spelling changes: 初 up to the tenth, 十 for 11 to 19, 二十 alone, 廿 for 21 to
    // 29, and 三十.
    const QList<QPair<int, const char*>> days
        = {{1, "初一"},  {9, "初九"},  {10, "初十"}, {11, "十一"}, {15, "十五"}, {19, "十九"},
           {20, "二十"}, {21, "廿一"}, {29, "廿九"}, {30, "三十"}, {0, ""},      {31, ""}};
    for (const auto& [day, name] : days)
        EXPECT_EQ(LunarDayName(day).toStdString(), name) << day;
}

// One lunar month: the Gregorian day it begins on, its lunar date with the day set to 1, and its
// length in days.
struct MonthLine {
    QDate start;
    LunarDate first;
    int days;
};

// The month list the table was made from, read here on its own.
QList<MonthLine> ReadMonthList()
{
    QFile file(QStringLiteral(ZORVANE_SOURCE_DIR "/data/lunar-months-1900-2100.tsv"));
    // An unreadable file gives an empty list, which the count in the test below turns into a
    // failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<MonthLine> months;
    file.readLine(); // the column names
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
        // Lines without exactly five fields are dropped silently; the exact count of months below
        // would reveal it.
        if (fields.size() != 5)
            continue;
        months.append({QDate::fromString(QString::fromLatin1(fields[0]), Qt::ISODate),
                       {fields[1].toInt(), fields[2].toInt(), 1, fields[3] == "1"},
                       fields[4].toInt()});
    }
    return months;
}

// Every day of the range: the lookup agrees with the month list, day numbers run
// 1 … length within each month, and each month begins the day after the last ends.
TEST(GregorianToLunar, AgreesWithTheMonthListOnEveryDay)
{
    const QList<MonthLine> months = ReadMonthList();
    // Has to stop the test on failure, because first() on an empty list is not allowed.
    ASSERT_EQ(months.size(), 2489);
    ASSERT_EQ(months.first().start, QDate(1899, 12, 3));

    QDate day = months.first().start;
    std::optional<LunarDate> previous;
    int checked = 0;
    for (const MonthLine& month : months) {
        // After each month day stands one past its end, so this comparison finds both gaps and
        // overlaps in the list.
        ASSERT_EQ(month.start, day) << "gap before " << Describe(month.first);
        for (int number = 1; number <= month.days; ++number, day = day.addDays(1), ++checked) {
            const std::optional<LunarDate> lunar = GregorianToLunar(day);
            LunarDate expected = month.first;
            expected.day = number;
            ASSERT_TRUE(lunar.has_value()) << day.toString(Qt::ISODate).toStdString();
            ASSERT_EQ(*lunar, expected) << day.toString(Qt::ISODate).toStdString();
            if (previous && number > 1) {
                ASSERT_EQ(lunar->day, previous->day + 1);
            }
            if (previous && number == 1) {
                // On the first of a month, previous is the last day of the month before, and lunar
                // months have 29 or 30 days.
                ASSERT_GE(previous->day, 29);
                // A leap month repeats the number before it, as 4 and leap 4 in 2020. An ordinary
                // month takes the next number, also after a leap month, and month 1 may follow 12
                // only with the year raised by one.
                const bool sameNumber = lunar->leap && lunar->month == previous->month;
                const bool nextNumber = !lunar->leap
                    && (lunar->month == previous->month + 1
                        || (lunar->month == 1 && previous->month == 12
                            && lunar->year == previous->year + 1));
                ASSERT_TRUE(sameNumber || nextNumber)
                    << Describe(*previous) << " then " << Describe(*lunar);
            }
            previous = lunar;
        }
    }
    // The number of days from 3 December 1899 to 27 February 2101, both included. It also shows
    // that the loops did run.
    EXPECT_EQ(checked, 73501);
    // day has moved on to the first day after the list, 28 February 2101.
    EXPECT_FALSE(GregorianToLunar(day).has_value());
    EXPECT_FALSE(GregorianToLunar(months.first().start.addDays(-1)).has_value());
}

} // namespace
