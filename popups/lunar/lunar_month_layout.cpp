#include "lunar_month_layout.h"

#include "lunar_date.h"
#include "lunar_year_names.h"
#include "values.h"

#include <optional>

namespace {

QString LunarCellText(const std::optional<LunarDate>& lunar)
{
    if (!lunar)
        return {};
    return lunar->day == 1 ? LunarMonthLabel(*lunar) : LunarDayName(lunar->day);
}

} // namespace

QDate FirstShownDay(int year, int month)
{
    const QDate first(year, month, 1);
    // dayOfWeek: Monday 1 … Sunday 7; the grid's weeks start on Sunday.
    return first.addDays(-(first.dayOfWeek() % 7));
}

LunarMonthLayout LayOutLunarMonth(const QDate& selected, const QDate& today)
{
    LunarMonthLayout layout;
    if (!selected.isValid())
        return layout;
    layout.year = selected.year();
    layout.month = selected.month();
    layout.gregorianHeading = QStringLiteral("%1年%2月").arg(layout.year).arg(layout.month);

    const std::optional<LunarDate> selectedLunar = GregorianToLunar(selected);
    layout.selectedText = QStringLiteral("%1年%2月%3日 %4")
                              .arg(selected.year())
                              .arg(selected.month())
                              .arg(selected.day())
                              .arg(WeekdayText(selected));
    if (selectedLunar) {
        layout.lunarHeading = GanzhiYearName(selectedLunar->year) + QStringLiteral("年 ")
            + ZodiacAnimal(selectedLunar->year);
        layout.selectedText += QStringLiteral("  ") + FullLunarDateText(*selectedLunar);
    }

    QDate day = FirstShownDay(layout.year, layout.month);
    for (LunarDayCell& cell : layout.cells) {
        const std::optional<LunarDate> lunar = GregorianToLunar(day);
        cell.date = day;
        cell.gregorianText = QString::number(day.day());
        cell.lunarText = LunarCellText(lunar);
        cell.inShownMonth = day.month() == layout.month;
        cell.startsLunarMonth = lunar && lunar->day == 1;
        cell.weekend = day.dayOfWeek() >= 6;
        cell.today = day == today;
        cell.selected = day == selected;
        day = day.addDays(1);
    }
    return layout;
}
