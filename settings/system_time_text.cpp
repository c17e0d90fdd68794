#include "system_time_text.h"

#include "values.h"

QString SystemTimeText(const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    return ToText(date.year()) + u'年' + ToText(date.month()) + u'月' + ToText(date.day())
        + QStringLiteral("日  ") + ToText(time.hour()) + u':' + ToText(time.minute()) + u':'
        + ToText(time.second());
}
