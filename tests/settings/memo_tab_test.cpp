// The memo tab and the memo detail window on a real memo file, with the reminder's
// handle on the same file: the add with its checks, the list and the number offered,
// the detail window's edit and delete, and what they do when the memo is not there.
#include "settings_fixture.h"

#include "memo_dates.h"
#include "memo_detail_window.h"
#include "memo_record.h"
#include "memo_save_case.h"
#include "memo_tab.h"
#include "platform/text_spin_box.h"
#include "untouched_memo_save.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <sqlite3.h>

namespace {

struct Memo {
    QString number;
    QString date = QStringLiteral("2008年1月6日");
    QString hour = QStringLiteral("9");
    QString minute = QStringLiteral("05");
    QString text = QStringLiteral("开会");
    bool everyDay = false;
};

class MemoTabTest : public SettingsWindowTest {
protected:
    // Memos as the other program finds them in the file.
    void store(const QList<Memo>& rows)
    {
        for (const Memo& m : rows)
            ASSERT_TRUE(memos.AppendRecordWith({{MemoField::kNumber, m.number},
                                                {MemoField::kDate, m.date},
                                                {MemoField::kHour, m.hour},
                                                {MemoField::kMinute, m.minute},
                                                {MemoField::kText, m.text},
                                                {MemoField::kEveryDay, m.everyDay}}));
    }

    void openMemoTab()
    {
        openWindow();
        clickTab(zuruzo::SettingsWindow::Memo);
    }

