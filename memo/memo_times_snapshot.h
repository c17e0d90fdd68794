#pragma once

#include <QDate>
#include <QList>

class RecordFile;

// What the due rule needs of one memo, converted once when the memo is read: the day of
// 记事日期 (invalid when the text names none), 每一天, and 记事时 and 记事分 as numbers.
struct MemoTimes {
    int record = 0;
    QDate date;
    bool everyDay = false;
    double hour = 0;
    double minute = 0;
};

// The times of every memo in file order, read in one query and read again only when the
// file changed: by another program's commit (the file's data version) or by a write of
// this program's own handle (its change count). A look that finds nothing new costs one
// query and reads no record.
class MemoTimesSnapshot {
public:
    explicit MemoTimesSnapshot(const RecordFile& memos);

    // Reads the memos again if the file changed since the last look; true when it did.
    bool refresh();
    const QList<MemoTimes>& memos() const { return memos_; }
    // The index of the first memo whose record number is above `record`; memos().size()
    // when there is none.
    qsizetype firstAfter(int record) const;

    // How many times the records have been read.
    qint64 recordReads() const { return recordReads_; }

private:
    void load();

    const RecordFile& file_;
    QList<MemoTimes> memos_;
    qint64 version_ = -1;
    qint64 changes_ = -1;
    qint64 recordReads_ = 0;
};
