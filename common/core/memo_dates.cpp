#include "memo_dates.h"

#include "values.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFirstDay = -657434.0; // 0100-01-01
constexpr double kLastDay = 2958465.0; // 9999-12-31

const QString kEveryDayText = QStringLiteral("每一天");

QDateTime NoDate()
{
    return FromDateTimeValue(0.0);
}

} // namespace

QString MemoDateText(const QDateTime& date, bool everyDay)
{
    if (everyDay)
        return kEveryDayText;
    const QDate day = date.date();
    return ToText(day.year()) + u'年' + ToText(day.month()) + u'月' + ToText(day.day()) + u'日';
}

QDateTime ToDateTime(const QString& memoDateText)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,4})年(\\d{1,2})月(\\d{1,2})日\\s*$"));
    const QRegularExpressionMatch match = form.match(memoDateText);
    if (!match.hasMatch())
        return NoDate();
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(),
                    match.captured(3).toInt());
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : NoDate();
}

QDateTime ToDateTime(const QVariant& storedDate)
{
    switch (storedDate.typeId()) {
    case QMetaType::QString:
        return ToDateTime(storedDate.toString());
    case QMetaType::QDateTime: {
        const QDateTime moment = storedDate.toDateTime();
        return moment.isValid() ? moment : NoDate();
    }
    case QMetaType::QByteArray:
        return NoDate();
    default:
        return FromDateTimeValue(ToNumber(storedDate));
    }
}

double ClampDate(double value)
{
    return std::clamp(value, kFirstDay, kLastDay);
}

double LinearDayValue(double value)
{
    return value >= 0.0 ? value : 2.0 * std::trunc(value) - value;
}
