// The due rule and the scan over a real memo file: which memos a scan opens, in which
// order, once in a minute, and how it goes on when the fired memo was changed or removed.
#include "due_memo_scan.h"
#include "memo_fixture.h"
#include "temp_run_directory.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

namespace {

class DueMemoScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory())) << memos.lastError().toStdString();
        // The settings program's handle on the same file.
        ASSERT_TRUE(OpenMemoDatabase(other, run.runDirectory()));
    }

    // Runs one scan, noting each fired memo and then doing what `then` does in its reminder.
    QList<int> scanAt(const QDateTime& now, const std::function<void(int)>& then = {})
    {
        QList<int> fired;
        scan.CheckDueMemos(now, [&](int record) {
            fired << record;
            if (then)
                then(record);
        });
        return fired;
    }

    void removeWithOtherHandle(int record)
    {
        ASSERT_TRUE(other.GoTo(record));
        ASSERT_TRUE(other.MarkDeleted());
        ASSERT_TRUE(other.PurgeDeleted());
    }

    TempRunDirectory run;
    RecordFile memos;
    RecordFile other;
    DueMemoScan scan{memos};
};

struct DueCase {
    const char* name;
    MemoRow memo;
    QDateTime now;
    bool due;
};

TEST_F(DueMemoScanTest, DueRuleTable)
{
    const QString today = DateText(2008, 1, 5);
    const QString yesterday = DateText(2008, 1, 4);
    const QString everyDay = QStringLiteral("每一天");
    const QList<DueCase> cases = {
        {"padded texts at second 0", {today, "08", "05"}, At(2008, 1, 5, 8, 5, 0), true},
        {"unpadded texts", {today, "8", "5"}, At(2008, 1, 5, 8, 5, 0), true},
        {"second 0 missed within the minute", {today, "08", "05"}, At(2008, 1, 5, 8, 5, 37), true},
        {"the minute before", {today, "08", "05"}, At(2008, 1, 5, 8, 4, 59), false},
        {"the minute after", {today, "08", "05"}, At(2008, 1, 5, 8, 6, 0), false},
        {"another hour", {today, "09", "05"}, At(2008, 1, 5, 8, 5, 0), false},
        {"the evening hour", {today, "20", "05"}, At(2008, 1, 5, 8, 5, 0), false},
        {"yesterday's memo", {yesterday, "08", "05"}, At(2008, 1, 5, 8, 5, 0), false},
        {"every day, another day",
         {everyDay, "08", "05", "x", true},
         At(2009, 6, 30, 8, 5, 0),
         true},
        {"every day, another minute",
         {everyDay, "08", "05", "x", true},
         At(2009, 6, 30, 8, 6, 0),
         false},
        {"every-day text without the flag",
         {everyDay, "08", "05", "x", false},
         At(2008, 1, 5, 8, 5, 0),
         false},
        {"flag on a dated memo of another day",
         {yesterday, "08", "05", "x", true},
         At(2008, 1, 5, 8, 5, 0),
         true},
        {"texts that are no numbers read as 0", {today, "点", "分"}, At(2008, 1, 5, 0, 0, 0), true},
        {"a fraction near the minute", {today, "8", "5.00000001"}, At(2008, 1, 5, 8, 5, 0), true},
        {"a fraction off the minute", {today, "8", "5.5"}, At(2008, 1, 5, 8, 5, 0), false},
        {"a date text that names no date", {"明天", "0", "0"}, At(2008, 1, 5, 0, 0, 0), false},
    };
    for (const DueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int record = AddMemo(memos, c.memo);
        ASSERT_NE(record, 0);
        DueMemoScan fresh(memos);
        QList<int> fired;
        fresh.CheckDueMemos(c.now, [&](int number) { fired << number; });
        EXPECT_EQ(fired, c.due ? QList<int>{record} : QList<int>{});
        EXPECT_EQ(fresh.FiredMemoRecord(), c.due ? record : 0);
        removeWithOtherHandle(record);
    }
}

// A scan covers the minutes since the last one: the memos of each scan by their texts,
// the scans of a case one after another on a fresh watcher. A time later than the step
// before by minutes stands for a reminder left open, or a watcher held up, that long.
struct ScanStep {
    QDateTime at;
    QStringList shown;
};

struct ScanSequenceCase {
    const char* name;
    QList<MemoRow> memos;
    QList<ScanStep> steps;
};

