#include "lunar_calendar_geometry.h"

#include "lunar_month_layout.h"

namespace lunar_geometry {

namespace {

constexpr int kButtonWidth = 26;
constexpr int kButtonHeight = 24;
constexpr int kButtonTop = (kHeadingHeight - kButtonHeight) / 2;
constexpr int kButtonMargin = 3;

} // namespace

QRect ButtonRect(BrowseButton button)
{
    switch (button) {
    case BrowseButton::YearBack:
        return {kButtonMargin, kButtonTop, kButtonWidth, kButtonHeight};
    case BrowseButton::MonthBack:
        return {kButtonMargin + kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight};
    case BrowseButton::MonthOn:
        return {kCalendarSize.width() - kButtonMargin - 2 * kButtonWidth, kButtonTop, kButtonWidth,
                kButtonHeight};
    case BrowseButton::YearOn:
        return {kCalendarSize.width() - kButtonMargin - kButtonWidth, kButtonTop, kButtonWidth,
                kButtonHeight};
    }
    return {};
}

QRect HeadingTextRect()
{
    const int left = ButtonRect(BrowseButton::MonthBack).right() + 1;
    const int right = ButtonRect(BrowseButton::MonthOn).left();
    return {left, 0, right - left, kHeadingHeight};
}

QRect WeekdayRect(int column)
{
    return {kGridLeft + column * kCellWidth, kWeekdayTop, kCellWidth, kWeekdayHeight};
}

QRect CellRect(int index)
{
    return {kGridLeft + (index % 7) * kCellWidth, kGridTop + (index / 7) * kCellHeight, kCellWidth,
            kCellHeight};
}

std::optional<int> CellAt(QPoint point)
{
    const int x = point.x() - kGridLeft;
    const int y = point.y() - kGridTop;
    if (x < 0 || y < 0 || x >= 7 * kCellWidth || y >= kCalendarWeeks * kCellHeight)
        return std::nullopt;
    return (y / kCellHeight) * 7 + x / kCellWidth;
}

QRect FooterRect()
{
    return {0, kFooterTop, kCalendarSize.width(), kCalendarSize.height() - kFooterTop};
}

} // namespace lunar_geometry
