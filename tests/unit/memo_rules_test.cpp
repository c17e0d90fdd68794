/*
 * Tests the rules a memo goes through: picking its number, turning its date into text and back,
 * refusing bad input, describing it in a list line and confirming that it was stored. Tests about
 * stored records build a MemoFile, which opens a memo file in its own temporary run directory and
 * adds records to it. CheckMemo takes no file: its tests start from PassingMemo, change a few
 * fields and compare the refusal. The current time goes in as kNow, so results do not depend on
 * the system clock. Larger sets of cases sit in tables, and SCOPED_TRACE names the row that
 * failed.
 */
#include "memo_checks.h"
#include "memo_dates.h"
#include "memo_numbers.h"
#include "memo_record.h"
#include "temp_run_directory.h"
#include "values.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace {

using Number = std::initializer_list<const char*>;

// The shipped memo file of a fresh run directory, open, with the given memos.
class MemoFile {
public:
    // Google Test's ASSERT macros return from the function they stand in, in a form a constructor
    // does not allow. A failed open is therefore recorded with EXPECT and the test body still
    // runs.
    MemoFile()
    {
        EXPECT_TRUE(OpenMemoDatabase(memos, run.runDirectory())) << memos.lastError().toStdString();
    }

    // A failing ASSERT leaves add, not the calling test, which goes on with a partly filled
    // record. The added record stays the current one afterwards; the MemoListLine and
    // MemoReadsBack tests count on that.
    void add(const QString& number, const QString& date = QStringLiteral("2008年1月12日"),
             const QString& hour = QStringLiteral("9"),
             const QString& minute = QStringLiteral("05"), bool everyDay = false)
    {
        using namespace MemoField;
        // WriteField works on the current record, so the append has to come first; without it the
        // writes would change the memo added before.
        ASSERT_TRUE(memos.AppendRecord());
        ASSERT_TRUE(memos.WriteField(kNumber, number));
        ASSERT_TRUE(memos.WriteField(kDate, date));
        ASSERT_TRUE(memos.WriteField(kHour, hour));
        ASSERT_TRUE(memos.WriteField(kMinute, minute));
        ASSERT_TRUE(memos.WriteField(kText, QStringLiteral("内容")));
        ASSERT_TRUE(memos.WriteField(kEveryDay, everyDay));
    }

    // Must stay declared before memos: the constructor needs the directory to open the file, and
    // since members are destroyed in reverse order, memos goes away while run still exists.
    TempRunDirectory run;
    RecordFile memos;
};

