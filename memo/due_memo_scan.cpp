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
    , snapshot_(memos)
{
}

std::optional<DueMemoScan::Due> DueMemoScan::nextDue(const MinuteSpan& span, int lastNoted,
                                                     const QSet<int>& fired) const
{
    std::optional<Due> next;
    for (const MemoTimes& memo : snapshot_.memos()) {
        if (memo.record > lastNoted)
            break;
        if (fired.contains(memo.record))
            continue;
        MinuteSpan open = span;
        if (const auto shown = shownUpTo_.constFind(memo.record); shown != shownUpTo_.cend())
            open.first = std::max(open.first, *shown + 1);
        const auto due = DueMinutesIn(memo, open);
        // File order breaks a tie: the memos come in it.
        if (due && (!next || due->first < next->minute))
            next = Due{due->first, due->last, memo.record};
    }
    return next;
}

void DueMemoScan::forgetRemovedMemos()
{
    QSet<int> present;
    for (const MemoTimes& memo : snapshot_.memos())
        present.insert(memo.record);
    for (auto shown = shownUpTo_.begin(); shown != shownUpTo_.end();)
        shown = present.contains(shown.key()) ? std::next(shown) : shownUpTo_.erase(shown);
}

int DueMemoScan::CheckDueMemos(const QDateTime& now, const ShowMemo& show)
{
    // A tick that comes while a reminder of this scan is open would show that memo again
    // and move the waiting scan's record.
    if (scanning_)
        return 0;
    scanning_ = true;

    const qint64 current = MinuteNumber(now);
    // Behind the last scan, the clock was set back: the scan goes on from the new time.
    const qint64 first
        = lastScannedMinute_ && *lastScannedMinute_ < current ? *lastScannedMinute_ + 1 : current;
    lastScannedMinute_ = current;
    const MinuteSpan span{first, current};

    if (snapshot_.refresh())
        forgetRemovedMemos();
    // Records added while the scan runs are left to later scans.
    const int lastNoted = snapshot_.memos().isEmpty() ? 0 : snapshot_.memos().constLast().record;
    QSet<int> fired;
    while (const auto due = nextDue(span, lastNoted, fired)) {
        firedMemoRecord_ = due->record;
        fired.insert(due->record);
        shownUpTo_.insert(due->record, due->lastMinute);
        // The reminder finds the memo by its number, as the current record.
        memos_.GoTo(due->record);
        if (show)
            show(due->record);
        // The reminder may have changed or removed memos, and other programs may have
        // written meanwhile: the scan goes on with the file as it is now.
        if (snapshot_.refresh())
            forgetRemovedMemos();
    }

    scanning_ = false;
    return static_cast<int>(fired.size());
}
