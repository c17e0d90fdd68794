#pragma once

#include <QString>

// What reliability_writer writes, for the tests that look for it afterwards.

// The day of every memo it adds: long gone, so no memo of the writer is ever due.
inline const QString kWriterMemoDate = QStringLiteral("2001年1月1日");
inline const QString kWriterMemoHour = QStringLiteral("9");
inline const QString kWriterMemoMinute = QStringLiteral("5");

// The fields of an added memo but its text, joined by "|" as the tests read them back.
inline QString WriterMemoFields(const QString& number)
{
    return QStringLiteral("%1|%2|%3|%4|假")
        .arg(number, kWriterMemoDate, kWriterMemoHour, kWriterMemoMinute);
}

// The text of the memo and the ringtone setting of the killed writer's write `number`.
inline QString KilledWriterMemoText(const QString& number)
{
    return QStringLiteral("第%1条，写完").arg(number);
}
inline QString KilledWriterRingtone(const QString& number)
{
    return QStringLiteral("/music/第%1首.wav").arg(number);
}
