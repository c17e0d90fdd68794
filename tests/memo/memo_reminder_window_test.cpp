// The reminder and the edit window over a real memo file, with the boxes answered by
// the injected message service.
#include "fake_services.h"
#include "memo_edit_window.h"
#include "memo_fixture.h"
#include "memo_reminder_window.h"
#include "memo_save_case.h"
#include "platform/animated_picture_box.h"
#include "platform/text_spin_box.h"
#include "temp_run_directory.h"
#include "untouched_memo_save.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <algorithm>

using namespace tavik;

namespace {

const QString kDone = QStringLiteral("本次提醒任务已完成，你确定要删除这条信息吗？");

class MemoWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory()));
        ASSERT_TRUE(OpenMemoDatabase(other, run.runDirectory()));
        fake.time.now = At(2008, 1, 5, 10, 0, 0);
    }

    QString label(QWidget& window, const char* name)
    {
        auto* found = window.findChild<QLabel*>(QString::fromUtf8(name));
        return found ? found->text() : QStringLiteral("<missing>");
    }

    TempRunDirectory run;
    RecordFile memos;
    RecordFile other;
    FakeServices fake;
    int editorsOpened = 0;
};

TEST_F(MemoWindowsTest, ReminderShowsTheFiredMemoAsStored)
{
    AddMemo(memos, {DateText(2008, 1, 5), "9", "0", "别的"});
    const int fired = AddMemo(memos, {DateText(2007, 12, 30), "08", "05", "交报告"});
    MemoReminderWindow window(memos, fired, fake.services, {});
    EXPECT_EQ(window.size(), QSize(443, 336));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(label(window, "时间标签"), QStringLiteral("2007年12月30日"));
    EXPECT_EQ(label(window, "时标签"), QStringLiteral("08"));
    EXPECT_EQ(label(window, "透明标签3"), QStringLiteral(": "));
    EXPECT_EQ(label(window, "分标签"), QStringLiteral("05"));
    EXPECT_EQ(label(window, "内容标签"), QStringLiteral("交报告"));
    auto* text = window.findChild<QLabel*>(QStringLiteral("内容标签"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->size(), QSize(208, 192));
    EXPECT_EQ(text->font().pixelSize(), 14);
    EXPECT_TRUE(text->font().bold());
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    auto* date = window.findChild<QLabel*>(QStringLiteral("时间标签"));
    // At its design place, 128 wide or as wide as its text needs in the font in use.
    EXPECT_EQ(date->x(), 28);
    EXPECT_GE(date->width(), std::max(128, date->fontMetrics().size(0, date->text()).width()));
    EXPECT_EQ(date->font().pixelSize(), 16);
    auto* bell = window.findChild<AnimatedPictureBox*>(QStringLiteral("图片框1"));
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(bell->size(), QSize(60, 53));
    EXPECT_EQ(bell->frameCount(), 8);
    auto* button = window.findChild<QPushButton*>(QStringLiteral("超级按钮1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("我知道了"));
    for (const char* name : {"标签1", "标签2", "标签3"})
        EXPECT_EQ(label(window, name), QString());
    window.show();
    EXPECT_EQ(fake.sounds.played.size(), 1) << "the tune starts when the window opens";
}

TEST_F(MemoWindowsTest, TheTuneEndsWithTheReminder)
{
    const int fired = AddMemo(memos, {"每一天", "8", "5", "早操", true});
    {
        MemoReminderWindow window(memos, fired, fake.services, [] {});
        window.show();
        window.AcknowledgeMemo();
        EXPECT_EQ(fake.sounds.stops, 0);
    }
    EXPECT_EQ(fake.sounds.stops, 1);
}

TEST_F(MemoWindowsTest, EveryDayMemoIsAcknowledgedWithoutAQuestion)
{
    const int fired = AddMemo(memos, {"每一天", "8", "5", "早操", true});
    MemoReminderWindow window(memos, fired, fake.services, [&] { ++editorsOpened; });
    window.show();
    window.AcknowledgeMemo();
    EXPECT_TRUE(fake.messages.shown.isEmpty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    ASSERT_TRUE(other.GoTo(fired));
    EXPECT_FALSE(other.IsMarkedDeleted());
    EXPECT_EQ(editorsOpened, 0);
}

TEST_F(MemoWindowsTest, YesRemovesTheMemoAndOnlyIt)
{
    const int marked = AddMemo(memos, {DateText(2008, 1, 9), "8", "5", "别人标记的"});
    const int fired = AddMemo(memos, {DateText(2008, 1, 5), "8", "5"});
    ASSERT_TRUE(other.GoTo(marked));
    ASSERT_TRUE(other.MarkDeleted());
    MemoReminderWindow window(memos, fired, fake.services, [&] { ++editorsOpened; });
    fake.messages.answer = true;
    window.AcknowledgeMemo();
    ASSERT_EQ(fake.messages.shown.size(), 1);
    EXPECT_EQ(fake.messages.shown[0].first, kDone);
    EXPECT_EQ(fake.messages.shown[0].second, MessageBoxKind::YesNoQuestion);
    EXPECT_FALSE(other.GoTo(fired));
    ASSERT_TRUE(other.GoTo(marked)) << "the other program's mark was purged";
    EXPECT_TRUE(other.IsMarkedDeleted());
    EXPECT_EQ(editorsOpened, 0);
}

// The file takes the mark but refuses the purge, as one that cannot be written past the
// mark does: the Yes is answered with the editors' box, the mark is taken back and the
// memo stays.
TEST_F(MemoWindowsTest, YesToADeletionTheFileRefusesSaysSoAndKeepsTheMemoUnmarked)
{
    const int fired = AddMemo(memos, {DateText(2008, 1, 5), "8", "5", "留着"});
    sqlite3* refusing = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(memos.path()).constData(), &refusing), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(refusing,
                           "CREATE TRIGGER refuse_purge BEFORE DELETE ON records "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    MemoReminderWindow window(memos, fired, fake.services, [&] { ++editorsOpened; });
    fake.messages.answer = true;
    window.AcknowledgeMemo();
    sqlite3_exec(refusing, "DROP TRIGGER refuse_purge", nullptr, nullptr, nullptr);
    sqlite3_close(refusing);

    ASSERT_EQ(fake.messages.shown.size(), 2);
    EXPECT_EQ(fake.messages.shown[1].first, QStringLiteral("备忘信息删除失败！"));
    EXPECT_EQ(fake.messages.shown[1].second, MessageBoxKind::Stop);
    ASSERT_TRUE(other.GoTo(fired));
    EXPECT_FALSE(other.IsMarkedDeleted());
    EXPECT_EQ(other.ReadText(MemoField::kText), QStringLiteral("留着"));
    EXPECT_EQ(editorsOpened, 0);
}

// Alt+F4 or a close button: only "我知道了" closes the reminder.
TEST_F(MemoWindowsTest, ACloseAskedByTheWindowManagerIsIgnored)
{
    const int fired = AddMemo(memos, {DateText(2008, 1, 5), "8", "5"});
    MemoReminderWindow window(memos, fired, fake.services, {});
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(fake.messages.shown.isEmpty());
    fake.messages.answer = true;
    window.AcknowledgeMemo();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(MemoWindowsTest, NoLeavesTheMemoUnmarkedAndOpensTheEditor)
{
    const int fired = AddMemo(memos, {DateText(2008, 1, 5), "8", "5"});
    MemoReminderWindow window(memos, fired, fake.services, [&] {
        ++editorsOpened;
        // Not marked while the user decides, so a purge elsewhere cannot take it.
        ASSERT_TRUE(other.GoTo(fired));
        EXPECT_FALSE(other.IsMarkedDeleted());
    });
    fake.messages.answer = false;
    window.AcknowledgeMemo();
    EXPECT_EQ(editorsOpened, 1);
    EXPECT_EQ(memos.RecordCount(), 1);
}

TEST_F(MemoWindowsTest, MemoDeletedElsewhereIsReportedAndNothingChanged)
{
    const int fired = AddMemo(memos, {DateText(2008, 1, 5), "8", "5"});
    const int kept = AddMemo(memos, {DateText(2008, 1, 5), "9", "5"});
    MemoReminderWindow window(memos, fired, fake.services, {});
    ASSERT_TRUE(other.GoTo(fired));
    ASSERT_TRUE(other.MarkDeleted());
    ASSERT_TRUE(other.PurgeDeleted());
    window.AcknowledgeMemo();
    ASSERT_EQ(fake.messages.shown.size(), 1);
    EXPECT_EQ(fake.messages.shown[0].second, MessageBoxKind::Information);

    MemoEditWindow editor(memos, fired, fake.services);
    editor.SaveMemoEdits();
    editor.DeleteMemo();
    EXPECT_EQ(fake.messages.shown.size(), 3);
    EXPECT_EQ(fake.messages.shown[2].second, MessageBoxKind::Information);
    ASSERT_TRUE(other.GoTo(kept));
    EXPECT_EQ(other.ReadText(MemoField::kHour), QStringLiteral("9"));
    EXPECT_EQ(memos.RecordCount(), 1);
}

TEST_F(MemoWindowsTest, EditorLoadsTheMemo)
{
    const int fired = AddMemo(memos, {DateText(2008, 1, 7), "8", "05", "开会", false, "03"});
    MemoEditWindow editor(memos, fired, fake.services);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("提醒设置窗口"));
    EXPECT_EQ(editor.size(), QSize(374, 378));
    EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("编辑框1"))->text(),
              QStringLiteral("03 项"));
    EXPECT_EQ(editor.findChild<QDateEdit*>(QStringLiteral("日期框1"))->date(), QDate(2008, 1, 7));
    EXPECT_EQ(editor.findChild<QPlainTextEdit*>(QStringLiteral("编辑框5"))->toPlainText(),
              QStringLiteral("开会"));
    EXPECT_EQ(editor.findChild<QPlainTextEdit*>(QStringLiteral("编辑框5"))->font().pixelSize(), 16);
    EXPECT_FALSE(editor.findChild<QCheckBox*>(QStringLiteral("选择框1"))->isChecked());
}

TEST_F(MemoWindowsTest, SaveChecksWritesAndReadsBack)
{
    const QList<MemoSaveCase> cases = RefusedMemoEdits()
        + QList<MemoSaveCase>{
            {"yesterday every day", "11", "0", QDate(2008, 1, 4), true, "备忘信息修改成功！",
             MessageBoxKind::Information},
            {"tomorrow", "08", "05", QDate(2008, 1, 6), false, "备忘信息修改成功！",
             MessageBoxKind::Information},
        };
    for (const MemoSaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.shown.clear();
        const int fired = AddMemo(memos, {DateText(2008, 1, 5), "10", "30", "旧"});
        MemoEditWindow editor(memos, fired, fake.services);
        editor.findChild<TextSpinBox*>(QStringLiteral("编辑框3"))->setText(c.hour);
        editor.findChild<TextSpinBox*>(QStringLiteral("编辑框4"))->setText(c.minute);
        editor.findChild<QDateEdit*>(QStringLiteral("日期框1"))->setDate(c.date);
        editor.findChild<QCheckBox*>(QStringLiteral("选择框1"))->setChecked(c.everyDay);
        editor.findChild<QPlainTextEdit*>(QStringLiteral("编辑框5"))->setPlainText("新");
        editor.SaveMemoEdits();
        ASSERT_EQ(fake.messages.shown.size(), 1);
        EXPECT_EQ(fake.messages.shown[0].first, c.message);
        EXPECT_EQ(fake.messages.shown[0].second, c.kind);
        const bool saved = c.kind == MessageBoxKind::Information;
        ASSERT_TRUE(other.GoTo(fired));
        EXPECT_EQ(other.ReadText(MemoField::kHour), saved ? c.hour : QStringLiteral("10"));
        EXPECT_EQ(other.ReadText(MemoField::kText),
                  saved ? QStringLiteral("新") : QStringLiteral("旧"));
        if (saved) {
            EXPECT_EQ(other.ReadText(MemoField::kDate),
                      c.everyDay ? QStringLiteral("每一天") : DateText(2008, 1, 6));
        }
        EXPECT_EQ(other.ReadFlag(MemoField::kEveryDay), saved && c.everyDay);
        EXPECT_EQ(editor.result(), saved ? QDialog::Accepted : 0);
    }
}

TEST_F(MemoWindowsTest, AnUntouchedMemoIsWrittenBackAsStored)
{
    for (const StoredMemoTexts& c : MemosAnEditMustKeep()) {
        SCOPED_TRACE(c.name);
        const int fired = AddMemo(memos, {c.date, c.hour, c.minute, c.text, c.everyDay});
        MemoEditWindow editor(memos, fired, fake.services);
        ExpectAnUntouchedSaveKeepsTheMemo(editor, fake.messages, other, fired, c);
    }
}

TEST_F(MemoWindowsTest, DeleteAskedNoKeepsYesRemoves)
{
    const int fired = AddMemo(memos, {DateText(2008, 1, 5), "8", "5"});
    MemoEditWindow editor(memos, fired, fake.services);
    fake.messages.answer = false;
    editor.DeleteMemo();
    ASSERT_EQ(fake.messages.shown.size(), 1);
    EXPECT_EQ(fake.messages.shown[0].first, QStringLiteral("你确定要删除这条信息吗？"));
    ASSERT_TRUE(other.GoTo(fired));
    EXPECT_FALSE(other.IsMarkedDeleted());
    EXPECT_EQ(editor.result(), 0);
    fake.messages.answer = true;
    editor.DeleteMemo();
    EXPECT_FALSE(other.GoTo(fired));
    EXPECT_EQ(editor.result(), QDialog::Accepted);
}

} // namespace
