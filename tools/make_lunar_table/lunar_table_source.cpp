/*
 * Turns a tab-separated list of lunar months into C++ source for a table with one row per lunar
 * year. The text is first parsed into month rows. The generator then checks the order of the whole
 * list before it groups neighbouring rows by year, because the grouping trusts that order.
 * Failures come back as nullopt, with the reason passed through the caller's error string.
 */
#include "lunar_table_source.h"

#include <QFile>

#include <cstdint>
#include <limits>

namespace {

// Twelve numbered months and one leap month. Thirteen month bits also fit the four hex digits of a
// year row.
constexpr int kMaxMonthsInYear = 13;

// Returns false so that a check can report and leave in one statement; a null error drops the
// message.
bool Fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// Blanks around the number are accepted, while an empty field or trailing text fails and leaves 0
// in *value.
bool ReadInt(const QByteArray& field, int* value)
{
    bool ok = false;
    *value = field.trimmed().toInt(&ok);
    return ok;
}

QString Describe(const LunarMonthRow& month)
{
    return QStringLiteral("%1 (lunar %2 month %3%4)")
        .arg(month.start.toString(Qt::ISODate))
        .arg(month.year)
        .arg(month.month)
        .arg(month.leap ? QStringLiteral(" leap") : QString());
}

// Whether `next` is the month that comes after `month` in the lunar calendar, given
// whether `month`'s year has had its leap month already.
bool FollowsInOrder(const LunarMonthRow& month, const LunarMonthRow& next, bool yearHadLeap)
{
    // A leap month repeats the number before it: month 4 may be followed by leap 4, but not by a
    // second leap month in that year.
    if (next.leap)
        return !month.leap && !yearHadLeap && next.year == month.year && next.month == month.month;
    // Reached for a leap month 12 too, so either kind of twelfth month leads to month 1 of the
    // next year.
    if (month.month == 12)
        return next.year == month.year + 1 && next.month == 1;
    return next.year == month.year && next.month == month.month + 1;
}

// Compares each month with its successor. A month's own values are checked first, so the year is
// within 16 bits before the order check adds 1 to it.
bool CheckMonths(const QList<LunarMonthRow>& months, QString* error)
{
    if (months.isEmpty())
        return Fail(error, QStringLiteral("the month list is empty"));
    // There is no earlier month to compare it with, and yearHadLeap starts out false, so a leap
    // month here would go uncounted.
    if (months.first().leap)
        return Fail(error, QStringLiteral("the list starts with a leap month"));
    bool yearHadLeap = false;
    for (qsizetype i = 0; i < months.size(); ++i) {
        const LunarMonthRow& month = months[i];
        if (month.month < 1 || month.month > 12 || (month.days != 29 && month.days != 30)
            || month.year < std::numeric_limits<std::int16_t>::min()
            || month.year > std::numeric_limits<std::int16_t>::max())
            return Fail(error,
                        QStringLiteral("impossible month %1 with %2 days")
                            .arg(Describe(month))
                            .arg(month.days));
        if (i + 1 == months.size())
            break;
        const LunarMonthRow& next = months[i + 1];
        // The length must reach exactly to the next start: 29 days from 1 March require a month
        // starting on 30 March.
        if (month.start.addDays(month.days) != next.start)
            return Fail(error,
                        QStringLiteral("%1 does not begin the day after %2 ends")
                            .arg(Describe(next), Describe(month)));
        if (!FollowsInOrder(month, next, yearHadLeap))
            return Fail(error,
                        QStringLiteral("%1 cannot follow %2").arg(Describe(next), Describe(month)));
        // Once set, the flag lasts until the next month belongs to another year, which clears it.
        yearHadLeap = next.year == month.year && (yearHadLeap || next.leap);
    }
    return true;
}

// Formats one table row. A list that starts at month 11 gives a first row with first month 11 and
// a count of 2, so a row need not begin at month 1.
QByteArray YearRowSource(const LunarMonthRow& first, qint64 firstDay, int monthCount, int leapMonth,
                         unsigned longMonths)
{
    return QStringLiteral("    {%1, %2, %3, %4, %5, 0x%6},\n")
        .arg(first.year)
        .arg(firstDay)
        .arg(first.month)
        .arg(monthCount)
        .arg(leapMonth)
        .arg(longMonths, 4, 16, QLatin1Char('0'))
        .toLatin1();
}

} // namespace