TEST(NextMemoNumberTest, SmallestFreeNumberAfterALeadingZero)
{
    // The result is the smallest free number with a single "0" put in front, not a number padded
    // to two digits: after 9 comes "010". Stored numbers are read as decimal. Were "010" read as
    // octal 8, the row "after ten" would find ten free and expect "010" instead of "011".
    const struct {
        const char* name;
        Number numbers;
        const char* expected;
    } cases[] = {
        {"empty file", {}, "01"},
        {"a gap fills first", {"01", "02", "04"}, "03"},
        {"after nine, no padding", {"01", "02", "03", "04", "05", "06", "07", "08", "09"}, "010"},
        {"010 holds ten, not one", {"01", "010"}, "02"},
        {"after ten", {"01", "02", "03", "04", "05", "06", "07", "08", "09", "010"}, "011"},
        {"no number names nothing", {"abc"}, "01"},
        {"an empty number names nothing", {"", "01"}, "02"},
        {"order does not matter", {"03", "01", "02"}, "04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new file for each row, so numbers added for one row cannot fill gaps in the next.
        MemoFile file;
        for (const char* number : c.numbers)
            file.add(QString::fromUtf8(number));
        EXPECT_EQ(NextMemoNumber(file.memos), QString::fromUtf8(c.expected));
    }
}

// The search for a free number compares values, not texts: "1" and " 2 " occupy 1 and 2, which
// leaves "03". IsMemoNumberTaken works the other way and compares texts.
TEST(NextMemoNumberTest, ReadsANumberStoredInAnotherForm)
{
    MemoFile file;
    file.add(QStringLiteral("1"));
    file.add(QStringLiteral(" 2 "));
    EXPECT_EQ(NextMemoNumber(file.memos), QStringLiteral("03"));
}

TEST(IsMemoNumberTakenTest, EqualAsTextOnly)
{
    MemoFile file;
    file.add(QStringLiteral("01"));
    file.add(QStringLiteral("03"));
    EXPECT_TRUE(IsMemoNumberTaken(file.memos, QStringLiteral("01")));
    EXPECT_TRUE(IsMemoNumberTaken(file.memos, QStringLiteral("03")));
    EXPECT_FALSE(IsMemoNumberTaken(file.memos, QStringLiteral("1"))) << "same number, other text";
    EXPECT_FALSE(IsMemoNumberTaken(file.memos, QStringLiteral("02")));
}

TEST(MemoDateTextTest, UnpaddedDateOrEveryDay)
{
    // The time of day has no effect on the text. With everyDay set the date is not needed, so even
    // an invalid QDateTime gives the fixed text.
    const struct {
        QDateTime date;
        bool everyDay;
        const char* expected;
    } cases[] = {
        {QDateTime(QDate(2008, 1, 12), QTime(0, 0)), false, "2008年1月12日"},
        {QDateTime(QDate(2008, 11, 2), QTime(0, 0)), false, "2008年11月2日"},
        {QDateTime(QDate(2008, 11, 2), QTime(23, 59, 59)), false, "2008年11月2日"},
        {QDateTime(QDate(100, 1, 1), QTime(0, 0)), false, "100年1月1日"},
        {QDateTime(QDate(2008, 11, 2), QTime(0, 0)), true, "每一天"},
        {QDateTime(), true, "每一天"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(MemoDateText(c.date, c.everyDay), QString::fromUtf8(c.expected));
    }
}

TEST(ToDateTimeTest, ReadsMemoDateTextBackAsThatDay)
{
    // The days include a leap day, a day before day value 0 (1899-12-30) and both ends of the
    // range that ClampDate keeps.
    for (const QDate day : {QDate(2008, 1, 12), QDate(2008, 11, 2), QDate(1899, 12, 29),
                            QDate(2000, 2, 29), QDate(9999, 12, 31), QDate(100, 1, 1)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        // The text carries no time, so 15:45 goes in and midnight of the same day comes out. A
        // second trip, this time through a QVariant, must then change nothing.
        const QDateTime read = ToDateTime(MemoDateText(QDateTime(day, QTime(15, 45)), false));
        EXPECT_EQ(read, QDateTime(day, QTime(0, 0)));
        EXPECT_EQ(ToDateTime(QVariant(MemoDateText(read, false))), read);
    }
}

// Covers the every-day text, impossible days such as 30 February, a missing 日 and years out of
// range. Just validity is checked, so which date comes back is left open here.
TEST(ToDateTimeTest, AnyOtherTextGivesAValidDateTime)
{
    for (const char* text : {"每一天", "", "abc", "2008年2月30日", "2008年13月1日", "年月日",
                             "2008年1月12", "99999年1月1日", "-5年1月1日"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ToDateTime(QString::fromUtf8(text)).isValid());
    }
}

TEST(ToDateTimeTest, StoredValuesOfOtherTypes)
{
    // Noon is half a day, so the day value is 39459.5. A double holds that exactly, which lets the
    // round trip through a number be compared with EXPECT_EQ.
    const QDateTime noon(QDate(2008, 1, 12), QTime(12, 0));
    EXPECT_EQ(ToDateTime(QVariant(ToDateTimeValue(noon))), noon);
    EXPECT_EQ(ToDateTime(QVariant(noon)), noon);
    EXPECT_TRUE(ToDateTime(QVariant()).isValid());
    EXPECT_TRUE(ToDateTime(QVariant(QByteArray("2008年1月12日"))).isValid());
}

TEST(MemoDayValueTest, ClampDateHoldsTheYears100To9999)
{
    // Values inside the range keep their fraction, also below zero. The upper limit is midnight of
    // the last day, so noon on that day, 2958465.5, comes back as 2958465.
    const struct {
        double value;
        double expected;
    } cases[] = {
        {-657435, -657434}, {-657434, -657434}, {-1.25, -1.25},       {0, 0},
        {39459.5, 39459.5}, {2958465, 2958465}, {2958465.5, 2958465}, {1e12, 2958465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ClampDate(c.value), c.expected);
    }
    // Ties the two limits of the table to calendar days, so the clamp and the conversion cannot
    // drift apart unnoticed.
    EXPECT_EQ(ToDateTimeValue(QDateTime(QDate(100, 1, 1), QTime(0, 0))), -657434);
    EXPECT_EQ(ToDateTimeValue(QDateTime(QDate(9999, 12, 31), QTime(0, 0))), 2958465);
}

// Below zero the whole part of a day value counts days backwards while the fraction still counts
// forward from midnight. LinearDayValue adds the fraction to the day instead: -1.75 is day -1 plus
// 0.75, which gives -0.25.
TEST(MemoDayValueTest, LinearDayValueGrowsWithTimeBeforeTheEpoch)
{
    const struct {
        double value;
        double expected;
    } cases[] = {
        {-1.25, -0.75}, // six in the morning of 1899-12-29
        {-1.75, -0.25}, {-1, -1}, {-2.5, -1.5}, {0, 0}, {0.25, 0.25}, {39459.5, 39459.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LinearDayValue(c.value), c.expected);
    }
    // The raw values are -1.25 for 6:00 and -1.75 for 18:00, so comparing them directly would put
    // the evening before the morning. The linear values, -0.75 and -0.25, are in the right order.
    const double six = ToDateTimeValue(QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    const double eighteen = ToDateTimeValue(QDateTime(QDate(1899, 12, 29), QTime(18, 0)));
    EXPECT_LT(LinearDayValue(six), LinearDayValue(eighteen));
}

// The expected results below are worked out from this moment: on this day hour 9 and minute 10:29
// are past, while 10:30 still passes. Changing it means reworking those tables.
const QDateTime kNow(QDate(2008, 1, 12), QTime(10, 30));

// One text stands for a taken number, an empty number and an unset time, so a test that compares
// it cannot tell which of them caused the refusal.
const QString kNumberMessage
    = QStringLiteral("序号不能为空！或序号重复，或没有设置提醒时间，请重新输入！");
const QString kHourMessage = QStringLiteral("[记事时]的时间值超出了范围，请重新输入！");
const QString kMinuteMessage = QStringLiteral("[记事分]的时间值超出了范围，请重新输入！");
const QString kDateMessage = QStringLiteral("提醒日期不能小于系统现行日期,请重新输入！");
// Also the text for a minute already past within the current hour.
const QString kHourPastMessage = QStringLiteral("你设定的时间已小于现行系统运行时间,请重新输入！");

// A memo every check passes, at 10:30 on the day of kNow: tomorrow at 12:00.
MemoCheckInput PassingMemo()
{
    // numberTaken and everyDay keep their defaults, and the tests need both to be false: a taken
    // number would make the add refuse, and everyDay would switch off the date and past-time
    // checks.
    MemoCheckInput in;
    in.number = QStringLiteral("01");
    in.hour = QStringLiteral("12");
    in.minute = QStringLiteral("00");
    in.date = kNow.addDays(1);
    in.now = kNow;
    return in;
}

// Drops the box kind, which can differ between editors for the same refusal, so that one expected
// text serves them all. An empty result means the memo passed.
std::optional<QString> RefusalText(MemoEditor editor, const MemoCheckInput& in)
{
    const std::optional<MemoCheckFailure> failure = CheckMemo(editor, in);
    if (!failure)
        return std::nullopt;
    return failure->text;
}

constexpr MemoEditor kEditors[]
    = {MemoEditor::Add, MemoEditor::DetailEdit, MemoEditor::ReminderEdit};

TEST(MemoChecksTest, PassingMemoPassesInEveryEditor)
{
    for (const MemoEditor editor : kEditors)
        EXPECT_EQ(CheckMemo(editor, PassingMemo()), std::nullopt);
}

TEST(MemoChecksTest, HourAndMinuteRanges)
{
    // The limits are compared without rounding: 7.5 passes, but 23.5 is above 23 and 59.5 above
    // 59, so both are refused. Text that is not a number, or is empty, reads as 0 and is in range.
    const struct {
        const char* hour;
        const char* minute;
        std::optional<QString> expected;
    } cases[] = {
        {"0", "00", std::nullopt},     {"23", "59", std::nullopt},   {"07", "5", std::nullopt},
        {"7.5", "30.5", std::nullopt}, {"", "", std::nullopt},       {"abc", "x", std::nullopt},
        {"24", "00", kHourMessage},    {"-1", "00", kHourMessage},   {"23.5", "00", kHourMessage},
        {"12", "60", kMinuteMessage},  {"12", "-1", kMinuteMessage}, {"12", "59.5", kMinuteMessage},
        {"24", "60", kHourMessage}, // the hour is checked first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hour) + " " + c.minute);
        MemoCheckInput in = PassingMemo();
        in.hour = QString::fromUtf8(c.hour);
        in.minute = QString::fromUtf8(c.minute);
        // The add refuses an empty or unset time in its own first check.
        for (const MemoEditor editor : {MemoEditor::DetailEdit, MemoEditor::ReminderEdit})
            EXPECT_EQ(RefusalText(editor, in), c.expected);
        // The row "abc", "x" does go through the add and passes. Its first check thus refuses an
        // empty text or one like "时", not whatever fails to read as a number.
        if (!in.hour.isEmpty() && !in.minute.isEmpty()) {
            EXPECT_EQ(RefusalText(MemoEditor::Add, in), c.expected);
        }
    }
}

TEST(MemoChecksTest, DateNotBeforeTodayAndHourNotPastOnToday)
{
    const QDate today = kNow.date();
    // Dates are compared by calendar day, so today at 1:00 passes although it is 10:30. The hour
    // matters on today alone: 9 is refused there, while hour 0 tomorrow passes. An every-day memo
    // skips both checks, which is why it may come without a date.
    const struct {
        const char* name;
        QDateTime date;
        const char* hour;
        bool everyDay;
        std::optional<QString> expected;
    } cases[] = {
        {"today at midnight", QDateTime(today, QTime(0, 0)), "12", false, std::nullopt},
        {"today, later in the day", QDateTime(today, QTime(23, 59, 59)), "12", false, std::nullopt},
        {"today, earlier than now", QDateTime(today, QTime(1, 0)), "12", false, std::nullopt},
        {"yesterday", QDateTime(today.addDays(-1), QTime(23, 59, 59)), "12", false, kDateMessage},
        {"long ago", QDateTime(QDate(1800, 1, 1), QTime(0, 0)), "12", false, kDateMessage},
        {"before year 100", QDateTime(QDate(50, 1, 1), QTime(0, 0)), "12", false, kDateMessage},
        {"today, an hour ago", QDateTime(today, QTime(0, 0)), "9", false, kHourPastMessage},
        {"today, this hour", QDateTime(today, QTime(0, 0)), "10", false, std::nullopt},
        {"today, next hour", QDateTime(today, QTime(0, 0)), "11", false, std::nullopt},
        {"tomorrow, early hour", QDateTime(today.addDays(1), QTime(0, 0)), "0", false,
         std::nullopt},
        {"every day, yesterday", QDateTime(today.addDays(-1), QTime(0, 0)), "12", true,
         std::nullopt},
        {"every day, today, an hour ago", QDateTime(today, QTime(0, 0)), "9", true, std::nullopt},
        {"every day, no date", QDateTime(), "0", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoCheckInput in = PassingMemo();
        in.date = c.date;
        in.hour = QString::fromUtf8(c.hour);
        // With the "00" of PassingMemo the row "today, this hour" would mean 10:00, which is
        // already past.
        in.minute = QStringLiteral("30"); // the current minute, which passes
        in.everyDay = c.everyDay;
        for (const MemoEditor editor : kEditors)
            EXPECT_EQ(RefusalText(editor, in), c.expected);
    }
}

TEST(MemoChecksTest, OnTodayAMinuteAlreadyPastIsRefusedAndTheCurrentOnePasses)
{
    // Stored, a memo for 10:05 entered at 10:30 would never be shown.
    const struct {
        const char* minute;
        bool refused;
    } cases[] = {{"00", true}, {"05", true}, {"29", true}, {"30", false}, {"59", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minute);
        MemoCheckInput in = PassingMemo();
        in.date = QDateTime(kNow.date(), QTime(0, 0));
        in.hour = QStringLiteral("10");
        in.minute = QString::fromUtf8(c.minute);
        for (const MemoEditor editor : kEditors)
            EXPECT_EQ(RefusalText(editor, in),
                      c.refused ? std::optional<QString>(kHourPastMessage) : std::nullopt);
        // The same input, now repeating daily, passes even with the minutes refused just above.
        in.everyDay = true;
        EXPECT_EQ(CheckMemo(MemoEditor::Add, in), std::nullopt) << "every day: no such check";
    }
}

TEST(MemoChecksTest, NumberAndTimeSetInTheAddOnly)
{
    const struct {
        const char* name;
        const char* number;
        bool taken;
        const char* hour;
        const char* minute;
        bool refused;
    } cases[] = {
        {"free number, time set", "02", false, "12", "00", false},
        {"number taken", "01", true, "12", "00", true},
        {"empty number", "", false, "12", "00", true},
        {"hour not chosen", "02", false, "时", "00", true},
        {"empty hour", "02", false, "", "00", true},
        {"minute not chosen", "02", false, "12", "分", true},
        {"empty minute", "02", false, "12", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoCheckInput in = PassingMemo();
        in.number = QString::fromUtf8(c.number);
        // CheckMemo relies on this flag and does not look the number up, so the caller has to set
        // it from the file beforehand.
        in.numberTaken = c.taken;
        in.hour = QString::fromUtf8(c.hour);
        in.minute = QString::fromUtf8(c.minute);
        const std::optional<MemoCheckFailure> failure = CheckMemo(MemoEditor::Add, in);
        if (c.refused) {
            // Guards the two lines below, since an empty optional must not be dereferenced. A
            // failure here ends the test, and the remaining rows do not run.
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->text, kNumberMessage);
            EXPECT_EQ(failure->kind, MessageBoxKind::Stop);
        } else {
            EXPECT_EQ(failure, std::nullopt);
        }
        // The editors keep the memo's number and make no such check; the other texts
        // read as hour or minute 0, tomorrow.
        for (const MemoEditor editor : {MemoEditor::DetailEdit, MemoEditor::ReminderEdit})
            EXPECT_EQ(CheckMemo(editor, in), std::nullopt);
    }
}

TEST(MemoChecksTest, NumberTakenIsEqualTextInTheFile)
{
    MemoFile file;
    file.add(QStringLiteral("01"));
    MemoCheckInput in = PassingMemo();
    in.number = QStringLiteral("01");
    in.numberTaken = IsMemoNumberTaken(file.memos, in.number);
    EXPECT_EQ(RefusalText(MemoEditor::Add, in), kNumberMessage);
    // The proposed number is "02", which must get through the same check that refused "01". The
    // flag belongs to one number and has to be looked up again after the number changes.
    in.number = NextMemoNumber(file.memos);
    in.numberTaken = IsMemoNumberTaken(file.memos, in.number);
    EXPECT_EQ(CheckMemo(MemoEditor::Add, in), std::nullopt);
}

// The add's checks can be run in two halves. NumberOnly looks at the number and whether a time is
// set, AfterNumber at the ranges and dates; without a set both run, the number half first.
TEST(MemoChecksTest, AddRunsTheNumberCheckApartFromTheRest)
{
    MemoCheckInput in = PassingMemo();
    // Both the unset hour and the taken number would fail the first half, and neither matters to
    // the second.
    in.hour = QStringLiteral("时");
    in.numberTaken = true;
    EXPECT_EQ(RefusalText(MemoEditor::Add, in), kNumberMessage);
    EXPECT_EQ(CheckMemo(MemoEditor::Add, in, MemoCheckSet::AfterNumber), std::nullopt)
        << "\"时\" reads as hour 0, tomorrow";

    in = PassingMemo();
    // "24" counts as a chosen hour, so the number half accepts it and the range check is the one
    // to refuse.
    in.hour = QStringLiteral("24");
    EXPECT_EQ(CheckMemo(MemoEditor::Add, in, MemoCheckSet::NumberOnly), std::nullopt);
    EXPECT_EQ(RefusalText(MemoEditor::Add, in), kHourMessage);
    EXPECT_EQ(CheckMemo(MemoEditor::Add, in, MemoCheckSet::AfterNumber)->text, kHourMessage);
}

TEST(MemoChecksTest, BoxKindPerEditor)
{
    using enum MessageBoxKind;
    // Each input breaks a single rule, so the kind returned belongs to that rule. A past date is
    // the one case where the editors differ: Stop in the add, Exclamation in the other two.
    MemoCheckInput hour = PassingMemo();
    hour.hour = QStringLiteral("24");
    MemoCheckInput minute = PassingMemo();
    minute.minute = QStringLiteral("60");
    MemoCheckInput yesterday = PassingMemo();
    yesterday.date = kNow.addDays(-1);
    MemoCheckInput hourPast = PassingMemo();
    // The minute is still "00", so this is 9:00 against a current time of 10:30.
    hourPast.date = kNow;
    hourPast.hour = QStringLiteral("9");
    const struct {
        const char* name;
        MemoCheckInput input;
        MessageBoxKind add, detailEdit, reminderEdit;
    } cases[] = {
        {"hour", hour, Stop, Stop, Stop},
        {"minute", minute, Stop, Stop, Stop},
        {"date", yesterday, Stop, Exclamation, Exclamation},
        {"hour past", hourPast, Stop, Stop, Stop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckMemo(MemoEditor::Add, c.input)->kind, c.add);
        EXPECT_EQ(CheckMemo(MemoEditor::DetailEdit, c.input)->kind, c.detailEdit);
        EXPECT_EQ(CheckMemo(MemoEditor::ReminderEdit, c.input)->kind, c.reminderEdit);
    }
}

TEST(MemoListLineTest, LineOfTheCurrentRecord)
{
    MemoFile file;
    file.add(QStringLiteral("01"), QStringLiteral("2008年1月12日"), QStringLiteral("9"),
             QStringLiteral("05"));
    file.add(QStringLiteral("02"), QStringLiteral("每一天"), QStringLiteral("18"),
             QStringLiteral("30"), true);
    // The second memo is current because it was added last. Hour and minute appear as stored, so
    // "05" keeps its zero in the line of the first memo.
    EXPECT_EQ(MemoListLine(file.memos), QStringLiteral("02 、每一天18点30分有备忘事项提醒。"));
    ASSERT_TRUE(file.memos.GoFirst());
    EXPECT_EQ(MemoListLine(file.memos),
              QStringLiteral("01 、2008年1月12日9点05分有备忘事项提醒。"));
}

TEST(MemoListLineTest, EmptyFieldsLeaveTheirPlaceEmpty)
{
    MemoFile file;
    // Appended without writing a field, so just the fixed parts of the line remain.
    ASSERT_TRUE(file.memos.AppendRecord()); // as the reminder may meet a memo being added
    EXPECT_EQ(MemoListLine(file.memos), QStringLiteral(" 、点分有备忘事项提醒。"));
}

TEST(MemoSavedTest, StoredTextsReadBackEqualToTheBoxes)
{
    MemoFile file;
    file.add(QStringLiteral("01"), QStringLiteral("2008年1月12日"), QStringLiteral("07"),
             QStringLiteral("5"));
    const QString text = QStringLiteral("内容");
    EXPECT_TRUE(MemoReadsBack(file.memos, QStringLiteral("07"), QStringLiteral("5"), text));
    // Comparing addresses shows that the function returns a reference to the shared message
    // itself, not to another one with the same text.
    EXPECT_EQ(&MemoSaveMessage(file.memos, QStringLiteral("07"), QStringLiteral("5"), text),
              &kMemoSaved);
    EXPECT_FALSE(MemoReadsBack(file.memos, QStringLiteral("7"), QStringLiteral("5"), text))
        << "equal as texts, not as numbers";
    EXPECT_FALSE(MemoReadsBack(file.memos, QStringLiteral("07"), QStringLiteral("05"), text));
    EXPECT_FALSE(MemoReadsBack(file.memos, QStringLiteral("07"), QStringLiteral("5"),
                               QStringLiteral("别的")));
    EXPECT_EQ(&MemoSaveMessage(file.memos, QStringLiteral("7"), QStringLiteral("5"), text),
              &kMemoNotSaved);
}

// A field that holds an empty text and a field never written are different things: the first
// equals an empty box, the second equals nothing. The null QString() passed in compares equal to
// the stored "".
TEST(MemoSavedTest, EmptyTextsReadBackOnlyWhenStored)
{
    MemoFile file;
    file.add(QStringLiteral("01"), QStringLiteral("2008年1月12日"), QString(""), QString(""));
    // add fills the text field with a fixed content, so it has to be overwritten to get an empty
    // one.
    ASSERT_TRUE(file.memos.WriteField(MemoField::kText, QString("")));
    EXPECT_TRUE(MemoReadsBack(file.memos, QString(), QString(), QString()));

    ASSERT_TRUE(file.memos.AppendRecord()); // nothing written: nothing reads back
    EXPECT_FALSE(MemoReadsBack(file.memos, QString(), QString(), QString()));

    // Never opened, so there is no record to read; the answer must be false, as for any memo that
    // was not stored.
    RecordFile closed;
    EXPECT_FALSE(MemoReadsBack(closed, QString(), QString(), QString()));
}

TEST(MemoMessagesTest, SharedEditorMessages)
{
    // Pins wording and box kind, so a change to these shared constants shows up here first.
    EXPECT_EQ(kMemoSaved.text, QStringLiteral("备忘信息修改成功！"));
    EXPECT_EQ(kMemoSaved.kind, MessageBoxKind::Information);
    EXPECT_EQ(kMemoNotSaved.text, QStringLiteral("备忘信息修改失败！"));
    EXPECT_EQ(kMemoNotSaved.kind, MessageBoxKind::Stop);
    EXPECT_EQ(kMemoDeleteQuestion.text, QStringLiteral("你确定要删除这条信息吗？"));
    EXPECT_EQ(kMemoDeleteQuestion.kind, MessageBoxKind::YesNoQuestion);
}

} // namespace
