// The real memo watcher scanning the memo file while another program adds, edits and
// deletes memos in it: the watcher shows the memos due now, changes none of the others,
// loses none, and runs on until its flag reads "假".
#include "eventually.h"
#include "ini_keys.h"
#include "ini_settings.h"
#include "memo_dates.h"
#include "memo_record.h"
#include "program_copy.h"
#include "temp_run_directory.h"
#include "x11_tools.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The writer is this test program again, started with these variables, running only
// the writer case.
const char kRaceDirectoryVariable[] = "ZORVANE_MEMO_RACE_DIR";
const char kRaceCountVariable[] = "ZORVANE_MEMO_RACE_COUNT";
constexpr int kWriterMilliseconds = 10000;
// The reminder has no title of its own: on X it bears the program's name.
const QString kReminderTitle = QStringLiteral("Tavik");
constexpr int kDueMemos = 3;

// The writer's memos are of a day long gone: never due.
const QString kPastDate = QStringLiteral("2001年1月1日");
const QTime kPastTime(9, 5);

QString AddedText(int memo)
{
    return QStringLiteral("写入第%1条").arg(memo);
}
QString EditedText(int memo)
{
    return QStringLiteral("改过第%1条，北京开会").arg(memo);
}
bool WriterDeletes(int memo)
{
    return memo % 3 == 0;
}
QString DueText(int memo)
{
    return QStringLiteral("现在到期第%1条").arg(memo);
}

bool AddMemo(RecordFile& memos, const QString& number, const QString& date, const QTime& time,
             const QString& text, bool everyDay)
{
    return memos.AppendRecord() && memos.WriteField(MemoField::kNumber, number)
        && memos.WriteField(MemoField::kDate, date)
        && memos.WriteField(MemoField::kHour, QString::number(time.hour()))
        && memos.WriteField(MemoField::kMinute, QString::number(time.minute()))
        && memos.WriteField(MemoField::kText, text)
        && memos.WriteField(MemoField::kEveryDay, everyDay);
}

bool FindText(RecordFile& memos, const QString& text)
{
    return memos.FindRecord(
        [&](const RecordFile& file) { return file.ReadText(MemoField::kText) == text; });
}

// Every memo of the file by its text, with its other fields joined.
QHash<QString, QString> AllMemos(RecordFile& memos)
{
    QHash<QString, QString> all;
    for (bool present = memos.GoFirst(); present && memos.CurrentRecordNumber() != 0;
         present = memos.Skip()) {
        if (memos.IsMarkedDeleted())
            continue;
        all.insert(memos.ReadText(MemoField::kText),
                   QStringList{memos.ReadText(MemoField::kNumber), memos.ReadText(MemoField::kDate),
                               memos.ReadText(MemoField::kHour), memos.ReadText(MemoField::kMinute),
                               memos.ReadFlag(MemoField::kEveryDay) ? "真" : "假"}
                       .join(u'|'));
    }
    return all;
}

} // namespace

TEST(TavikMemoRaceWriter, AddsEditsAndDeletesMemosWhenStartedByTheRaceTest)
{
    const QString directory = qEnvironmentVariable(kRaceDirectoryVariable);
    const QString countFile = qEnvironmentVariable(kRaceCountVariable);
    if (directory.isEmpty() || countFile.isEmpty())
        GTEST_SKIP() << "runs only as a child process of TavikMemoRaceTest";
    RecordFile memos;
    ASSERT_TRUE(OpenMemoDatabase(memos, RunDirectory(directory)));
    int failed = 0;
    int memo = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    for (; elapsed.elapsed() < kWriterMilliseconds; ++memo) {
        failed += !AddMemo(memos, QStringLiteral("0%1").arg(100 + memo), kPastDate, kPastTime,
                           AddedText(memo), false);
        failed += !(FindText(memos, AddedText(memo))
                    && memos.WriteField(MemoField::kText, EditedText(memo)));
        if (WriterDeletes(memo))
            failed += !(FindText(memos, EditedText(memo)) && memos.MarkDeleted()
                        && memos.PurgeCurrent());
        QTest::qWait(20);
    }
    EXPECT_EQ(failed, 0);
    QFile count(countFile);
    ASSERT_TRUE(count.open(QIODevice::WriteOnly));
    count.write(QByteArray::number(memo));
}

