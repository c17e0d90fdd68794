// The real memo watcher under a clock of the test's own (libfaketime: the time stands
// still at what the test writes into a file, while timers run on real time), so minutes
// pass in a moment: a memo whose whole minute passes while another reminder is open, or
// while the watcher is stopped, is shown as soon as the watcher can; and a reminder after
// another is drawn the same though the first one's pages were let go of.
#include "eventually.h"
#include "ini_settings.h"
#include "memo_dates.h"
#include "memo_record.h"
#include "program_copy.h"
#include "screenshots.h"
#include "temp_run_directory.h"
#include "text_shapes.h"
#include "x11_tools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

// The reminder has no title of its own: on X it bears the program's name.
const QString kReminderTitle = QStringLiteral("Tavik");
const QDate kDay(2026, 6, 1);
const QString kLongText = QStringLiteral("第二条备忘信息北京开会记得带资料");
const QRect kTextPlace(34, 80, 208, 192);

class TavikMissedMinute : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(QStringLiteral(ZORVANE_LIBFAKETIME)).isFile())
            << "libfaketime is missing: scripts/setup.sh installs the faketime package";
        program = CopyProgramInto(run, QStringLiteral("Tavik"));
        ASSERT_FALSE(program.isEmpty());
        ASSERT_TRUE(TavikIniSettings(run.runDirectory()).setRunFlag(true));
        ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory()));
        clockFile = run.file(u"faketime.txt");
    }

    void TearDown() override
    {
        if (watcher.state() != QProcess::NotRunning) {
            watcher.kill();
            watcher.waitForFinished(5000);
        }
    }

    void addMemo(const QString& date, int hour, int minute, const QString& text, bool everyDay)
    {
        ASSERT_TRUE(memos.AppendRecord());
        ASSERT_TRUE(memos.WriteField(MemoField::kNumber, QString::number(memos.RecordCount())));
        ASSERT_TRUE(memos.WriteField(MemoField::kDate, date));
        ASSERT_TRUE(memos.WriteField(MemoField::kHour, QString::number(hour)));
        ASSERT_TRUE(memos.WriteField(MemoField::kMinute, QString::number(minute)));
        ASSERT_TRUE(memos.WriteField(MemoField::kText, text));
        ASSERT_TRUE(memos.WriteField(MemoField::kEveryDay, everyDay));
    }

    // The watcher's clock stands at this time of kDay until the next call.
    void setTime(const QTime& time)
    {
        QFile file(clockFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray line
            = QDateTime(kDay, time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        ASSERT_EQ(file.write(line + '\n'), line.size() + 1);
        ASSERT_TRUE(file.flush());
    }

    void startWatcher()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZORVANE_LIBFAKETIME));
        environment.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), clockFile);
        environment.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
        // Timers wait on the monotonic clock: it stays real.
        environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        watcher.setProcessEnvironment(environment);
        watcher.setProcessChannelMode(QProcess::ForwardedChannels);
        watcher.setWorkingDirectory(run.runDirectory().path());
        watcher.start(program, {});
        ASSERT_TRUE(watcher.waitForStarted(5000));
    }

    // Whether the process has the file open (its descriptors in /proc).
    static bool HoldsOpen(qint64 pid, const QString& file)
    {
        const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
        const QString wanted = QFileInfo(file).canonicalFilePath();
        for (const QFileInfo& descriptor :
             descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (descriptor.symLinkTarget() == wanted)
                return true;
        return false;
    }

    static QImage Shot(const QString& window)
    {
        return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
    }

    // The orange shapes of the memo text in a reminder.
    static int TextShapesIn(const QString& window)
    {
        return CountTextShapes(Shot(window), kTextPlace, IsOrangeText).shapes;
    }

    // The watcher's resident pages of files (its code, libraries and fonts), in kB.
    qint64 residentFileKb() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(watcher.processId()));
        if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("RssFile:"))
                return line.mid(8).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }

    // Answers the reminder by its button and waits until it has gone.
    void answer(const QString& window) const
    {
        const QRect place = WindowGeometry(window);
        ClickAt(place.x() + 318 + 50, place.y() + 284 + 15, 1);
        ASSERT_EVENTUALLY(FindWindow(watcher.processId(), kReminderTitle).isEmpty(), 5000);
    }

    TempRunDirectory run;
    QString program;
    QString clockFile;
    RecordFile memos;
    QProcess watcher;
};

