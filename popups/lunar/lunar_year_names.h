#pragma once

#include "lunar_date.h"

#include <QString>

// The names the lunar calendar gives a lunar year, month and date.

// The year's stem and branch, "甲子" for 1984, "戊子" for 2008: the cycle of sixty
// runs on in both directions.
QString GanzhiYearName(int lunarYear);

// The animal of the year's branch: "鼠" for a 子 year … "猪" for a 亥 year.
QString ZodiacAnimal(int lunarYear);

// The month as a calendar writes it on its first day: "正月", "十一月", "腊月", and a
// leap month with "闰" before the month it repeats, "闰四月".
QString LunarMonthLabel(const LunarDate& date);

// The whole lunar date: "农历戊子年正月初一", "农历庚子年闰四月初一".
QString FullLunarDateText(const LunarDate& date);
