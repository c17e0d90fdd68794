#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>

#include "memo_times_snapshot.h"

#include <functional>

class RecordFile;

// The moment a scan takes when it starts and holds for every record it tests, however
// long the reminders it opens stay on the screen.
struct ScanMoment {
    QDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static ScanMoment Of(const QDateTime& now);
};

// Whether the current memo is set for the moment's hour and minute, on the moment's date
// or on every day. Reads 记事日期 first, then 每一天 only when the date does not match,
// then 记事时 and 记事分 as far as they match.
bool IsMemoDueInMinute(const RecordFile& memos, const ScanMoment& moment);
// The same rule on the times of a memo as read before.
bool IsMemoDueInMinute(const MemoTimes& memo, const ScanMoment& moment);

// One pass over the memo file that opens each memo due at the scan moment in turn.
// The memos are tested on a copy of their times, read again only when the file has
// changed: at the start of a scan and after each reminder.
//
// A memo is shown at most once in a minute: (record number, minute) pairs already shown
// are remembered. That replaces "the second is 0": second 0 normally holds two ticks,
// which would show a memo twice, and a scan held up in a reminder past second 0 would
// lose every memo of the following minute.
class DueMemoScan {
public:
    // Opens the reminder for the fired memo and returns when it has closed. The memo
    // file's current record may be anywhere afterwards; the memo may be gone.
    using ShowMemo = std::function<void(int firedRecord)>;

    explicit DueMemoScan(RecordFile& memos);

    // Runs one scan; returns the number of memos shown. A call made while a scan waits
    // in its reminder shows nothing and returns 0 at once.
    int CheckDueMemos(const QDateTime& now, const ShowMemo& show);

    bool isScanning() const { return scanning_; }
    // The record number of the memo a scan found due last, 0 before the first.
    int FiredMemoRecord() const { return firedMemoRecord_; }

    const MemoTimesSnapshot& snapshot() const { return snapshot_; }

private:
    RecordFile& memos_;
    MemoTimesSnapshot snapshot_;
    bool scanning_ = false;
    int firedMemoRecord_ = 0;
    // The minute of the shown pairs (minutes since the epoch) and their record numbers;
    // a scan in a later minute forgets them.
    qint64 shownMinute_ = -1;
    QSet<int> shownInMinute_;
};