std::optional<QList<LunarMonthRow>> ParseLunarMonths(const QByteArray& tsv, QString* error)
{
    QList<QByteArray> lines = tsv.split('\n');
    if (lines.isEmpty()
        || !lines.first().trimmed().startsWith("gregorian_start\tlunar_year\tmonth\tleap\tdays")) {
        Fail(error, QStringLiteral("line 1: not the header of a lunar month list"));
        return std::nullopt;
    }
    QList<LunarMonthRow> months;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Trimming removes the "\r" of a Windows line end and makes the piece after the final
        // newline empty, so it is skipped.
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        LunarMonthRow month{};
        int leap = 0;
        month.start = QDate::fromString(QString::fromLatin1(fields.value(0)), Qt::ISODate);
        // The field count is tested first, which keeps the indexes 1 to 4 in range for the tests
        // after it.
        if (fields.size() != 5 || !month.start.isValid() || !ReadInt(fields[1], &month.year)
            || !ReadInt(fields[2], &month.month) || !ReadInt(fields[3], &leap)
            || (leap != 0 && leap != 1) || !ReadInt(fields[4], &month.days)) {
            Fail(error,
                 QStringLiteral("line %1: cannot read \"%2\"")
                     .arg(i + 1)
                     .arg(QString::fromLatin1(line)));
            return std::nullopt;
        }
        month.leap = leap == 1;
        months.append(month);
    }
    return months;
}

std::optional<QByteArray> MakeLunarTableSource(const QList<LunarMonthRow>& months, QString* error)
{
    if (!CheckMonths(months, error))
        return std::nullopt;

    const QDate tableStart = months.first().start;
    QByteArray rows;
    int yearCount = 0;
    // The inner loop advances i. Its first pass always matches the year of `first`, so each round
    // consumes at least one month.
    for (qsizetype i = 0; i < months.size();) {
        const LunarMonthRow& first = months[i];
        int monthCount = 0;
        int leapMonth = 0;
        unsigned longMonths = 0;
        for (; i < months.size() && months[i].year == first.year; ++i, ++monthCount) {
            if (monthCount == kMaxMonthsInYear) {
                Fail(error,
                     QStringLiteral("lunar year %1 has more than 13 months").arg(first.year));
                return std::nullopt;
            }
            if (months[i].leap)
                leapMonth = months[i].month;
            // Bits count positions within the row, not month numbers: lengths 30, 29, 30 set bits
            // 0 and 2, giving 0x0005. A leap month takes a bit of its own and shifts the later
            // ones.
            if (months[i].days == 30)
                longMonths |= 1u << monthCount;
        }
        // The first day is an offset from the start of the table, so the first row has 0.
        rows += YearRowSource(first, tableStart.daysTo(first.start), monthCount, leapMonth,
                              longMonths);
        ++yearCount;
    }
    // Adds the last month's length to its offset, so its days count too: months of 30 and 29 days
    // give 59.
    const qint64 dayCount = tableStart.daysTo(months.last().start) + months.last().days;

    QByteArray source;
    source += "// Generated by tools/make_lunar_table from data/lunar-months-1900-2100.tsv; do not "
              "edit.\n"
              "// After a change of the data, regenerate it from the source folder with\n"
              "//   build/tools/make_lunar_table data/lunar-months-1900-2100.tsv "
              "common/core/lunar_table.cpp\n"
              "// (lunar_table_test fails while this file and the data disagree).\n"
              "// clang-format off\n"
              "#include \"lunar_table.h\"\n"
              "\n"
              "#include <array>\n"
              "\n"
              "namespace {\n"
              "\n"
              "// year, first day, first month, months, leap month, 30-day months (bit i: i-th "
              "month)\n";
    // The array size comes from the same loop as the rows, so the two agree.
    source += "constexpr std::array<LunarYearRow, " + QByteArray::number(yearCount)
        + "> kYears = {{\n";
    source += rows;
    source += "}};\n"
              "\n";
    source += "constexpr LunarTable kTable = {" + QByteArray::number(tableStart.year()) + ", "
        + QByteArray::number(tableStart.month()) + ", " + QByteArray::number(tableStart.day())
        + ", " + QByteArray::number(dayCount) + ", kYears};\n";
    source += "\n"
              "} // namespace\n"
              "\n"
              "const LunarTable& LunarConversionTable()\n"
              "{\n"
              "    return kTable;\n"
              "}\n";
    return source;
}

std::optional<QByteArray> MakeLunarTableSourceFromFile(const QString& tsvPath, QString* error)
{
    QFile file(tsvPath);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(error, QStringLiteral("cannot read %1: %2").arg(tsvPath, file.errorString()));
        return std::nullopt;
    }
    const std::optional<QList<LunarMonthRow>> months = ParseLunarMonths(file.readAll(), error);
    if (!months)
        return std::nullopt;
    return MakeLunarTableSource(*months, error);
}
