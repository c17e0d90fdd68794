#include "values.h"

#include <QLocale>
#include <QTimeZone>

#include <array>
#include <cmath>
#include <limits>

namespace {

const QDate kDateTimeEpoch(1899, 12, 30);
constexpr double kMillisecondsPerDay = 86400000.0;
// About 2.7 million years either way: far past any date a program shows.
constexpr double kFarthestDay = 1e9;

// The 'g' form writes very large and very small numbers as "1.5e+20" or "1e-05"; texts
// of numbers are plain digits, so the point is moved by the exponent instead.
QString WithoutExponent(const QString& number)
{
    const qsizetype e = number.indexOf(u'e');
    if (e < 0)
        return number;
    const bool negative = number.startsWith(u'-');
    QString digits = number.mid(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.remove(u'.');
    const qsizetype beforePoint = 1 + number.mid(e + 1).toInt();
    QString plain;
    if (beforePoint <= 0)
        plain = QStringLiteral("0.") + QString(-beforePoint, u'0') + digits;
    else if (beforePoint >= digits.size())
        plain = digits + QString(beforePoint - digits.size(), u'0');
    else
        plain = digits.first(beforePoint) + u'.' + digits.sliced(beforePoint);
    return negative ? u'-' + plain : plain;
}

} // namespace

double ToNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

double ToNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        return std::isfinite(number) ? number : 0.0;
    }
    case QMetaType::QString:
        return ToNumber(value.toString());
    default:
        return 0.0;
    }
}

int ToWhole(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double whole = std::trunc(value);
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

QString ToText(int value)
{
    return QString::number(value);
}

QString ToText(double value)
{
    // No decimal text stands for these: like ToNumber, the rules take them as 0.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return QString::number(static_cast<qint64>(value));
    // Fifteen significant digits, all a double holds, so 0.1 + 0.2 reads "0.3".
    const QString fifteen = WithoutExponent(QString::number(value, 'g', 15));
    if (std::isfinite(fifteen.toDouble()))
        return fifteen;
    // Next to the largest double, rounding to fifteen digits goes past it (1.797…e308
    // becomes 1.79769313486232e308) and the text would read back as no number; the
    // shortest digits that read back as the value itself do not.
    return WithoutExponent(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

bool NearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-7;
}

QString FlagText(bool flag)
{
    return flag ? QStringLiteral("真") : QStringLiteral("假");
}

bool IsTrueText(const QString& text)
{
    return text == QStringLiteral("真");
}

QString ChineseNumeral(int digit)
{
    static const std::array<QString, 10> numerals
        = {QStringLiteral("零"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
           QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("七"),
           QStringLiteral("八"), QStringLiteral("九")};
    if (digit < 0 || digit > 9)
        return {};
    return numerals[static_cast<std::size_t>(digit)];
}

QString WeekdayText(const QDate& date)
{
    // Qt counts Monday 1 … Sunday 7, and 0 for no date; Sunday reads "星期日", never "星期零".
    if (!date.isValid())
        return {};
    const int dayOfWeek = date.dayOfWeek();
    if (dayOfWeek == 7)
        return QStringLiteral("星期日");
    return QStringLiteral("星期") + ChineseNumeral(dayOfWeek);
}

double ToDateTimeValue(const QDateTime& moment)
{
    const qint64 days = kDateTimeEpoch.daysTo(moment.date());
    const double fraction = moment.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
    // Before the epoch the fraction still counts forward from the (negative) day number.
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

QDateTime FromDateTimeValue(double value)
{
    // A value no date can have (a corrupt field) reads as the epoch; beyond this the whole
    // days would not even fit the integer they are counted in.
    if (!std::isfinite(value) || std::fabs(value) > kFarthestDay)
        value = 0.0;
    const double days = std::trunc(value);
    const double fraction = std::fabs(value - days);
    auto milliseconds = static_cast<qint64>(std::llround(fraction * kMillisecondsPerDay));
    qint64 wholeDays = static_cast<qint64>(days);
    if (milliseconds >= static_cast<qint64>(kMillisecondsPerDay)) {
        milliseconds = 0;
        wholeDays += days >= 0 ? 1 : -1;
    }
    const QDate date = kDateTimeEpoch.addDays(wholeDays);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds)));
}
