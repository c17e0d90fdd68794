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

bool IsMemoDueInMinute(const MemoTimes& memo, const ScanMoment& moment)
{
    const auto timeMatches = [&] {
        return NearlyEqual(memo.hour, moment.hour) && NearlyEqual(memo.minute, moment.minute);
    };
    if (memo.date.isValid() && memo.date == moment.date && timeMatches())
        return true;
    return memo.everyDay && timeMatches();
}

DueMemoScan::DueMemoScan(RecordFile& memos)
    : memos_(memos)
    , snapshot_(memos)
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
    snapshot_.refresh();
    // Records added while the scan runs are left to later scans.
    const qsizetype noted = snapshot_.memos().size();
    qsizetype at = 0;
    for (qsizetype tested = 0; at < snapshot_.memos().size() && tested < noted; ++tested) {
        const MemoTimes& memo = snapshot_.memos()[at];
        const int number = memo.record;
        if (shownInMinute_.contains(number) || !IsMemoDueInMinute(memo, moment)) {
            ++at;
            continue;
        }
        firedMemoRecord_ = number;
        shownInMinute_.insert(number);
        ++shown;
        // The reminder finds the memo by its number, as the current record.
        memos_.GoTo(number);
        if (show)
            show(number);
        // The reminder may have changed or removed memos, and other programs may have
        // written meanwhile: the scan goes on after the fired memo in the file as it is now.
        snapshot_.refresh();
        at = snapshot_.firstAfter(number);
    }

    scanning_ = false;
    return shown;
}
