#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Turns the list of lunar months (data/lunar-months-1900-2100.tsv) into the C++ source
// of the compact table that common/core/lunar_table.cpp holds.

// One line of the month list: the Gregorian day the month begins, its lunar year,
// its number, whether it is a leap month and how many days it has.
struct LunarMonthRow {
    QDate start;
    int year;
    int month;
    bool leap;
    int days;
};

// The months of the tab-separated list, whose first line names the columns
// gregorian_start, lunar_year, month, leap, days. nullopt and *error on a line that
// does not read.
std::optional<QList<LunarMonthRow>> ParseLunarMonths(const QByteArray& tsv, QString* error);

// The source of lunar_table.cpp for these months. nullopt and *error when the months
// do not follow one another without gap in calendar order (one leap month at most a
// year, right after the month it repeats; 29 or 30 days each).
std::optional<QByteArray> MakeLunarTableSource(const QList<LunarMonthRow>& months, QString* error);

// Both steps for a file.
std::optional<QByteArray> MakeLunarTableSourceFromFile(const QString& tsvPath, QString* error);
