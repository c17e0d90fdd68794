#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the lunar calendar puts its parts in its 365 × 262 area: the heading with the
// browsing buttons, the weekday names, six weeks of day cells and the line that spells
// out the selected day.
namespace lunar_geometry {

inline constexpr QSize kCalendarSize(365, 262);
inline constexpr int kHeadingHeight = 30;
inline constexpr int kWeekdayTop = kHeadingHeight;
inline constexpr int kWeekdayHeight = 18;
inline constexpr int kGridTop = kWeekdayTop + kWeekdayHeight;
inline constexpr int kCellWidth = 52;
inline constexpr int kCellHeight = 31;
inline constexpr int kGridLeft = (kCalendarSize.width() - 7 * kCellWidth) / 2;
inline constexpr int kFooterTop = kGridTop + 6 * kCellHeight;

// The four browsing buttons, left to right: a year back, a month back, a month on, a
// year on.
enum class BrowseButton {
    YearBack,
    MonthBack,
    MonthOn,
    YearOn
};
QRect ButtonRect(BrowseButton button);

// The heading's text between the buttons.
QRect HeadingTextRect();
// The name of a weekday column, 0 Sunday … 6 Saturday.
QRect WeekdayRect(int column);
// A day's cell, 0 … 41, week by week from the top left.
QRect CellRect(int index);
// The cell under a point, if any.
std::optional<int> CellAt(QPoint point);
QRect FooterRect();

} // namespace lunar_geometry
