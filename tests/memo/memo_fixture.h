#pragma once

// Memos written into a temporary run directory's memo file, as the settings program
// stores them.
#include "memo_dates.h"
#include "memo_record.h"
#include "record_file.h"

#include <QDateTime>
#include <QString>

struct MemoRow {
    QString date; // a MemoDateText, or "每一天"
    QString hour;
    QString minute;
    QString text = QStringLiteral("开会");
    bool everyDay = false;
    QString number = QStringLiteral("01");
};

// Appends the memo and returns its record number (0 on failure).
inline int AddMemo(RecordFile& memos, const MemoRow& row)
{
    if (!memos.AppendRecord())
        return 0;
    memos.WriteField(MemoField::kNumber, row.number);
    memos.WriteField(MemoField::kDate, row.date);
    memos.WriteField(MemoField::kHour, row.hour);
    memos.WriteField(MemoField::kMinute, row.minute);
    memos.WriteField(MemoField::kText, row.text);
    memos.WriteField(MemoField::kEveryDay, row.everyDay);
    return memos.CurrentRecordNumber();
}

inline QString DateText(int year, int month, int day)
{
    return MemoDateText(QDateTime(QDate(year, month, day), QTime(0, 0)), false);
}

inline QDateTime At(int year, int month, int day, int hour, int minute, int second,
                    int milliseconds = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, milliseconds));
}
