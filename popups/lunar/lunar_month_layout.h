#pragma once

#include <QDate>
#include <QString>

#include <array>

// What the lunar calendar shows for one month, worked out apart from any drawing: the
// grid of six weeks from Sunday to Saturday that holds the month, each day with its
// Gregorian number and lunar name, and the texts above and below the grid.

inline constexpr int kCalendarWeeks = 6;
inline constexpr int kCalendarCells = kCalendarWeeks * 7;

struct LunarDayCell {
    QDate date;
    QString gregorianText; // "7"
    // The lunar day name, "初二" … "三十"; on the first day of a lunar month the month's
    // name instead ("正月", "闰四月"); empty for a day the lunar table does not hold.
    QString lunarText;
    bool inShownMonth = false;
    bool startsLunarMonth = false;
    bool weekend = false;
    bool today = false;
    bool selected = false;
};

struct LunarMonthLayout {
    int year = 0;
    int month = 0;
    QString gregorianHeading; // "2008年2月"
    // The lunar year of the selected day in stem and branch with its animal, "戊子年 鼠";
    // empty when the table does not hold that day.
    QString lunarHeading;
    // The selected day in full: "2008年2月7日 星期四  农历戊子年正月初一".
    QString selectedText;
    std::array<LunarDayCell, kCalendarCells> cells;
};

// The month of `selected`, with that day marked selected and `today` marked as today
// wherever it falls in the grid. An invalid `selected` gives an empty layout.
LunarMonthLayout LayOutLunarMonth(const QDate& selected, const QDate& today);

// The first day the grid of the month shows: the Sunday on or before the 1st.
QDate FirstShownDay(int year, int month);
