#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Gregorian dates as lunar (Chinese calendar) dates, by lookup in the project's own
// table, and the texts the clock shows for them.

struct LunarDate {
    int year;
    int month; // 1 … 12; a leap month carries the number of the month it repeats
    int day; // 1 … 30
    bool leap;

    bool operator==(const LunarDate&) const = default;
};

// The lunar date of a day; nullopt for a day outside the table (see lunar_table.h).
std::optional<LunarDate> GregorianToLunar(const QDate& date);

// Month names: 1 "正", 2 … 9 "二" … "九", 10 "十", 11 "十一", 12 "腊".
QString LunarMonthName(int month);

// Day names: "初一" … "初十", "十一" … "十九", "二十", "廿一" … "廿九", "三十".
QString LunarDayName(int day);

// "农历:" + the year digit by digit in numerals + "年" + month + "月" + day, without
// blanks: "农历:二零零八年正月初一". A leap month reads like the month it repeats.
QString LunarDateText(const LunarDate& date);

// The lunar line of the digital clock for a day: LunarDateText, or the empty text for
// a day the table does not hold.
QString LunarDateLine(const QDate& date);
