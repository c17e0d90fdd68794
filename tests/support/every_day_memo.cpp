#include "every_day_memo.h"

#include "memo_dates.h"
#include "memo_numbers.h"
#include "memo_record.h"
#include "record_file.h"

bool AddEveryDayMemo(const RunDirectory& run, const QDateTime& due, const QString& text)
{
    RecordFile memos;
    if (!OpenMemoDatabase(memos, run))
        return false;
    const QString number = NextMemoNumber(memos);
    return memos.AppendRecord() && memos.WriteField(MemoField::kNumber, number)
        && memos.WriteField(MemoField::kDate, MemoDateText(due, true))
        && memos.WriteField(MemoField::kHour, QString::number(due.time().hour()))
        && memos.WriteField(MemoField::kMinute, QString::number(due.time().minute()))
        && memos.WriteField(MemoField::kText, text) && memos.WriteField(MemoField::kEveryDay, true);
}
