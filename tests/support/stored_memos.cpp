#include "stored_memos.h"

#include "memo_record.h"

#include <QStringList>

QHash<QString, QString> StoredMemosByNumber(const RecordFile& memos)
{
    using namespace MemoField;
    QHash<QString, QString> found;
    for (const StoredRecord& record :
         memos.ReadAllRecords({kNumber, kDate, kHour, kMinute, kEveryDay, kText})) {
        const QList<QVariant>& value = record.values;
        found.insert(StoredText(value[0]),
                     QStringList{StoredText(value[0]), StoredText(value[1]), StoredText(value[2]),
                                 StoredText(value[3]),
                                 StoredFlag(value[4]) ? QStringLiteral("真") : QStringLiteral("假"),
                                 StoredText(value[5])}
                         .join(u'|'));
    }
    return found;
}