TEST_F(DueMemoScanTest, ScanSequenceTable)
{
    const QString day1 = DateText(2008, 1, 5);
    const QString day2 = DateText(2008, 1, 6);
    const QString everyDay = QStringLiteral("每一天");
    const QList<ScanSequenceCase> cases = {
        {"a reminder open across one minute",
         {{everyDay, "8", "5", "A", true}, {day1, "8", "6", "B"}},
         {{At(2008, 1, 5, 8, 5, 0), {"A"}},
          {At(2008, 1, 5, 8, 7, 5), {"B"}},
          {At(2008, 1, 5, 8, 7, 5, 500), {}}}},
        {"a reminder open across two minutes",
         {{everyDay, "8", "5", "A", true}, {day1, "8", "6", "B"}, {day1, "08", "07", "C"}},
         {{At(2008, 1, 5, 8, 5, 0), {"A"}}, {At(2008, 1, 5, 8, 8, 2), {"B", "C"}}}},
        {"a reminder open across sixty minutes",
         {{day1, "8", "5", "A"},
          {day1, "8", "30", "B"},
          {day1, "9", "5", "C"},
          {day1, "9", "6", "D"}},
         {{At(2008, 1, 5, 8, 5, 0), {"A"}},
          {At(2008, 1, 5, 9, 5, 10), {"B", "C"}},
          {At(2008, 1, 5, 9, 6, 0), {"D"}}}},
        {"by due minute, then file order",
         {{day1, "8", "7", "X"}, {day1, "8", "6", "Y"}, {everyDay, "8", "6", "Z", true}},
         {{At(2008, 1, 5, 8, 5, 0), {}}, {At(2008, 1, 5, 8, 7, 0), {"Y", "Z", "X"}}}},
        {"nothing from before the first scan",
         {{day1, "8", "0", "before"}, {day1, "8", "5", "now"}},
         {{At(2008, 1, 5, 8, 5, 30), {"now"}}}},
        {"a day's jump: the every-day memo once, the one-offs of both days",
         {{everyDay, "8", "5", "E", true},
          {day2, "7", "0", "O2"},
          {day1, "9", "0", "O1"},
          {DateText(2008, 1, 7), "8", "0", "O3"}},
         {{At(2008, 1, 5, 8, 0, 0), {}},
          {At(2008, 1, 6, 8, 10, 0), {"E", "O1", "O2"}},
          {At(2008, 1, 6, 8, 10, 30), {}},
          {At(2008, 1, 7, 8, 5, 0), {"O3", "E"}}}},
        {"the clock set back an hour",
         {{day1, "8", "5", "M"}, {everyDay, "8", "20", "N", true}, {day1, "7", "45", "P"}},
         {{At(2008, 1, 5, 8, 5, 0), {"M"}},
          {At(2008, 1, 5, 8, 30, 0), {"N"}},
          // Set back: the scan goes on from the new time, and the minutes that come round
          // again show only what was not shown for them.
          {At(2008, 1, 5, 7, 30, 0), {}},
          {At(2008, 1, 5, 8, 5, 0), {"P"}},
          {At(2008, 1, 5, 8, 20, 0), {}},
          {At(2008, 1, 5, 8, 31, 0), {}},
          {At(2008, 1, 6, 8, 20, 0), {"N"}}}},
    };
    for (const ScanSequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const MemoRow& memo : c.memos)
            ASSERT_NE(AddMemo(other, memo), 0);
        DueMemoScan fresh(memos);
        for (const ScanStep& step : c.steps) {
            SCOPED_TRACE(step.at.toString(Qt::ISODateWithMs).toStdString());
            QStringList shown;
            // Each reminder leaves its memo in the file, as "No" then "确定" does.
            fresh.CheckDueMemos(step.at, [&](int record) {
                ASSERT_TRUE(memos.GoTo(record));
                shown << memos.ReadText(MemoField::kText);
            });
            EXPECT_EQ(shown, step.shown);
        }
        while (other.GoFirst() && other.CurrentRecordNumber() != 0)
            removeWithOtherHandle(other.CurrentRecordNumber());
    }
}

TEST_F(DueMemoScanTest, EmptyFileShowsNothing)
{
    EXPECT_TRUE(scanAt(At(2008, 1, 5, 8, 5, 0)).isEmpty());
    EXPECT_EQ(scan.FiredMemoRecord(), 0);
}

TEST_F(DueMemoScanTest, ShownOnceInItsMinute)
{
    const int record = AddMemo(memos, {DateText(2008, 1, 5), "08", "05"});
    EXPECT_EQ(scanAt(At(2008, 1, 5, 8, 5, 0)), QList<int>{record});
    // The second tick of second 0, then second 1, after the reminder closed.
    EXPECT_TRUE(scanAt(At(2008, 1, 5, 8, 5, 0, 500)).isEmpty());
    EXPECT_TRUE(scanAt(At(2008, 1, 5, 8, 5, 1)).isEmpty());
    EXPECT_TRUE(scanAt(At(2008, 1, 5, 8, 5, 59, 500)).isEmpty());
}

