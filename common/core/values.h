#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The value rules every program shares: how texts become numbers and back, how a
// real becomes whole, how flags are written as text, and the date-time value
// (days since 1899-12-30, the time of day in the fraction).

// A stored or typed value as a number: numbers as they are, a flag as 1 or 0,
// a text by its decimal reading; the empty text and any other text give 0.
double ToNumber(const QVariant& value);
double ToNumber(const QString& text);

// A real made whole by truncation toward zero.
int ToWhole(double value);

// A number as plain decimal text: no leading zeros, no trailing ".0".
QString ToText(double value);
QString ToText(int value);

// Two reals count as equal within 1e-7.
bool NearlyEqual(double a, double b);

// "真" and "假", the stored texts of a flag.
QString FlagText(bool flag);
// True only for "真" itself; every other text, and the empty text, is false.
bool IsTrueText(const QString& text);

// Simplified Chinese numeral of a digit 0..9: "零", "一" … "九".
QString ChineseNumeral(int digit);

// The weekday as shown on the clock: "星期一" … "星期六", and "星期日" for Sunday.
QString WeekdayText(const QDate& date);

// Date-time values: days since 1899-12-30 00:00 as a double.
double ToDateTimeValue(const QDateTime& moment);
QDateTime FromDateTimeValue(double value);
