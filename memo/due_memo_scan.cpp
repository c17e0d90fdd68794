#include "due_memo_scan.h"

#include "memo_dates.h"
#include "memo_record.h"
#include "record_file.h"
#include "values.h"

ScanMoment ScanMoment::Of(const QDateTime& now)
{
    const QTime time = now.time();
    return {now.date(), time.hour(), time.minute(), time.second()};
}

namespace {

bool TimeMatches(const RecordFile& memos, const ScanMoment& moment)
{
    return NearlyEqual(ToNumber(memos.ReadText(MemoField::kHour)), moment.hour)
        && NearlyEqual(ToNumber(memos.ReadText(MemoField::kMinute)), moment.minute);
}

// The minute a moment falls in, counted on one scale across days.
qint64 MinuteKey(const ScanMoment& moment)
{
    return moment.date.toJulianDay() * 24 * 60 + moment.hour * 60 + moment.minute;
}

} // namespace

bool IsMemoDueInMinute(const RecordFile& memos, const ScanMoment& moment)
{
    const QDateTime date = ToDateTime(memos.ReadField(MemoField::kDate));
    if (date.isValid() && date.date() == moment.date && TimeMatches(memos, moment))
        return true;
    return memos.ReadFlag(MemoField::kEveryDay) && TimeMatches(memos, moment);
}

DueMemoScan::DueMemoScan(RecordFile& memos)
    : memos_(memos)
{
}

int DueMemoScan::CheckDueMemos(const QDateTime& now, const ShowMemo& show)
{
    // A tick that comes while a reminder of this scan is open would show that memo again
    // and move the waiting scan's record.
    if (scanning_)
        return 0;
    scanning_ = true;

    const ScanMoment moment = ScanMoment::Of(now);
    const qint64 minute = MinuteKey(moment);
    if (minute != shownMinute_) {
        shownMinute_ = minute;
        shownInMinute_.clear();
    }

    int shown = 0;
    // Records added while the scan runs are left to later scans.
    const int noted = memos_.RecordCount();
    bool present = noted > 0 && memos_.GoFirst();
    for (int tested = 0; present && tested < noted; ++tested) {
        const int number = memos_.CurrentRecordNumber();
        if (number == 0)
            break;
        if (shownInMinute_.contains(number) || !IsMemoDueInMinute(memos_, moment)) {
            present = memos_.Skip();
            continue;
        }
        firedMemoRecord_ = number;
        shownInMinute_.insert(number);
        ++shown;
        if (show)
            show(number);
        present = goPast(number);
    }

    scanning_ = false;
    return shown;
}

bool DueMemoScan::goPast(int number)
{
    if (memos_.GoTo(number))
        return memos_.Skip();
    // The fired memo is gone: the next one is the first with a higher number.
    bool present = memos_.GoFirst();
    while (present && memos_.CurrentRecordNumber() <= number)
        present = memos_.Skip();
    return present;
}
