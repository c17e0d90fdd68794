// Dates and their texts: every date-time value (from a double's 64 raw bits) gives a
// valid moment that is written and read back as the same moment; a memo's date text
// reads back as its day; any text or stored value reads as a valid date-time; and every
// day number, however far out, converts to a lunar date or to none without a crash,
// lunar days following each other as the calendar does. The input is the double's
// bits, a day number, then a text.

#include "fuzz_support.h"
#include "lunar_date.h"
#include "memo_dates.h"
#include "values.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

#include <cmath>
#include <cstdint>

namespace {

QByteArray Shown(const QDateTime& moment)
{
    return moment.toString(Qt::ISODateWithMs).toUtf8();
}

void CheckDateTimeValue(double value)
{
    const QDateTime moment = FromDateTimeValue(value);
    FUZZ_CHECK(moment.isValid(), "FromDateTimeValue(%.17g) is no moment", value);
    const double back = ToDateTimeValue(moment);
    FUZZ_CHECK(std::isfinite(back), "FromDateTimeValue(%.17g) = %s gives %.17g", value,
               Shown(moment).constData(), back);
    const QDateTime again = FromDateTimeValue(back);
    FUZZ_CHECK(again == moment, "FromDateTimeValue(%.17g) = %s, its value %.17g gives %s", value,
               Shown(moment).constData(), back, Shown(again).constData());
    FUZZ_CHECK(!WeekdayText(moment.date()).isEmpty(), "no weekday for %s",
               Shown(moment).constData());

    // Within the years a memo may have, its date text reads back as its day.
    const double clamped = ClampDate(value);
    if (!std::isfinite(value) || clamped != value)
        return;
    const QDateTime day(moment.date(), QTime(0, 0));
    const QString text = MemoDateText(moment, false);
    const QDateTime read = ToDateTime(text);
    FUZZ_CHECK(read == day, "MemoDateText of %s is %s, which reads as %s",
               Shown(moment).constData(), Shown(text).constData(), Shown(read).constData());
    FUZZ_CHECK(ToDateTime(QVariant(text)) == day, "the stored text %s", Shown(text).constData());
    // Counted linearly, the value is the days and the fraction of a day since the epoch.
    const double linear = LinearDayValue(back);
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(moment.date()))
        + moment.time().msecsSinceStartOfDay() / 86400000.0;
    FUZZ_CHECK(std::fabs(linear - days) <= 1e-9,
               "%.17g as %s counts %.17g days linearly, not %.17g", value,
               Shown(moment).constData(), linear, days);
}

void CheckLunar(qint64 julianDay)
{
    const QDate date = QDate::fromJulianDay(julianDay);
    const std::optional<LunarDate> lunar = GregorianToLunar(date);
    const QString line = LunarDateLine(date);
    if (!lunar) {
        FUZZ_CHECK(line.isEmpty(), "day %lld has no lunar date but the line %s",
                   static_cast<long long>(julianDay), Shown(line).constData());
        return;
    }
    FUZZ_CHECK(lunar->month >= 1 && lunar->month <= 12 && lunar->day >= 1 && lunar->day <= 30,
               "day %lld is lunar %d-%d-%d", static_cast<long long>(julianDay), lunar->year,
               lunar->month, lunar->day);
    FUZZ_CHECK(!line.isEmpty() && line == LunarDateText(*lunar)
                   && !LunarMonthName(lunar->month).isEmpty()
                   && !LunarDayName(lunar->day).isEmpty(),
               "day %lld: the line %s", static_cast<long long>(julianDay), Shown(line).constData());

    // The next day is the next day of the month, or the first of a new month.
    const std::optional<LunarDate> next = GregorianToLunar(date.addDays(1));
    if (!next)
        return;
    const bool sameMonth = next->year == lunar->year && next->month == lunar->month
        && next->leap == lunar->leap && next->day == lunar->day + 1;
    FUZZ_CHECK(sameMonth || (next->day == 1 && lunar->day >= 29),
               "day %lld is lunar %d-%d-%d%s, the next %d-%d-%d%s",
               static_cast<long long>(julianDay), lunar->year, lunar->month, lunar->day,
               lunar->leap ? " leap" : "", next->year, next->month, next->day,
               next->leap ? " leap" : "");
}

void CheckDateText(const QString& text)
{
    const QDateTime read = ToDateTime(text);
    FUZZ_CHECK(read.isValid(), "ToDateTime(%s) is no moment", Shown(text).constData());
    if (read != FromDateTimeValue(0.0)) {
        const QString written = MemoDateText(read, false);
        FUZZ_CHECK(ToDateTime(written) == read, "%s reads as %s, written %s",
                   Shown(text).constData(), Shown(read).constData(), Shown(written).constData());
    }
    FUZZ_CHECK(ToDateTime(QVariant(text)) == read, "the stored text %s", Shown(text).constData());
    FUZZ_CHECK(ToDateTime(QVariant(ToNumber(text))).isValid(), "the stored number of %s",
               Shown(text).constData());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    CheckDateTimeValue(AnyDouble(input));
    // Mostly days near the table, sometimes any day a QDate can hold or none.
    const qint64 julianDay = input.ConsumeBool()
        ? input.ConsumeIntegralInRange<qint64>(2415021 - 1000, 2488070 + 1000)
        : input.ConsumeIntegral<qint64>();
    CheckLunar(julianDay);
    CheckDateText(QString::fromStdString(input.ConsumeRemainingBytesAsString()));
    return 0;
}
