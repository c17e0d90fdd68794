#include "lunar_year_names.h"

namespace {

// The place of a year in the sixty-year cycle that starts at 甲子 (1984, as 4 CE).
int CyclePlace(int lunarYear, int length)
{
    const int place = (lunarYear - 4) % length;
    return place < 0 ? place + length : place;
}

} // namespace

QString GanzhiYearName(int lunarYear)
{
    static const QString stems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
    static const QString branches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
    return QString(stems.at(CyclePlace(lunarYear, 10))) + branches.at(CyclePlace(lunarYear, 12));
}

QString ZodiacAnimal(int lunarYear)
{
    static const QString animals = QStringLiteral("鼠牛虎兔龙蛇马羊猴鸡狗猪");
    return animals.at(CyclePlace(lunarYear, 12));
}

QString LunarMonthLabel(const LunarDate& date)
{
    return (date.leap ? QStringLiteral("闰") : QString()) + LunarMonthName(date.month)
        + QStringLiteral("月");
}

QString FullLunarDateText(const LunarDate& date)
{
    return QStringLiteral("农历") + GanzhiYearName(date.year) + QStringLiteral("年")
        + LunarMonthLabel(date) + LunarDayName(date.day);
}
