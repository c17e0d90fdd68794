// The lunar calendar's month, worked out without a window: the grid of six weeks, the
// lunar name of each day, and the headings, across new years, a leap month and the end
// of the lunar table.
#include "lunar_month_layout.h"
#include "lunar_year_names.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

const LunarDayCell* CellOf(const LunarMonthLayout& layout, const QDate& date)
{
    for (const LunarDayCell& cell : layout.cells)
        if (cell.date == date)
            return &cell;
    return nullptr;
}

TEST(LunarYearNames, CountTheSixtyYearCycleBothWays)
{
    const struct {
        int year;
        const char* ganzhi;
        const char* animal;
    } cases[] = {
        {1984, "甲子", "鼠"}, {2008, "戊子", "鼠"}, {2020, "庚子", "鼠"}, {2027, "丁未", "羊"},
        {2043, "癸亥", "猪"}, {1899, "己亥", "猪"}, {2101, "辛酉", "鸡"}, {4, "甲子", "鼠"},
        {3, "癸亥", "猪"},    {-56, "甲子", "鼠"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GanzhiYearName(c.year).toStdString(), c.ganzhi) << c.year;
        EXPECT_EQ(ZodiacAnimal(c.year).toStdString(), c.animal) << c.year;
    }
    EXPECT_EQ(LunarMonthLabel({2020, 4, 1, true}).toStdString(), "闰四月");
    EXPECT_EQ(LunarMonthLabel({2020, 12, 1, false}).toStdString(), "腊月");
    EXPECT_EQ(LunarMonthLabel({2033, 11, 1, true}).toStdString(), "闰十一月");
    EXPECT_EQ(FullLunarDateText({2020, 4, 1, true}).toStdString(), "农历庚子年闰四月初一");
}

