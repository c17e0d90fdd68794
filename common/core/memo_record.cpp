#include "memo_record.h"

#include "store_passwords.h"

QList<FieldDeclaration> MemoFieldDeclarations()
{
    using namespace MemoField;
    return {
        {kNumber, FieldType::Text}, {kDate, FieldType::Text}, {kHour, FieldType::Text},
        {kMinute, FieldType::Text}, {kText, FieldType::Text}, {kEveryDay, FieldType::Flag},
    };
}

QString MemoDatabasePath(const RunDirectory& runDirectory)
{
    return runDirectory.file(u"Data/bwjl.edb");
}

bool OpenMemoDatabase(RecordFile& file, const RunDirectory& runDirectory)
{
    return file.Open(MemoDatabasePath(runDirectory), MemoPassword(runDirectory));
}

QString MemoListLine(const RecordFile& memos)
{
    using namespace MemoField;
    return memos.ReadText(kNumber) + QStringLiteral(" 、") + memos.ReadText(kDate)
        + memos.ReadText(kHour) + u'点' + memos.ReadText(kMinute)
        + QStringLiteral("分有备忘事项提醒。");
}

bool RemoveCurrentMemo(RecordFile& memos)
{
    if (memos.MarkDeleted() && memos.PurgeCurrent())
        return true;
    if (memos.IsMarkedDeleted())
        memos.Undelete();
    return false;
}
