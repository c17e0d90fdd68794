#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include "memo_times_snapshot.h"

#include <functional>
#include <optional>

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

// One pass over the memo file that opens each due memo in turn. The memos are tested on
// a copy of their times, read again only when the file has changed: at the start of a
// scan and after each reminder.
//
// A scan covers every minute from the one after the last minute scanned up to the
// current one, so no memo is lost while a reminder stays open, the program is held up
// or the machine sleeps: the memos due in them are shown in the order of their due
// minute, then in file order, each once however many of its minutes passed (an every-day
// memo missed on several days). The first scan covers the current minute alone, and so
// does a scan after the clock was set back. A memo is never shown again for a minute at
// or before one it was already shown for: that replaces "the second is 0", whose minute
// normally holds two ticks, and keeps a minute that comes round again after the clock was
// set back from showing it twice.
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
    struct Due {
        qint64 minute = 0;
        qint64 lastMinute = 0;
        int record = 0;
    };
    // The memo to show next in the span: the earliest due minute, then file order. Memos
    // above `lastNoted` came in while the scan ran, and the fired ones were shown.
    std::optional<Due> nextDue(const MinuteSpan& span, int lastNoted, const QSet<int>& fired) const;
    // Forgets the memos that are gone from the file.
    void forgetRemovedMemos();

    RecordFile& memos_;
    MemoTimesSnapshot snapshot_;
    bool scanning_ = false;
    int firedMemoRecord_ = 0;
    std::optional<qint64> lastScannedMinute_;
    // For each memo shown, the last minute it was shown for.
    QHash<int, qint64> shownUpTo_;
};