TEST_F(TavikMissedMinute, MemoWhoseMinutePassedUnderAnOpenReminderComesWhenItIsAnswered)
{
    addMemo(QStringLiteral("每一天"), 8, 5, QStringLiteral("早"), true);
    addMemo(MemoDateText(QDateTime(kDay, QTime(0, 0)), false), 8, 6, kLongText, false);
    setTime(QTime(8, 4, 58));
    startWatcher();

    setTime(QTime(8, 5, 0));
    const QString first = WaitForWindow(watcher.processId(), kReminderTitle, 10000);
    ASSERT_FALSE(first.isEmpty()) << "no reminder for the every-day memo";
    // The second memo's whole minute passes while the first reminder is open.
    setTime(QTime(8, 6, 30));
    QTest::qWait(600);
    setTime(QTime(8, 7, 10));
    QTest::qWait(600);
    ASSERT_EQ(FindWindow(watcher.processId(), kReminderTitle), first);
    EXPECT_LT(TextShapesIn(first), static_cast<int>(kLongText.size()));
    // A close asked as a window manager asks it leaves the reminder open.
    ASSERT_TRUE(AskWindowToClose(first));
    QTest::qWait(300);
    ASSERT_EQ(FindWindow(watcher.processId(), kReminderTitle), first);

    const QRect place = WindowGeometry(first);
    QElapsedTimer answered;
    answered.start();
    ClickAt(place.x() + 318 + 50, place.y() + 284 + 15, 1);
    QString second;
    const bool shown = QTest::qWaitFor(
        [&] {
            second = FindWindow(watcher.processId(), kReminderTitle);
            return !second.isEmpty() && second != first;
        },
        2000);
    std::printf("the missed memo was shown %lld ms after 我知道了\n", answered.elapsed());
    ASSERT_TRUE(shown) << "the memo of the minute that passed was not shown";
    // Its own text, drawn once the window is up.
    ASSERT_EVENTUALLY(TextShapesIn(second) > static_cast<int>(kLongText.size()) + 3, 2000);
}

TEST_F(TavikMissedMinute, MemoWhoseMinutePassedWhileTheWatcherWasStoppedComesAtContinue)
{
    addMemo(MemoDateText(QDateTime(kDay, QTime(0, 0)), false), 8, 5, kLongText, false);
    setTime(QTime(8, 4, 58));
    startWatcher();
    // Its memo file open, then two ticks: it has scanned 8:04. Then it stands still
    // through the whole of 8:05.
    ASSERT_EVENTUALLY(HoldsOpen(watcher.processId(), memos.path()), 10000);
    QTest::qWait(1200);
    ASSERT_EQ(watcher.state(), QProcess::Running);
    ASSERT_EQ(::kill(static_cast<pid_t>(watcher.processId()), SIGSTOP), 0);
    setTime(QTime(8, 5, 30));
    QTest::qWait(300);
    setTime(QTime(8, 6, 10));
    QTest::qWait(300);
    EXPECT_TRUE(FindWindow(watcher.processId(), kReminderTitle).isEmpty());

    QElapsedTimer continued;
    continued.start();
    ASSERT_EQ(::kill(static_cast<pid_t>(watcher.processId()), SIGCONT), 0);
    const QString reminder = WaitForWindow(watcher.processId(), kReminderTitle, 1000);
    std::printf("the missed memo was shown %lld ms after SIGCONT\n", continued.elapsed());
    ASSERT_FALSE(reminder.isEmpty()) << "no reminder within a second of SIGCONT";
}

TEST_F(TavikMissedMinute, ReminderAfterAnotherDrawsTheSameAndEachLeavesNoPagesBehind)
{
    addMemo(QStringLiteral("每一天"), 8, 5, kLongText, true);
    addMemo(QStringLiteral("每一天"), 8, 6, kLongText, true);
    setTime(QTime(8, 4, 58));
    startWatcher();
    // Settled: its memo file open and a few scans done.
    ASSERT_EVENTUALLY(HoldsOpen(watcher.processId(), memos.path()), 10000);
    QTest::qWait(1200);
    const qint64 idleKb = residentFileKb();
    ASSERT_GT(idleKb, 0);

    QImage texts[2];
    for (int i = 0; i < 2; ++i) {
        setTime(QTime(8, 5 + i, 0));
        const QString reminder = WaitForWindow(watcher.processId(), kReminderTitle, 10000);
        ASSERT_FALSE(reminder.isEmpty()) << "no reminder " << i + 1;
        ASSERT_EVENTUALLY(TextShapesIn(reminder) > static_cast<int>(kLongText.size()) + 3, 2000);
        const QImage shot = Shot(reminder);
        std::printf(
            "screenshot: %s\n",
            qPrintable(SavePicture(shot, QStringLiteral("tavik_reminder_%1.png").arg(i + 1))));
        texts[i] = shot.copy(kTextPlace);
        const qint64 openKb = residentFileKb();
        answer(reminder);
        // What the drawing mapped in goes with the window; what the idle watcher had stays.
        ASSERT_EVENTUALLY(residentFileKb() < idleKb + 1024, 3000);
        std::printf("reminder %d: resident file pages %lld kB idle, %lld kB open, %lld kB after\n",
                    i + 1, idleKb, openKb, residentFileKb());
    }
    EXPECT_EQ(texts[1], texts[0]) << "the second reminder's text is drawn otherwise";
}

} // namespace