TEST(LunarMonthLayout, NamesEachDayAndTheFirstDayOfEachLunarMonth)
{
    const struct {
        const char* what;
        QDate selected;
        const char* heading;
        const char* lunarHeading;
        const char* selectedText;
        // Days of the grid and the lunar text each must show.
        QMap<QDate, const char*> lunar;
    } cases[] = {
        {"the 2008 new year",
         QDate(2008, 2, 7),
         "2008年2月",
         "戊子年 鼠",
         "2008年2月7日 星期四  农历戊子年正月初一",
         {{QDate(2008, 2, 6), "三十"},
          {QDate(2008, 2, 7), "正月"},
          {QDate(2008, 2, 8), "初二"},
          {QDate(2008, 2, 16), "初十"},
          {QDate(2008, 1, 27), "二十"},
          {QDate(2008, 3, 8), "二月"}}},
        {"the 2008 new year seen from the year before it",
         QDate(2008, 2, 6),
         "2008年2月",
         "丁亥年 猪",
         "2008年2月6日 星期三  农历丁亥年腊月三十",
         {{QDate(2008, 2, 7), "正月"}}},
        {"2020's leap fourth month",
         QDate(2020, 5, 23),
         "2020年5月",
         "庚子年 鼠",
         "2020年5月23日 星期六  农历庚子年闰四月初一",
         {{QDate(2020, 5, 22), "三十"},
          {QDate(2020, 5, 23), "闰四月"},
          {QDate(2020, 5, 24), "初二"},
          {QDate(2020, 6, 6), "十五"},
          {QDate(2020, 4, 26), "初四"}}},
        {"the 2027 new year",
         QDate(2027, 2, 6),
         "2027年2月",
         "丁未年 羊",
         "2027年2月6日 星期六  农历丁未年正月初一",
         {{QDate(2027, 2, 5), "廿九"}, {QDate(2027, 2, 6), "正月"}, {QDate(2027, 2, 26), "廿一"}}},
        {"the table's last lunar month",
         QDate(2101, 2, 27),
         "2101年2月",
         "辛酉年 鸡",
         "2101年2月27日 星期日  农历辛酉年正月三十",
         {{QDate(2101, 1, 30), "初二"},
          {QDate(2101, 2, 27), "三十"},
          {QDate(2101, 2, 28), ""},
          {QDate(2101, 3, 12), ""}}},
        {"a month past the table",
         QDate(2101, 6, 15),
         "2101年6月",
         "",
         "2101年6月15日 星期三",
         {{QDate(2101, 6, 1), ""}, {QDate(2101, 6, 15), ""}, {QDate(2101, 7, 9), ""}}},
        {"a month before the table",
         QDate(1899, 11, 20),
         "1899年11月",
         "",
         "1899年11月20日 星期一",
         {{QDate(1899, 11, 20), ""},
          {QDate(1899, 12, 2), ""},
          {QDate(1899, 12, 3), "十一月"},
          {QDate(1899, 12, 4), "初二"}}},
    };
    const QDate today(2008, 2, 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LunarMonthLayout layout = LayOutLunarMonth(c.selected, today);
        EXPECT_EQ(layout.year, c.selected.year());
        EXPECT_EQ(layout.month, c.selected.month());
        EXPECT_EQ(layout.gregorianHeading.toStdString(), c.heading);
        EXPECT_EQ(layout.lunarHeading.toStdString(), c.lunarHeading);
        EXPECT_EQ(layout.selectedText.toStdString(), c.selectedText);
        for (auto it = c.lunar.begin(); it != c.lunar.end(); ++it) {
            const LunarDayCell* cell = CellOf(layout, it.key());
            ASSERT_NE(cell, nullptr) << it.key().toString(Qt::ISODate).toStdString();
            EXPECT_EQ(cell->lunarText.toStdString(), it.value())
                << it.key().toString(Qt::ISODate).toStdString();
            EXPECT_EQ(cell->gregorianText, QString::number(it.key().day()));
            EXPECT_EQ(cell->startsLunarMonth, QString(it.value()).endsWith(u'月'));
        }
        // Exactly one day selected, in the month shown; today only where it falls.
        int selected = 0;
        for (const LunarDayCell& cell : layout.cells) {
            selected += cell.selected;
            EXPECT_EQ(cell.today, cell.date == today);
            EXPECT_EQ(cell.inShownMonth, cell.date.month() == c.selected.month());
            EXPECT_EQ(cell.weekend, cell.date.dayOfWeek() >= 6);
        }
        EXPECT_EQ(selected, 1);
        EXPECT_TRUE(CellOf(layout, c.selected)->selected);
    }
}

TEST(LunarMonthLayout, SixWeeksFromTheSundayOnOrBeforeTheFirstHoldTheWholeMonth)
{
    const struct {
        int year;
        int month;
        QDate firstShown;
    } cases[] = {
        {2008, 2, QDate(2008, 1, 27)}, // the 1st a Friday
        {2026, 2, QDate(2026, 2, 1)}, // the 1st a Sunday: no day of January
        {2020, 5, QDate(2020, 4, 26)}, // 31 days from a Friday: all six weeks needed
        {2101, 6, QDate(2101, 5, 29)},
        {1, 1, QDate(1, 1, 1).addDays(-(QDate(1, 1, 1).dayOfWeek() % 7))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        EXPECT_EQ(FirstShownDay(c.year, c.month), c.firstShown);
        const LunarMonthLayout layout = LayOutLunarMonth(QDate(c.year, c.month, 1), QDate());
        EXPECT_EQ(layout.cells.front().date, c.firstShown);
        EXPECT_EQ(layout.cells.front().date.dayOfWeek(), 7);
        for (size_t i = 1; i < layout.cells.size(); ++i)
            EXPECT_EQ(layout.cells[i - 1].date.addDays(1), layout.cells[i].date);
        const int inMonth = static_cast<int>(
            std::count_if(layout.cells.begin(), layout.cells.end(),
                          [](const LunarDayCell& cell) { return cell.inShownMonth; }));
        EXPECT_EQ(inMonth, QDate(c.year, c.month, 1).daysInMonth());
    }
    EXPECT_TRUE(LayOutLunarMonth(QDate(), QDate()).gregorianHeading.isEmpty());
}

} // namespace
