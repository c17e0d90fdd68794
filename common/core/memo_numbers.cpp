#include "memo_numbers.h"

#include "memo_record.h"
#include "values.h"

namespace {

bool IsNumberInUse(RecordFile& memos, double number)
{
    memos.GoFirst();
    return memos.FindRecord([number](const RecordFile& memo) {
        return NearlyEqual(ToNumber(memo.ReadField(MemoField::kNumber)), number);
    });
}

} // namespace

bool FindMemoByNumber(RecordFile& memos, const QString& number)
{
    return IsNumberInUse(memos, ToNumber(number));
}

QString NextMemoNumber(RecordFile& memos)
{
    // n records name at most n of the candidates 1 … n + 1, so the search always ends on
    // a free one, and then without a current record.
    const int last = memos.RecordCount() + 1;
    int candidate = 1;
    while (IsNumberInUse(memos, candidate) && candidate < last)
        ++candidate;
    return u'0' + ToText(candidate);
}

bool IsMemoNumberTaken(RecordFile& memos, const QString& number)
{
    memos.GoFirst();
    return memos.FindRecord(
        [&number](const RecordFile& memo) { return memo.ReadText(MemoField::kNumber) == number; });
}
