#include "lunar_month_painter.h"

#include "lunar_calendar_geometry.h"

#include <QPainter>

using namespace lunar_geometry;

namespace {

constexpr QColor kBackground(252, 250, 244);
constexpr QColor kHeadingBand(178, 34, 34);
constexpr QColor kHeadingText(255, 255, 255);
constexpr QColor kHeadingLunarText(255, 221, 120);
constexpr QColor kBand(246, 232, 206);
constexpr QColor kGridLine(232, 222, 204);
constexpr QColor kSelectedFill(255, 214, 140);
constexpr QColor kDayText(30, 30, 30);
constexpr QColor kWeekendText(200, 30, 30);
constexpr QColor kLunarText(70, 70, 70);
constexpr QColor kLunarMonthText(190, 70, 0);
constexpr QColor kOtherMonthText(180, 180, 180);
constexpr QColor kFooterText(40, 40, 40);

// The fonts of the calendar's texts, in the family the painter brings.
struct CalendarFonts {
    QFont heading;
    QFont headingLunar;
    QFont weekday;
    QFont day;
    QFont lunar;
    QFont footer;

    explicit CalendarFonts(const QFont& base)
        : heading(Sized(base, 15, QFont::Bold))
        , headingLunar(Sized(base, 14, QFont::Normal))
        , weekday(Sized(base, 12, QFont::Normal))
        , day(Sized(base, 15, QFont::DemiBold))
        , lunar(Sized(base, 12, QFont::Normal))
        , footer(Sized(base, 12, QFont::Normal))
    {
    }

    static QFont Sized(const QFont& base, int pixels, QFont::Weight weight)
    {
        QFont font = base;
        font.setPixelSize(pixels);
        font.setWeight(weight);
        return font;
    }
};

void PaintHeading(QPainter& painter, const CalendarFonts& fonts, const LunarMonthLayout& layout)
{
    painter.fillRect(QRect(0, 0, kCalendarSize.width(), kHeadingHeight), kHeadingBand);
    const QRect area = HeadingTextRect();
    const QString gap = QStringLiteral("  ");
    const int gregorianWidth
        = QFontMetrics(fonts.heading).horizontalAdvance(layout.gregorianHeading + gap);
    const int lunarWidth = QFontMetrics(fonts.headingLunar).horizontalAdvance(layout.lunarHeading);
    const int left = area.left() + (area.width() - gregorianWidth - lunarWidth) / 2;
    painter.setFont(fonts.heading);
    painter.setPen(kHeadingText);
    painter.drawText(QRect(left, 0, gregorianWidth, kHeadingHeight), Qt::AlignVCenter,
                     layout.gregorianHeading);
    painter.setFont(fonts.headingLunar);
    painter.setPen(kHeadingLunarText);
    painter.drawText(QRect(left + gregorianWidth, 0, lunarWidth, kHeadingHeight), Qt::AlignVCenter,
                     layout.lunarHeading);
}

void PaintWeekdays(QPainter& painter, const CalendarFonts& fonts)
{
    static const QString names = QStringLiteral("日一二三四五六");
    painter.fillRect(QRect(0, kWeekdayTop, kCalendarSize.width(), kWeekdayHeight), kBand);
    painter.setFont(fonts.weekday);
    for (int column = 0; column < 7; ++column) {
        painter.setPen(column == 0 || column == 6 ? kWeekendText : kDayText);
        painter.drawText(WeekdayRect(column), Qt::AlignCenter, names.at(column));
    }
}

void PaintCell(QPainter& painter, const CalendarFonts& fonts, const LunarDayCell& cell,
               const QRect& area)
{
    if (cell.selected)
        painter.fillRect(area.adjusted(1, 1, 0, 0), kSelectedFill);
    if (cell.today) {
        painter.setPen(QPen(kTodayFrameColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(area).adjusted(2, 2, -1, -1));
    }

    const QRect numberArea(area.left(), area.top() + 1, area.width(), 17);
    const QRect lunarArea(area.left(), area.top() + 17, area.width(), 14);
    painter.setFont(fonts.day);
    painter.setPen(!cell.inShownMonth ? kOtherMonthText : cell.weekend ? kWeekendText : kDayText);
    painter.drawText(numberArea, Qt::AlignCenter, cell.gregorianText);
    if (cell.lunarText.isEmpty())
        return;
    painter.setFont(fonts.lunar);
    painter.setPen(!cell.inShownMonth          ? kOtherMonthText
                       : cell.startsLunarMonth ? kLunarMonthText
                                               : kLunarText);
    painter.drawText(lunarArea, Qt::AlignCenter, cell.lunarText);
}

void PaintGridLines(QPainter& painter)
{
    painter.setPen(kGridLine);
    const int right = kGridLeft + 7 * kCellWidth;
    for (int week = 1; week < kCalendarWeeks; ++week) {
        const int y = kGridTop + week * kCellHeight;
        painter.drawLine(kGridLeft, y, right - 1, y);
    }
    for (int column = 1; column < 7; ++column) {
        const int x = kGridLeft + column * kCellWidth;
        painter.drawLine(x, kGridTop, x, kFooterTop - 1);
    }
}

void PaintFooter(QPainter& painter, const CalendarFonts& fonts, const LunarMonthLayout& layout)
{
    const QRect area = FooterRect();
    painter.fillRect(area, kBand);
    painter.setFont(fonts.footer);
    painter.setPen(kFooterText);
    painter.drawText(area, Qt::AlignCenter, layout.selectedText);
}

} // namespace

void PaintLunarMonth(QPainter& painter, const LunarMonthLayout& layout)
{
    const CalendarFonts fonts(painter.font());
    painter.fillRect(QRect(QPoint(0, 0), kCalendarSize), kBackground);
    PaintHeading(painter, fonts, layout);
    PaintWeekdays(painter, fonts);
    PaintGridLines(painter);
    for (int index = 0; index < kCalendarCells; ++index)
        PaintCell(painter, fonts, layout.cells[static_cast<size_t>(index)], CellRect(index));
    PaintFooter(painter, fonts, layout);
}
