#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The date forms of a memo: the text stored in 记事日期 and the date-time values the
// date checks compare (days since 1899-12-30, the time of day in the fraction).

// Year + "年" + month + "月" + day + "日", unpadded, of the date alone (its time of day
// plays no part): 2008-01-12 gives "2008年1月12日". An every-day memo gives "每一天".
QString MemoDateText(const QDateTime& date, bool everyDay);

// Reads a MemoDateText back as that day at 00:00. Any other text ("每一天" among them)
// gives a valid date-time too, the day of date-time value 0, so a reader never fails.
QDateTime ToDateTime(const QString& memoDateText);
// A stored 记事日期 of whatever type: a text as above, a number as a date-time value,
// a date-time as it is.
QDateTime ToDateTime(const QVariant& storedDate);

// The value held within -657434 … 2958465, the years 100 to 9999.
double ClampDate(double value);

// Before the epoch the fraction counts forward from a negative day number; this form
// grows with time all the way through: x when x >= 0, otherwise 2·trunc(x) − x.
double LinearDayValue(double value);
