// The real clock with its memo option on starts the real memo watcher from its run
// directory; a memo due at the next minute pops up its reminder with Chinese glyphs, and
// the option switched off in the tray menu ends the watcher once the reminder is closed.
#include "eventually.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "installed_program.h"
#include "memo_dates.h"
#include "memo_numbers.h"
#include "memo_record.h"
#include "program_copy.h"
#include "screenshots.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "text_shapes.h"
#include "tray.h"
#include "watcher_process.h"
#include "x11_tools.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

using namespace SettingsField;

namespace {

// The reminder has no title of its own: on X it bears the program's name.
const QString kReminderTitle = QStringLiteral("Tavik");
const QString kMemoText = QStringLiteral("北京会议记得带资料");

} // namespace

TEST(TavikReminderTest, ClockStartsTheWatcherWhoseReminderShowsChineseAndTheMenuEndsIt)
{
    TempRunDirectory run;
    RecordFile record;
    ASSERT_TRUE(run.openSettings(record));
    record.WriteField(kWindowLeft, 600);
    record.WriteField(kWindowTop, 40);
    record.WriteField(kMemoOption, true);
    record.WriteField(kClockHidden, false);
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));
    const QString tavik = CopyProgramInto(run, QStringLiteral("Tavik"));
    ASSERT_FALSE(tavik.isEmpty());

    // An every-day memo at the minute after this one: its reminder closes on its button.
    const QDateTime due = QDateTime::currentDateTime().addSecs(60);
    RecordFile memos;
    ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory()));
    const QString number = NextMemoNumber(memos);
    ASSERT_TRUE(memos.AppendRecord());
    ASSERT_TRUE(memos.WriteField(MemoField::kNumber, number));
    ASSERT_TRUE(memos.WriteField(MemoField::kDate, MemoDateText(due, true)));
    ASSERT_TRUE(memos.WriteField(MemoField::kHour, QString::number(due.time().hour())));
    ASSERT_TRUE(memos.WriteField(MemoField::kMinute, QString::number(due.time().minute())));
    ASSERT_TRUE(memos.WriteField(MemoField::kText, kMemoText));
    ASSERT_TRUE(memos.WriteField(MemoField::kEveryDay, true));

    Tray tray;
    ASSERT_TRUE(tray.isRunning());
    QTest::qWait(500);
    InstalledProgram clock(run, QStringLiteral("clock"));
    ASSERT_TRUE(clock.start());
    ASSERT_FALSE(WaitForWindow(clock.process().processId(), QStringLiteral("Zorvane ")).isEmpty());

    qint64 watcherPid = 0;
    ASSERT_EVENTUALLY((watcherPid = WatcherPid(tavik)) != 0, 10000);
    const WatcherGuard guard(watcherPid);
    EXPECT_EQ(ReadIni(run.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kRunFlag), "真");

    // The one long wait: the memo's minute comes within 60 s.
    const QString reminder = WaitForWindow(watcherPid, kReminderTitle, 75000);
    ASSERT_FALSE(reminder.isEmpty()) << "no reminder by " << due.toString().toStdString();
    const QRect place = WindowGeometry(reminder);
    ASSERT_EQ(place.size(), QSize(443, 336));
    QTest::qWait(300);

    const QImage shot
        = QGuiApplication::primaryScreen()->grabWindow(reminder.toULongLong()).toImage();
    const QString shotPath = SavePicture(shot, QStringLiteral("tavik_reminder.png"));
    ASSERT_EQ(shot.size(), QSize(443, 336));
    // The memo's text, orange on the card: drawn glyphs break into strokes, more shapes
    // than characters, while the box of a missing character would be one outline each.
    const TextShapes text = CountTextShapes(shot, QRect(34, 80, 208, 192), IsOrangeText);
    EXPECT_GT(text.pixels, 150);
    EXPECT_GT(text.shapes, static_cast<int>(kMemoText.size()) + 3);
    // The date line above the rule, black: "每一天", one shape a character.
    const TextShapes date = CountTextShapes(shot, QRect(28, 36, 128, 18), IsDarkText);
    EXPECT_GE(date.shapes, 3);
    EXPECT_GT(date.pixels, 40);
    // The reminder's font has every character of the memo, drawn unlike the missing box.
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(14);
    font.setBold(true);
    const QImage missing = Glyph(font, U'\U0010FFFD');
    for (const char32_t character : kMemoText.toUcs4()) {
        EXPECT_TRUE(QFontMetrics(font).inFontUcs4(character)) << static_cast<unsigned>(character);
        EXPECT_FALSE(Glyph(font, character) == missing) << static_cast<unsigned>(character);
    }
    std::cout << "screenshot: " << shotPath.toStdString() << " (" << text.shapes
              << " shapes in the memo text, " << date.shapes << " in the date)\n";

    // Esc leaves it; "我知道了" closes it, and an every-day memo stays.
    PressKeys({"Escape"});
    QTest::qWait(300);
    ASSERT_EQ(FindWindow(watcherPid, kReminderTitle), reminder);
    ClickAt(place.x() + 318 + 50, place.y() + 284 + 15, 1);
    ASSERT_EVENTUALLY(FindWindow(watcherPid, kReminderTitle).isEmpty(), 5000);
    ASSERT_TRUE(memos.GoFirst());
    EXPECT_EQ(memos.ReadText(MemoField::kText), kMemoText);
    EXPECT_TRUE(IsProcessRunning(watcherPid));

    // "备忘录提醒[&B]" in the tray menu, by its access key: the option goes off.
    ClickAt(16, 16, 3);
    QTest::qWait(700);
    PressKeys({"b"});
    ASSERT_EVENTUALLY_EQ(ReadIni(run.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kRunFlag),
                         "假", 5000);
    // The flag is read after every scan, twice a second.
    ASSERT_EVENTUALLY(!IsProcessRunning(watcherPid), 2000);
    EXPECT_EQ(record.ReadField(kMemoOption), QVariant(false));
    EXPECT_EQ(clock.process().state(), QProcess::Running);
}