TEST_F(DueMemoScanTest, EveryDayMemoShownOnEachDay)
{
    const int record = AddMemo(memos, {"每一天", "7", "30", "早操", true});
    for (const QDate day : {QDate(2008, 1, 5), QDate(2008, 1, 6), QDate(2012, 2, 29)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(scanAt(QDateTime(day, QTime(7, 30, 0))), QList<int>{record});
        EXPECT_TRUE(scanAt(QDateTime(day, QTime(7, 30, 0, 500))).isEmpty());
    }
}

TEST_F(DueMemoScanTest, MemoSetForAnotherMinuteInTheReminderIsShownThen)
{
    const int record = AddMemo(memos, {DateText(2008, 1, 5), "08", "05"});
    // The user moves it to 8:07 in the edit window; the running scan does not test it again.
    EXPECT_EQ(scanAt(At(2008, 1, 5, 8, 5, 0),
                     [&](int fired) {
                         ASSERT_TRUE(memos.GoTo(fired));
                         memos.WriteField(MemoField::kMinute, QStringLiteral("07"));
                     }),
              QList<int>{record});
    EXPECT_TRUE(scanAt(At(2008, 1, 5, 8, 6, 0)).isEmpty());
    EXPECT_EQ(scanAt(At(2008, 1, 5, 8, 7, 0)), QList<int>{record});
}

TEST_F(DueMemoScanTest, TwoMemosOfOneMinuteShownInTurnInOneScan)
{
    const int first = AddMemo(memos, {DateText(2008, 1, 5), "08", "05", "一"});
    const int notDue = AddMemo(memos, {DateText(2008, 1, 5), "08", "06", "二"});
    const int second = AddMemo(memos, {"每一天", "8", "5", "三", true});
    ASSERT_LT(first, notDue);
    ASSERT_LT(notDue, second);
    QList<QString> texts;
    // The reminders read the memo and move the current record, as the windows do.
    const QList<int> fired = scanAt(At(2008, 1, 5, 8, 5, 0), [&](int record) {
        ASSERT_TRUE(memos.GoFirst());
        ASSERT_TRUE(memos.GoTo(record));
        texts << memos.ReadText(MemoField::kText);
        memos.GoFirst();
    });
    EXPECT_EQ(fired, (QList<int>{first, second}));
    EXPECT_EQ(texts, (QList<QString>{"一", "三"}));
}

TEST_F(DueMemoScanTest, MinuteThatCameWhileAReminderWasOpenIsShownWhenTheScanResumes)
{
    AddMemo(memos, {DateText(2008, 1, 5), "08", "05"});
    const int later = AddMemo(memos, {DateText(2008, 1, 5), "08", "06"});
    scanAt(At(2008, 1, 5, 8, 5, 0));
    // The first reminder stayed open until 8:06:10: the next scan starts then.
    EXPECT_EQ(scanAt(At(2008, 1, 5, 8, 6, 10)), QList<int>{later});
}

TEST_F(DueMemoScanTest, DeletingTheFiredMemoGoesOnWithTheNext)
{
    const QString today = DateText(2008, 1, 5);
    const int a = AddMemo(memos, {today, "8", "5", "a"});
    const int b = AddMemo(memos, {today, "8", "5", "b"});
    const int c = AddMemo(memos, {today, "8", "5", "c"});
    // Each reminder deletes its memo, from this program's handle.
    const QList<int> fired = scanAt(At(2008, 1, 5, 8, 5, 0), [&](int record) {
        ASSERT_TRUE(memos.GoTo(record));
        ASSERT_TRUE(memos.MarkDeleted());
        ASSERT_TRUE(memos.PurgeDeleted());
    });
    EXPECT_EQ(fired, (QList<int>{a, b, c}));
    EXPECT_EQ(memos.RecordCount(), 0);
    EXPECT_FALSE(scan.isScanning());
}

TEST_F(DueMemoScanTest, DeletingTheLastMemoEndsTheScan)
{
    const QString today = DateText(2008, 1, 5);
    AddMemo(memos, {today, "9", "0"});
    const int last = AddMemo(memos, {today, "8", "5"});
    const QList<int> fired = scanAt(At(2008, 1, 5, 8, 5, 0), [&](int record) {
        removeWithOtherHandle(record);
        // A memo added meanwhile, due too, waits for the next scan.
        AddMemo(other, {today, "8", "5", "新"});
    });
    EXPECT_EQ(fired, QList<int>{last});
    EXPECT_EQ(memos.RecordCount(), 2);
    EXPECT_EQ(scanAt(At(2008, 1, 5, 8, 5, 1)).size(), 1);
}

TEST_F(DueMemoScanTest, MemosRemovedWhileAReminderIsOpenAreNotTested)
{
    const QString today = DateText(2008, 1, 5);
    const int a = AddMemo(memos, {today, "8", "5"});
    const int b = AddMemo(memos, {today, "8", "5"});
    const int c = AddMemo(memos, {today, "8", "5"});
    const QList<int> fired = scanAt(At(2008, 1, 5, 8, 5, 0), [&](int record) {
        if (record == a) {
            removeWithOtherHandle(a);
            removeWithOtherHandle(b);
        }
    });
    EXPECT_EQ(fired, (QList<int>{a, c}));
}

TEST_F(DueMemoScanTest, NoScanRunsInsideAReminder)
{
    const QString today = DateText(2008, 1, 5);
    const int a = AddMemo(memos, {today, "8", "5"});
    const int b = AddMemo(memos, {today, "8", "5"});
    int nested = -1;
    const QList<int> fired = scanAt(At(2008, 1, 5, 8, 5, 0), [&](int record) {
        if (record == a) {
            EXPECT_TRUE(scan.isScanning());
            nested = scan.CheckDueMemos(At(2008, 1, 5, 8, 5, 0, 500), [](int) {
                ADD_FAILURE() << "a nested scan showed a memo";
            });
        }
    });
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(fired, (QList<int>{a, b}));
}

TEST_F(DueMemoScanTest, AnotherProgramsWriteIsSeenAtTheNextScan)
{
    const QString today = DateText(2008, 1, 5);
    const int record = AddMemo(memos, {today, "8", "5"});
    EXPECT_TRUE(scanAt(At(2008, 1, 5, 8, 4, 0)).isEmpty());
    // The settings program moves the memo to 8:04 and adds one for 8:04.
    ASSERT_TRUE(other.GoTo(record));
    ASSERT_TRUE(other.WriteField(MemoField::kMinute, QStringLiteral("4")));
    const int added = AddMemo(other, {today, "8", "4"});
    EXPECT_EQ(scanAt(At(2008, 1, 5, 8, 4, 0, 500)), (QList<int>{record, added}));
    // And removes the first before the next minute's memo comes due.
    ASSERT_TRUE(other.GoTo(added));
    ASSERT_TRUE(other.WriteField(MemoField::kMinute, QStringLiteral("5")));
    removeWithOtherHandle(record);
    EXPECT_EQ(scanAt(At(2008, 1, 5, 8, 5, 0)), QList<int>{added});
}

TEST_F(DueMemoScanTest, ScanWithNothingChangedReadsNoRecord)
{
    const QString today = DateText(2008, 1, 5);
    for (int minute = 0; minute < 5; ++minute)
        AddMemo(memos, {today, "9", QString::number(minute)});
    scanAt(At(2008, 1, 5, 8, 5, 0));
    const qint64 reads = scan.snapshot().recordReads();
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(scanAt(At(2008, 1, 5, 8, 5, 0, 500)).isEmpty());
    EXPECT_TRUE(scanAt(At(2008, 1, 5, 8, 5, 1)).isEmpty());
    EXPECT_EQ(scan.snapshot().recordReads(), reads);
    // A write of either handle makes the next scan read them again, once.
    ASSERT_TRUE(other.GoFirst());
    ASSERT_TRUE(other.WriteField(MemoField::kText, QStringLiteral("改")));
    scanAt(At(2008, 1, 5, 8, 5, 1, 500));
    EXPECT_EQ(scan.snapshot().recordReads(), reads + 1);
    ASSERT_TRUE(memos.GoFirst());
    ASSERT_TRUE(memos.WriteField(MemoField::kText, QStringLiteral("再改")));
    scanAt(At(2008, 1, 5, 8, 5, 2));
    scanAt(At(2008, 1, 5, 8, 5, 2, 500));
    EXPECT_EQ(scan.snapshot().recordReads(), reads + 2);
}

TEST_F(DueMemoScanTest, RecordWithNoFieldsIsNotDue)
{
    ASSERT_TRUE(other.AppendRecord());
    const int bare = other.CurrentRecordNumber();
    const int due = AddMemo(memos, {DateText(2008, 1, 5), "8", "5"});
    EXPECT_EQ(scanAt(At(2008, 1, 5, 8, 5, 0)), QList<int>{due});
    EXPECT_NE(bare, due);
}

} // namespace
