// Every action of the settings window that writes a store, on stores it may read but not
// write: one stop box per action saying what was not saved and why, the window keeping
// what the user set, and both files as they were.
#include "settings_fixture.h"

#include "memo_detail_window.h"
#include "memo_tab.h"
#include "read_only_folder.h"
#include "settings_record.h"
#include "skin_size_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>

namespace {

const QString kSettingsRefused = QStringLiteral("没有写入记录文件的权限，设置未保存。");
const QString kMemoRefused = QStringLiteral("没有写入记录文件的权限，备忘信息未保存。");

class StoreWriteFailureTest : public SettingsWindowTest {
protected:
    void SetUp() override
    {
        SettingsWindowTest::SetUp();
        ASSERT_TRUE(memos.AppendRecordWith({{MemoField::kNumber, QStringLiteral("01")},
                                            {MemoField::kDate, QStringLiteral("2008年1月6日")},
                                            {MemoField::kHour, QStringLiteral("9")},
                                            {MemoField::kMinute, QStringLiteral("05")},
                                            {MemoField::kText, QStringLiteral("开会")},
                                            {MemoField::kEveryDay, false}}));
    }

    QWidget& page(int tab) const { return *window->tabs()->widget(tab); }

    void typeInto(const char* combo, const QString& text) const
    {
        QLineEdit* edit = child<QComboBox>(combo)->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    void pressOnSlider(const char* name, Qt::Key key) const
    {
        QSlider* slider = child<QSlider>(name);
        slider->setFocus();
        QTest::keyClick(slider, key);
    }
};

// One action, what its box says, and how the window shows it kept the user's input.
struct WriteAction {
    const char* name;
    int tab;
    std::function<void()> act;
    QString box;
    std::function<void()> expectInputKept = [] {};
};

} // namespace

TEST_F(StoreWriteFailureTest, EachActionSaysOnceWhatWasNotSavedAndWhyAndKeepsTheInput)
{
    const QList<WriteAction> actions = {
        {"memo added", zuruzo::SettingsWindow::Memo,
         [this] {
             QTest::mouseClick(child<QCheckBox>("选择框3"), Qt::LeftButton);
             typeInto("记事时", QStringLiteral("23"));
             typeInto("记事分", QStringLiteral("55"));
             child<QPlainTextEdit>("记事内容")->setPlainText(QStringLiteral("买菜"));
             QTest::mouseClick(child<QPushButton>("添加按钮"), Qt::LeftButton);
         },
         kMemoRefused,
         [this] {
             EXPECT_EQ(child<QPlainTextEdit>("记事内容")->toPlainText(), QStringLiteral("买菜"));
             EXPECT_EQ(child<QComboBox>("记事时")->currentText(), QStringLiteral("23"));
         }},
        {"memo edited in the detail window", zuruzo::SettingsWindow::Memo,
         [this] {
             const std::unique_ptr<zuruzo::MemoDetailWindow> detail
                 = window->memoTab()->CreateMemoDetail();
             Control<QPlainTextEdit>(*detail, "编辑框5")->setPlainText(QStringLiteral("改期"));
             QTest::mouseClick(Control<QPushButton>(*detail, "按钮1"), Qt::LeftButton);
             EXPECT_NE(detail->result(), QDialog::Accepted) << "the window stays open";
             EXPECT_EQ(Control<QPlainTextEdit>(*detail, "编辑框5")->toPlainText(),
                       QStringLiteral("改期"));
         },
         kMemoRefused},
        {"transparency", zuruzo::SettingsWindow::Basic,
         [this] { pressOnSlider("滑块条1", Qt::Key_PageDown); }, kSettingsRefused,
         [this] { EXPECT_LT(child<QSlider>("滑块条1")->value(), 255); }},
        {"alarm time", zuruzo::SettingsWindow::Basic,
         [this] { pressOnSlider("滑块条2", Qt::Key_Right); }, kSettingsRefused},
        {"skin applied", zuruzo::SettingsWindow::Skin,
         [this] {
             QTest::mouseClick(Control<QPushButton>(page(zuruzo::SettingsWindow::Skin), "按钮2"),
                               Qt::LeftButton);
         },
         kSettingsRefused},
        {"skin size", zuruzo::SettingsWindow::Skin,
         [this] {
             zuruzo::SkinSizeWindow sizes(window->settings(), fake.messages, QByteArray());
             sizes.show();
             sizes.slider().setFocus();
             QTest::keyClick(&sizes.slider(), Qt::Key_Down);
             EXPECT_EQ(sizes.slider().value(), 9) << "the slider stays where it was set";
         },
         kSettingsRefused},
        {"autorun", zuruzo::SettingsWindow::System,
         [this] {
             QTest::mouseClick(Control<QCheckBox>(page(zuruzo::SettingsWindow::System), "选择框1"),
                               Qt::LeftButton);
         },
         kSettingsRefused},
    };

    const QHash<QString, QVariant> settingsBefore = settings.ReadRecord();
    const QList<StoredRecord> memosBefore
        = memos.ReadAllRecords({MemoField::kNumber, MemoField::kText, MemoField::kHour});
    const ReadOnlyFile readOnlySettings(settings.path());
    const ReadOnlyFile readOnlyMemos(memos.path());
    if (!readOnlySettings.holds() || !readOnlyMemos.holds())
        GTEST_SKIP() << "the stores could not be made read-only here";
    openWindow();
    ASSERT_TRUE(fake.messages.shown.isEmpty()) << "both stores opened for reading";

    for (const WriteAction& action : actions) {
        SCOPED_TRACE(action.name);
        fake.messages.shown.clear();
        clickTab(action.tab);
        action.act();
        ASSERT_EQ(fake.messages.shown.size(), 1);
        EXPECT_EQ(fake.messages.shown[0].first, action.box);
        EXPECT_EQ(fake.messages.shown[0].second, MessageBoxKind::Stop);
        action.expectInputKept();
    }

    // 确定 stores the AM/PM pair: the window stays open for another try.
    fake.messages.shown.clear();
    clickTab(zuruzo::SettingsWindow::Basic);
    QTest::mouseClick(Control<QPushButton>(page(zuruzo::SettingsWindow::Basic), "按钮1"),
                      Qt::LeftButton);
    ASSERT_EQ(fake.messages.shown.size(), 1);
    EXPECT_EQ(fake.messages.shown[0].first, kSettingsRefused);
    EXPECT_TRUE(window->isVisible());

    EXPECT_EQ(settings.ReadRecord(), settingsBefore);
    EXPECT_EQ(memos.ReadAllRecords({MemoField::kNumber, MemoField::kText, MemoField::kHour}).size(),
              memosBefore.size());
    ASSERT_TRUE(memos.GoFirst());
    EXPECT_EQ(memos.ReadText(MemoField::kText), QStringLiteral("开会"));
}
