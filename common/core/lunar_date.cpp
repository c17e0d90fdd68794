#include "lunar_date.h"

#include "lunar_table.h"
#include "values.h"

#include <algorithm>

namespace {

QDate TableFirstDay(const LunarTable& table)
{
    return QDate(table.firstYear, table.firstMonth, table.firstDayOfMonth);
}

int MonthLength(const LunarYearRow& row, int index)
{
    return (row.longMonths >> index) & 1 ? 30 : 29;
}

} // namespace

std::optional<LunarDate> GregorianToLunar(const QDate& date)
{
    const LunarTable& table = LunarConversionTable();
    if (!date.isValid() || table.years.empty())
        return std::nullopt;
    const qint64 dayIndex = TableFirstDay(table).daysTo(date);
    if (dayIndex < 0 || dayIndex >= table.dayCount)
        return std::nullopt;

    // The last year that begins on or before the day holds it.
    const auto next
        = std::upper_bound(table.years.begin(), table.years.end(), dayIndex,
                           [](qint64 day, const LunarYearRow& row) { return day < row.firstDay; });
    const LunarYearRow& row = *std::prev(next);

    int remaining = static_cast<int>(dayIndex - row.firstDay);
    int month = row.firstMonth;
    bool leap = false;
    for (int index = 0; index < row.monthCount; ++index) {
        const int length = MonthLength(row, index);
        if (remaining < length)
            return LunarDate{row.year, month, remaining + 1, leap};
        remaining -= length;
        // The leap month follows the month it repeats and keeps its number.
        if (!leap && month == row.leapMonth) {
            leap = true;
        } else {
            leap = false;
            ++month;
        }
    }
    return std::nullopt; // not reached while the table's years cover dayCount
}

QString LunarMonthName(int month)
{
    switch (month) {
    case 1:
        return QStringLiteral("正");
    case 10:
        return QStringLiteral("十");
    case 11:
        return QStringLiteral("十一");
    case 12:
        return QStringLiteral("腊");
    default:
        return month >= 2 && month <= 9 ? ChineseNumeral(month) : QString();
    }
}

QString LunarDayName(int day)
{
    if (day < 1 || day > 30)
        return {};
    if (day == 10)
        return QStringLiteral("初十");
    if (day == 20)
        return QStringLiteral("二十");
    if (day == 30)
        return QStringLiteral("三十");
    static const QString tens[]
        = {QStringLiteral("初"), QStringLiteral("十"), QStringLiteral("廿")};
    return tens[day / 10] + ChineseNumeral(day % 10);
}

QString LunarDateText(const LunarDate& date)
{
    QString year;
    for (const QChar digit : ToText(date.year))
        year += ChineseNumeral(digit.digitValue());
    return QStringLiteral("农历:") + year + QStringLiteral("年") + LunarMonthName(date.month)
        + QStringLiteral("月") + LunarDayName(date.day);
}

QString LunarDateLine(const QDate& date)
{
    const std::optional<LunarDate> lunar = GregorianToLunar(date);
    return lunar ? LunarDateText(*lunar) : QString();
}