TEST(TavikMemoRaceTest, WatcherScanningWhileAnotherProgramWritesLosesNoMemo)
{
    TempRunDirectory run;
    const QString program = CopyProgramInto(run, QStringLiteral("Tavik"));
    ASSERT_FALSE(program.isEmpty());
    TavikIniSettings ini(run.runDirectory());
    ASSERT_TRUE(ini.setRunFlag(true));

    // Memos due at this minute, every day, so that closing their reminders deletes none;
    // near a minute's end the next is waited for, so they stay due through the reminders.
    if (QTime::currentTime().second() >= 45)
        QTest::qWait((61 - QTime::currentTime().second()) * 1000);
    const QTime now = QTime::currentTime();
    RecordFile memos;
    ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory()));
    for (int due = 1; due <= kDueMemos; ++due)
        ASSERT_TRUE(AddMemo(memos, QStringLiteral("0%1").arg(due),
                            MemoDateText(QDateTime::currentDateTime(), true), now, DueText(due),
                            true));
    const QHash<QString, QString> dueMemos = AllMemos(memos);

    QProcess watcher;
    watcher.setProcessChannelMode(QProcess::ForwardedChannels);
    watcher.setWorkingDirectory(run.runDirectory().path());
    watcher.start(program, {});
    ASSERT_TRUE(watcher.waitForStarted(5000));

    const QString countFile = run.file(u"race-count.txt");
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kRaceDirectoryVariable), run.runDirectory().path());
    environment.insert(QString::fromLatin1(kRaceCountVariable), countFile);
    writer.setProcessEnvironment(environment);
    writer.setProcessChannelMode(QProcess::ForwardedChannels);
    writer.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=TavikMemoRaceWriter.*")});
    ASSERT_TRUE(writer.waitForStarted(5000));

    // Each reminder that shows is closed on "我知道了"; the scan then goes on.
    QSet<QString> reminders;
    while (writer.state() != QProcess::NotRunning) {
        const QString reminder = FindWindow(watcher.processId(), kReminderTitle);
        if (!reminder.isEmpty() && !reminders.contains(reminder)) {
            reminders.insert(reminder);
            QTest::qWait(200);
            const QRect place = WindowGeometry(reminder);
            ClickAt(place.x() + 318 + 50, place.y() + 284 + 15, 1);
        }
        writer.waitForFinished(100);
        ASSERT_EQ(watcher.state(), QProcess::Running) << "the watcher ended during the writes";
    }
    ASSERT_EQ(writer.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(writer.exitCode(), 0) << "the writer's own writes failed";
    EXPECT_EQ(reminders.size(), kDueMemos) << "the memos due now were not each shown once";

    // Exactly the due memos as written, and the writer's memos as it left them.
    QFile count(countFile);
    ASSERT_TRUE(count.open(QIODevice::ReadOnly));
    const int written = count.readAll().toInt();
    ASSERT_GT(written, 10);
    std::printf("the writer added %d memos and deleted a third of them while the watcher "
                "showed %lld reminders\n",
                written, static_cast<long long>(reminders.size()));
    QHash<QString, QString> expected = dueMemos;
    for (int memo = 0; memo < written; ++memo)
        if (!WriterDeletes(memo))
            expected.insert(EditedText(memo),
                            QStringLiteral("0%1|%2|%3|%4|假")
                                .arg(100 + memo)
                                .arg(kPastDate)
                                .arg(kPastTime.hour())
                                .arg(kPastTime.minute()));
    const QHash<QString, QString> found = AllMemos(memos);
    for (auto memo = expected.cbegin(); memo != expected.cend(); ++memo)
        EXPECT_EQ(found.value(memo.key()), memo.value()) << memo.key().toStdString();
    EXPECT_EQ(found.size(), expected.size());

    // It runs on until the flag reads "假", and then ends by itself.
    QTest::qWait(1000);
    ASSERT_EQ(watcher.state(), QProcess::Running);
    ASSERT_TRUE(ini.setText(TavikIni::kRunFlag, QStringLiteral("假")));
    ASSERT_TRUE(watcher.waitForFinished(3000));
    EXPECT_EQ(watcher.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(watcher.exitCode(), 0);
}
