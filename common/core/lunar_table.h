#pragma once

#include <cstdint>
#include <span>

// The lunar calendar as data: every lunar month from the table's first day on, grouped
// by lunar year. The data is generated (lunar_table.cpp) from the month list in
// data/lunar-months-1900-2100.tsv; lunar_date.h reads it.

struct LunarYearRow {
    std::int16_t year; // the lunar year
    std::int32_t firstDay; // days from the table's first day to the year's first listed month
    std::uint8_t firstMonth; // that month's number: 1, except where the table starts mid-year
    std::uint8_t monthCount; // months listed for the year, a leap month included
    std::uint8_t leapMonth; // the month a leap month repeats, right after it; 0 for none
    std::uint16_t longMonths; // bit i: the year's i-th listed month has 30 days, else 29
};

struct LunarTable {
    int firstYear; // the Gregorian day on which the first listed month begins
    int firstMonth;
    int firstDayOfMonth;
    int dayCount; // days covered from that day on
    std::span<const LunarYearRow> years;
};

const LunarTable& LunarConversionTable();
