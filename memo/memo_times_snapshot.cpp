#include "memo_times_snapshot.h"

#include "memo_dates.h"
#include "memo_record.h"
#include "record_file.h"
#include "values.h"

#include <QHash>

namespace {

// The fields in the order of the values ReadAllRecords gives back.
enum Column {
    kDateColumn,
    kEveryDayColumn,
    kHourColumn,
    kMinuteColumn
};

const QStringList& TimeFields()
{
    static const QStringList fields
        = {MemoField::kDate, MemoField::kEveryDay, MemoField::kHour, MemoField::kMinute};
    return fields;
}

QDate DayOf(const QVariant& storedDate)
{
    const QDateTime date = ToDateTime(storedDate);
    return date.isValid() ? date.date() : QDate();
}

// The stored values as the due rule reads them from the file: the date by ToDateTime,
// the flag and the texts as ReadFlag and ReadText give them. Most memos share a few date
// texts, so each text is read as a date once per load.
MemoTimes ToMemoTimes(const StoredRecord& record, QHash<QString, QDate>& days)
{
    const QVariant& stored = record.values[kDateColumn];
    QDate day;
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        auto known = days.constFind(text);
        if (known == days.cend())
            known = days.insert(text, DayOf(stored));
        day = *known;
    } else {
        day = DayOf(stored);
    }
    return {record.number, day, StoredFlag(record.values[kEveryDayColumn]),
            MinuteOfDay(ToNumber(StoredText(record.values[kHourColumn])),
                        ToNumber(StoredText(record.values[kMinuteColumn])))};
}

} // namespace

MemoTimesSnapshot::MemoTimesSnapshot(const RecordFile& memos)
    : file_(memos)
{
}

bool MemoTimesSnapshot::refresh()
{
    if (file_.DataVersion() == version_ && file_.changeCount() == changes_ && version_ != -1)
        return false;
    load();
    return true;
}

void MemoTimesSnapshot::load()
{
    // The version is taken before the read: a commit that lands between the two is read
    // again at the next look, never missed.
    version_ = file_.DataVersion();
    changes_ = file_.changeCount();
    const QList<StoredRecord> records = file_.ReadAllRecords(TimeFields());
    ++recordReads_;
    memos_.clear();
    memos_.reserve(records.size());
    QHash<QString, QDate> days;
    for (const StoredRecord& record : records)
        memos_.append(ToMemoTimes(record, days));
    // A failed read is tried again at the next look.
    if (records.isEmpty() && !file_.lastError().isEmpty())
        version_ = -1;
}
