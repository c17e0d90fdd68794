#include "memo_checks.h"

#include "memo_dates.h"
#include "memo_record.h"
#include "values.h"

#include <array>
#include <cstddef>

namespace {

constexpr double kTolerance = 1e-7;

bool NumberOrTimeMissing(const MemoCheckInput& in)
{
    return in.number.isEmpty() || in.numberTaken || in.hour.isEmpty()
        || in.hour == QStringLiteral("时") || in.minute.isEmpty()
        || in.minute == QStringLiteral("分");
}

bool OutOfRange(const QString& text, double highest)
{
    const double value = ToNumber(text);
    return value < -kTolerance || value - highest > kTolerance;
}

bool HourOutOfRange(const MemoCheckInput& in)
{
    return OutOfRange(in.hour, 23);
}

bool MinuteOutOfRange(const MemoCheckInput& in)
{
    return OutOfRange(in.minute, 59);
}

double DayOf(const QDateTime& moment)
{
    return ToDateTimeValue(QDateTime(moment.date(), QTime(0, 0)));
}

bool DateBeforeToday(const MemoCheckInput& in)
{
    return !in.everyDay
        && LinearDayValue(ClampDate(ToDateTimeValue(in.date)))
        < LinearDayValue(ClampDate(DayOf(in.now)));
}

// On today's date a memo for a moment already past is refused: by its hour, and within
// the current hour by its minute, since a memo for 10:05 entered at 10:30 would be stored
// and never shown. The current minute itself passes.
bool TimePastToday(const MemoCheckInput& in)
{
    if (in.everyDay || ClampDate(DayOf(in.date)) != ClampDate(DayOf(in.now)))
        return false;
    const double hours = ToNumber(in.hour) - in.now.time().hour();
    if (hours < -kTolerance)
        return true;
    return NearlyEqual(hours, 0.0) && ToNumber(in.minute) - in.now.time().minute() < -kTolerance;
}

struct MemoCheck {
    bool (*refused)(const MemoCheckInput&);
    const char16_t* message;
    // By MemoEditor; none where that editor does not make the check.
    std::array<std::optional<MessageBoxKind>, 3> kinds;
};

constexpr auto kStop = MessageBoxKind::Stop;
constexpr auto kExclamation = MessageBoxKind::Exclamation;

// In the order the editors run them; the first that refuses decides.
const std::array<MemoCheck, 5> kMemoChecks{{
    {NumberOrTimeMissing,
     u"序号不能为空！或序号重复，或没有设置提醒时间，请重新输入！",
     {kStop, std::nullopt, std::nullopt}},
    {HourOutOfRange, u"[记事时]的时间值超出了范围，请重新输入！", {kStop, kStop, kStop}},
    {MinuteOutOfRange, u"[记事分]的时间值超出了范围，请重新输入！", {kStop, kStop, kStop}},
    {DateBeforeToday,
     u"提醒日期不能小于系统现行日期,请重新输入！",
     {kStop, kExclamation, kExclamation}},
    {TimePastToday, u"你设定的时间已小于现行系统运行时间,请重新输入！", {kStop, kStop, kStop}},
}};

} // namespace

std::optional<MemoCheckFailure> CheckMemo(MemoEditor editor, const MemoCheckInput& input,
                                          MemoCheckSet set)
{
    const auto column = static_cast<std::size_t>(editor);
    const std::size_t first = set == MemoCheckSet::AfterNumber ? 1 : 0;
    const std::size_t end = set == MemoCheckSet::NumberOnly ? 1 : kMemoChecks.size();
    for (std::size_t i = first; i < end; ++i) {
        const MemoCheck& check = kMemoChecks[i];
        const std::optional<MessageBoxKind> kind = check.kinds[column];
        if (kind && check.refused(input))
            return MemoCheckFailure{QString::fromUtf16(check.message), *kind};
    }
    return std::nullopt;
}

bool MemoReadsBack(const RecordFile& memos, const QString& hour, const QString& minute,
                   const QString& text)
{
    const auto readsBack = [&memos](const QString& field, const QString& expected) {
        const QVariant stored = memos.ReadField(field);
        return stored.typeId() == QMetaType::QString && stored.toString() == expected;
    };
    return readsBack(MemoField::kHour, hour) && readsBack(MemoField::kMinute, minute)
        && readsBack(MemoField::kText, text);
}

const MemoMessage& MemoSaveMessage(const RecordFile& memos, const QString& hour,
                                   const QString& minute, const QString& text)
{
    return MemoReadsBack(memos, hour, minute, text) ? kMemoSaved : kMemoNotSaved;
}
