#pragma once

#include "memo_due_minutes.h"

#include <QList>

class RecordFile;

// The times of every memo in file order, read in one query and read again only when the
// file changed: by another program's commit (the file's data version) or by a write of
// this program's own handle (its change count). A look that finds nothing new costs one
// query and reads no record.
class MemoTimesSnapshot {
public:
    explicit MemoTimesSnapshot(const RecordFile& memos);

    // Reads the memos again if the file changed since the last look; true when it did.
    bool refresh();
    // In file order, which is the order of their record numbers.
    const QList<MemoTimes>& memos() const { return memos_; }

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