    QStringList listed() const
    {
        QStringList lines;
        const auto* list = child<QListWidget>("备忘列表");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    QStringList numbersInFile()
    {
        QStringList numbers;
        for (const StoredRecord& r : memos.ReadAllRecords({MemoField::kNumber}))
            numbers << StoredText(r.values[0]);
        return numbers;
    }
    QString numberBox() const { return child<QLineEdit>("序号")->text(); }

    // Types into a time combo as a user does.
    void type(const char* combo, const QString& text)
    {
        QLineEdit* edit = child<QComboBox>(combo)->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void clickAdd() { QTest::mouseClick(child<QPushButton>("添加按钮"), Qt::LeftButton); }
};

TEST_F(MemoTabTest, AnEmptyFileListsNothingAndOffersNumberOne)
{
    openMemoTab();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(numberBox(), QStringLiteral("01"));
    EXPECT_EQ(child<QComboBox>("记事时")->currentText(), QStringLiteral("时"));
    EXPECT_EQ(child<QComboBox>("记事分")->currentText(), QStringLiteral("分"));
    EXPECT_EQ(child<QComboBox>("记事时")->count(), 24);
    EXPECT_EQ(child<QComboBox>("记事分")->itemText(1), QStringLiteral("05"));
    EXPECT_FALSE(child<QLineEdit>("序号")->isEnabled());
}

TEST_F(MemoTabTest, AnAddRefusedByEachCheckWritesNothingAndKeepsTheInputs)
{
    const QString one
        = QStringLiteral("序号不能为空！或序号重复，或没有设置提醒时间，请重新输入！");
    const struct {
        const char* what;
        QString hour;
        QString minute;
        QDate date;
        QString message;
    } cases[] = {
        {"time untouched", "", "", QDate(2008, 1, 6), one},
        {"minute untouched", "8", "", QDate(2008, 1, 6), one},
        {"hour 24", "24", "00", QDate(2008, 1, 6), "[记事时]的时间值超出了范围，请重新输入！"},
        {"minute 60", "8", "60", QDate(2008, 1, 6), "[记事分]的时间值超出了范围，请重新输入！"},
        {"yesterday", "11", "00", QDate(2008, 1, 4), "提醒日期不能小于系统现行日期,请重新输入！"},
        {"an hour ago", "9", "55", QDate(2008, 1, 5),
         "你设定的时间已小于现行系统运行时间,请重新输入！"},
    };
    store({{"01"}});
    openMemoTab();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.messages.shown.clear();
        if (!c.hour.isEmpty())
            type("记事时", c.hour);
        if (!c.minute.isEmpty())
            type("记事分", c.minute);
        child<QDateEdit>("记事日")->setDate(c.date);
        clickAdd();
        ASSERT_EQ(fake.messages.shown.size(), 1);
        EXPECT_EQ(fake.messages.shown[0].first, c.message);
        EXPECT_EQ(fake.messages.shown[0].second, MessageBoxKind::Stop);
        EXPECT_EQ(numbersInFile(), QStringList{"01"});
        EXPECT_EQ(numberBox(), QStringLiteral("02"));
        if (!c.hour.isEmpty()) {
            EXPECT_EQ(child<QComboBox>("记事时")->currentText(), c.hour);
        }
    }

    // The number offered was taken meanwhile by another writer: refused as a repeat.
    store({{"02"}});
    fake.messages.shown.clear();
    type("记事时", "11");
    type("记事分", "30");
    child<QDateEdit>("记事日")->setDate(QDate(2008, 1, 6));
    clickAdd();
    ASSERT_EQ(fake.messages.shown.size(), 1);
    EXPECT_EQ(fake.messages.shown[0].first, one);
    EXPECT_EQ(numbersInFile(), QStringList({"01", "02"}));
}

TEST_F(MemoTabTest, TheAddRemovesRecordsWithoutANumberAndNoOtherMark)
{
    store({{"01"}, {""}, {"02"}, {""}});
    // The reminder has marked memo 02 and waits for its user's answer.
    ASSERT_TRUE(memos.GoTo(3));
    ASSERT_TRUE(memos.MarkDeleted());
    openMemoTab();
    EXPECT_EQ(numberBox(), QStringLiteral("03"));
    // Refused by a later check: the records without a number are gone all the same.
    type("记事时", "24");
    type("记事分", "00");
    clickAdd();
    EXPECT_EQ(numbersInFile(), QStringList({"01", "02"}));
    ASSERT_TRUE(memos.GoTo(3));
    EXPECT_TRUE(memos.IsMarkedDeleted()) << "the reminder's mark must stay its own";
    ASSERT_TRUE(memos.GoTo(1));
    EXPECT_FALSE(memos.IsMarkedDeleted());
}

TEST_F(MemoTabTest, AnEveryDayAddIsStoredWholeListedLastAndClearsTheInputs)
{
    store({{"01"}, {"02"}});
    openMemoTab();
    ASSERT_EQ(numberBox(), QStringLiteral("03"));
    QTest::mouseClick(child<QCheckBox>("选择框3"), Qt::LeftButton);
    EXPECT_FALSE(child<QDateEdit>("记事日")->isEnabled());
    // A past date does not matter for an every-day memo.
    child<QDateEdit>("记事日")->setDate(QDate(2000, 1, 1));
    type("记事时", "18");
    type("记事分", "30");
    QPlainTextEdit* text = child<QPlainTextEdit>("记事内容");
    text->setPlainText(QStringLiteral("交报告"));
    clickAdd();
    EXPECT_TRUE(fake.messages.shown.isEmpty());

    ASSERT_TRUE(memos.GoTo(3));
    EXPECT_EQ(memos.ReadField(MemoField::kNumber), QVariant("03"));
    EXPECT_EQ(memos.ReadField(MemoField::kDate), QVariant("每一天"));
    EXPECT_EQ(memos.ReadField(MemoField::kHour), QVariant("18"));
    EXPECT_EQ(memos.ReadField(MemoField::kMinute), QVariant("30"));
    EXPECT_EQ(memos.ReadField(MemoField::kText), QVariant("交报告"));
    EXPECT_EQ(memos.ReadField(MemoField::kEveryDay), QVariant(true));

    const QStringList lines = listed();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.last(), QStringLiteral("03 、每一天18点30分有备忘事项提醒。"));
    EXPECT_EQ(child<QListWidget>("备忘列表")->currentRow(), 0);
    EXPECT_EQ(numberBox(), QStringLiteral("04"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("内容："));
    EXPECT_TRUE(child<QComboBox>("记事时")->currentText().isEmpty());
    EXPECT_EQ(child<QComboBox>("记事时")->currentIndex(), -1);
    EXPECT_TRUE(child<QComboBox>("记事分")->currentText().isEmpty());
    EXPECT_FALSE(child<QCheckBox>("选择框3")->isChecked());
    EXPECT_TRUE(child<QDateEdit>("记事日")->isEnabled());
}

TEST_F(MemoTabTest, AGapIsOfferedFirstAndTheNewMemoListedLast)
{
    store({{"01"}, {"03"}});
    openMemoTab();
    ASSERT_EQ(numberBox(), QStringLiteral("02"));
    type("记事时", "10");
    type("记事分", "05");
    child<QDateEdit>("记事日")->setDate(QDate(2008, 1, 5));
    clickAdd();
    EXPECT_TRUE(fake.messages.shown.isEmpty());
    ASSERT_EQ(listed().size(), 3);
    EXPECT_EQ(listed().last(), QStringLiteral("02 、2008年1月5日10点05分有备忘事项提醒。"));
    EXPECT_EQ(numberBox(), QStringLiteral("04"));
}

class MemoDetailTest : public MemoTabTest {
protected:
    void select(int row) { child<QListWidget>("备忘列表")->setCurrentRow(row); }
    std::unique_ptr<zuruzo::MemoDetailWindow> openDetail()
    {
        return window->memoTab()->CreateMemoDetail();
    }
};

TEST_F(MemoDetailTest, TheListButtonOpensTheSelectedMemoModally)
{
    store({{"01"}, {"02", "2008年1月7日", "8", "30", "看病"}});
    openMemoTab();
    select(1);
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        shown = Control<QLineEdit>(*modal, "编辑框1")->text() + u'|'
            + Control<QPlainTextEdit>(*modal, "编辑框5")->toPlainText() + u'|'
            + Control<QDateEdit>(*modal, "日期框1")->date().toString(Qt::ISODate);
        Control<TextSpinBox>(*modal, "编辑框3")->setText("23");
        QTest::mouseClick(Control<QPushButton>(*modal, "按钮3"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>("明细查看按钮"), Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("02 项|看病|2008-01-07"));
    // "确定" stores nothing.
    ASSERT_TRUE(memos.GoTo(2));
    EXPECT_EQ(memos.ReadText(MemoField::kHour), QStringLiteral("8"));
}

TEST_F(MemoDetailTest, AnEditOfTheTwelfthMemoIsCheckedStoredAndListed)
{
    QList<Memo> rows;
    for (const char* n :
         {"01", "02", "03", "04", "05", "06", "07", "08", "09", "010", "011", "012"})
        rows.append({QString::fromUtf8(n)});
    store(rows);
    openMemoTab();
    select(11);
    auto detail = openDetail();
    EXPECT_EQ(Control<QLineEdit>(*detail, "编辑框1")->text(), QStringLiteral("012 项"));
    EXPECT_EQ(detail->memoRecord(), 12);

    const QList<MemoSaveCase> cases = RefusedMemoEdits()
        + QList<MemoSaveCase>{
            {"an hour ago", "9", "0", QDate(2008, 1, 5), false,
             "你设定的时间已小于现行系统运行时间,请重新输入！", MessageBoxKind::Stop},
            {"every day", "23", "59", QDate(2008, 1, 4), true, "备忘信息修改成功！",
             MessageBoxKind::Information},
        };
    for (const MemoSaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.shown.clear();
        Control<TextSpinBox>(*detail, "编辑框3")->setText(c.hour);
        Control<TextSpinBox>(*detail, "编辑框4")->setText(c.minute);
        Control<QDateEdit>(*detail, "日期框1")->setDate(c.date);
        Control<QCheckBox>(*detail, "选择框1")->setChecked(c.everyDay);
        Control<QPlainTextEdit>(*detail, "编辑框5")->setPlainText("新内容");
        QTest::mouseClick(Control<QPushButton>(*detail, "按钮1"), Qt::LeftButton);
        ASSERT_EQ(fake.messages.shown.size(), 1);
        EXPECT_EQ(fake.messages.shown[0].first, c.message);
        EXPECT_EQ(fake.messages.shown[0].second, c.kind);
    }
    ASSERT_TRUE(memos.GoTo(12));
    EXPECT_EQ(memos.ReadText(MemoField::kHour), QStringLiteral("23"));
    EXPECT_EQ(memos.ReadText(MemoField::kText), QStringLiteral("新内容"));
    EXPECT_EQ(memos.ReadText(MemoField::kDate), QStringLiteral("每一天"));
    ASSERT_TRUE(memos.GoTo(11));
    EXPECT_EQ(memos.ReadText(MemoField::kHour), QStringLiteral("9"));
    EXPECT_EQ(listed().last(), QStringLiteral("012 、每一天23点59分有备忘事项提醒。"));
    EXPECT_EQ(detail->result(), QDialog::Accepted);
}

TEST_F(MemoDetailTest, AnUntouchedMemoIsWrittenBackAsStored)
{
    QList<Memo> rows;
    const QList<StoredMemoTexts> cases = MemosAnEditMustKeep();
    for (const StoredMemoTexts& c : cases)
        rows.append(
            {QString::number(rows.size() + 1), c.date, c.hour, c.minute, c.text, c.everyDay});
    store(rows);
    openMemoTab();
    for (int row = 0; row < cases.size(); ++row) {
        const StoredMemoTexts& c = cases[row];
        SCOPED_TRACE(c.name);
        select(row);
        auto detail = openDetail();
        ExpectAnUntouchedSaveKeepsTheMemo(*detail, fake.messages, memos, detail->memoRecord(), c);
    }
}

// The two-character limit holds for typing only.
TEST_F(MemoDetailTest, TheTimeBoxesTakeTwoTypedCharacters)
{
    store({{"01", "2008年1月6日", "010", "30"}});
    openMemoTab();
    auto detail = openDetail();
    TextSpinBox* hour = Control<TextSpinBox>(*detail, "编辑框3");
    EXPECT_EQ(hour->text(), QStringLiteral("010"));
    QLineEdit* edit = hour->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "7");
    EXPECT_EQ(hour->text(), QStringLiteral("010"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "123");
    EXPECT_EQ(hour->text(), QStringLiteral("01"));
}

TEST_F(MemoDetailTest, AnEveryDayMemoOpensWithTheDateDisabled)
{
    store({{"01", "每一天", "8", "0", "早操", true}});
    openMemoTab();
    auto detail = openDetail();
    QDateEdit* date = Control<QDateEdit>(*detail, "日期框1");
    EXPECT_FALSE(date->isEnabled());
    QTest::mouseClick(Control<QCheckBox>(*detail, "选择框1"), Qt::LeftButton);
    EXPECT_TRUE(date->isEnabled());
    date->setDate(QDate(2008, 2, 3));
    QTest::mouseClick(Control<QPushButton>(*detail, "按钮1"), Qt::LeftButton);
    ASSERT_TRUE(memos.GoTo(1));
    EXPECT_EQ(memos.ReadText(MemoField::kDate), QStringLiteral("2008年2月3日"));
    EXPECT_EQ(memos.ReadField(MemoField::kEveryDay), QVariant(false));
}

TEST_F(MemoDetailTest, DeleteMarksNothingOnNoAndRemovesOnlyThisMemoOnYes)
{
    store({{"01"}, {"02"}, {"03"}});
    // Another memo marked by the reminder, pending its user's answer.
    ASSERT_TRUE(memos.GoTo(3));
    ASSERT_TRUE(memos.MarkDeleted());
    openMemoTab();
    select(1);
    auto detail = openDetail();
    fake.messages.answer = false;
    QTest::mouseClick(Control<QPushButton>(*detail, "按钮2"), Qt::LeftButton);
    ASSERT_EQ(fake.messages.shown.size(), 1);
    EXPECT_EQ(fake.messages.shown[0].first, QStringLiteral("你确定要删除这条信息吗？"));
    EXPECT_EQ(fake.messages.shown[0].second, MessageBoxKind::YesNoQuestion);
    ASSERT_TRUE(memos.GoTo(2));
    EXPECT_FALSE(memos.IsMarkedDeleted());
    EXPECT_NE(detail->result(), QDialog::Accepted);

    fake.messages.answer = true;
    QTest::mouseClick(Control<QPushButton>(*detail, "按钮2"), Qt::LeftButton);
    EXPECT_EQ(detail->result(), QDialog::Accepted);
    EXPECT_EQ(numbersInFile(), QStringList({"01", "03"}));
    ASSERT_TRUE(memos.GoTo(3));
    EXPECT_TRUE(memos.IsMarkedDeleted());
    EXPECT_EQ(listed().size(), 2);
    EXPECT_TRUE(listed()[1].startsWith(QStringLiteral("03 、")));
    EXPECT_EQ(numberBox(), QStringLiteral("02"));
}

// Another program holds the file past the store's patience: the Yes is answered with a
// box, the memo stays, and the window stays open for another try.
TEST_F(MemoDetailTest, ADeleteTheFileRefusesSaysSoAndKeepsTheMemoAndTheWindow)
{
    store({{"01"}, {"02"}});
    openMemoTab();
    select(1);
    auto detail = openDetail();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(memos.path()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    fake.messages.answer = true;
    QTest::mouseClick(Control<QPushButton>(*detail, "按钮2"), Qt::LeftButton);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_EQ(fake.messages.shown.size(), 2);
    EXPECT_EQ(fake.messages.shown[1].first, kMemoNotDeleted.text);
    EXPECT_EQ(fake.messages.shown[1].second, MessageBoxKind::Stop);
    EXPECT_NE(detail->result(), QDialog::Accepted);
    EXPECT_EQ(numbersInFile(), QStringList({"01", "02"}));
    ASSERT_TRUE(memos.GoTo(2));
    EXPECT_FALSE(memos.IsMarkedDeleted());

    QTest::mouseClick(Control<QPushButton>(*detail, "按钮2"), Qt::LeftButton);
    EXPECT_EQ(detail->result(), QDialog::Accepted);
    EXPECT_EQ(numbersInFile(), QStringList{"01"});
}

TEST_F(MemoDetailTest, WithNoMemoToShowEditAndDeleteSaySoAndChangeNothing)
{
    openMemoTab();
    auto empty = openDetail();
    EXPECT_EQ(empty->memoRecord(), 0);
    fake.messages.answer = true;
    QTest::mouseClick(Control<QPushButton>(*empty, "按钮1"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(*empty, "按钮2"), Qt::LeftButton);
    ASSERT_EQ(fake.messages.shown.size(), 2);
    for (const auto& shown : fake.messages.shown)
        EXPECT_EQ(shown.first, zuruzo::kNoMemoSelected.text);
    EXPECT_EQ(memos.RecordCount(), 0);

    // The memo shown was removed by the reminder since the list was filled.
    store({{"01"}, {"02"}});
    window->memoTab()->RefreshMemoList();
    select(0);
    auto gone = openDetail();
    ASSERT_TRUE(memos.GoTo(1));
    ASSERT_TRUE(memos.MarkDeleted());
    ASSERT_TRUE(memos.PurgeCurrent());
    fake.messages.shown.clear();
    QTest::mouseClick(Control<QPushButton>(*gone, "按钮1"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(*gone, "按钮2"), Qt::LeftButton);
    ASSERT_EQ(fake.messages.shown.size(), 2);
    for (const auto& shown : fake.messages.shown)
        EXPECT_EQ(shown.first, kMemoGone.text);
    EXPECT_EQ(numbersInFile(), QStringList{"02"});
    ASSERT_TRUE(memos.GoTo(2));
    EXPECT_EQ(memos.ReadText(MemoField::kText), QStringLiteral("开会"));
}

} // namespace
