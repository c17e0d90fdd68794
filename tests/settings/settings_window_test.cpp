// The settings window on real files: its frame and tabs, the loading of the settings
// into the controls without a write, the current-file rule, "确定" storing PM and the
// system time display.
#include "settings_fixture.h"

#include "eventually.h"

#include "basic_tab.h"
#include "memo_record.h"
#include "settings_record.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

using namespace SettingsField;

namespace {

TEST_F(SettingsWindowTest, OpensOnTheBasicTabWithItsFourTabsInOrder)
{
    openWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("设置"));
    EXPECT_EQ(window->size(), QSize(381, 450));
    QTabWidget* tabs = window->tabs();
    EXPECT_EQ(tabs->objectName(), QStringLiteral("高级选择夹1"));
    ASSERT_EQ(tabs->count(), 4);
    const QStringList captions = {"基本设置", "皮肤更换", "备忘录设置", "系统设置"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(fake.messages.shown.isEmpty());

    // Each tab's 确定 at one place, whole on its page: it stays under the mouse from tab
    // to tab.
    const char* oks[] = {"按钮1", "按钮4", "按钮7", "按钮5"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(oks[i]);
        tabs->setCurrentIndex(i);
        QWidget* page = tabs->widget(i);
        const QPushButton* ok = child<QPushButton>(oks[i]);
        EXPECT_TRUE(ok->text().startsWith(QStringLiteral("确定")));
        const QRect place(ok->mapTo(page, QPoint(0, 0)), ok->size());
        EXPECT_EQ(place, QRect(264, 344, 80, 24));
        EXPECT_TRUE(page->rect().contains(place)) << page->height();
    }
}

TEST_F(SettingsWindowTest, LoadsTheRecordIntoTheBasicTabWithoutWritingIt)
{
    const struct {
        QVariant alarm;
        QVariant transparency;
        bool pm;
        int alarmShown;
        int transparencyShown;
    } cases[] = {
        {36.0, 200, true, 36, 200},
        {36.0, 200, false, 36, 200},
        // Numbers of either type, made whole toward zero.
        {143.9, 200.7, false, 143, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pm);
        ASSERT_TRUE(settings.WriteField(kAlarmSliderPosition, c.alarm));
        ASSERT_TRUE(settings.WriteField(kTransparency, c.transparency));
        ASSERT_TRUE(settings.WriteField(kAlarmPm, c.pm));
        ASSERT_TRUE(settings.WriteField(kAlarmHour, QStringLiteral("3")));
        ASSERT_TRUE(settings.WriteField(kAlarmMinute, QStringLiteral("0")));
        ASSERT_TRUE(settings.WriteField(kRingtonePath, QStringLiteral("/music/闹钟.wav")));
        const qint64 before = settings.DataVersion();

        openWindow();
        EXPECT_EQ(child<QSlider>("滑块条2")->value(), c.alarmShown);
        EXPECT_EQ(child<QLineEdit>("编辑框1")->text(), QString::number(c.alarmShown));
        EXPECT_EQ(child<QSlider>("滑块条1")->value(), c.transparencyShown);
        EXPECT_EQ(child<QLineEdit>("编辑框4")->text(), QString::number(c.transparencyShown));
        EXPECT_EQ(child<QLineEdit>("编辑框2")->text(), QStringLiteral("3"));
        EXPECT_EQ(child<QLineEdit>("编辑框3")->text(), QStringLiteral("0"));
        EXPECT_EQ(child<QLabel>("透明标签9")->text(), QStringLiteral("/music/闹钟.wav"));
        EXPECT_EQ(child<QRadioButton>("单选框11")->isChecked(), c.pm);
        EXPECT_EQ(child<QRadioButton>("单选框10")->isChecked(), !c.pm);
        EXPECT_EQ(settings.DataVersion(), before) << "loading wrote the record";
        EXPECT_EQ(settings.ReadField(kAlarmSliderPosition), c.alarm);
        EXPECT_EQ(settings.ReadField(kTransparency), c.transparency);
        window.reset();
    }
}

TEST_F(SettingsWindowTest, AfterTheMemoTabBasicWritesStillLandInTheSettingsRecord)
{
    openWindow();
    clickTab(zuruzo::SettingsWindow::Memo);
    clickTab(zuruzo::SettingsWindow::Basic);
    QSlider* slider = child<QSlider>("滑块条1");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(settings.ReadField(kTransparency), QVariant(1));
    EXPECT_EQ(settings.ReadField(kDefaultTransparency), QVariant(1));
    EXPECT_EQ(memos.RecordCount(), 0) << "a settings write reached the memo file";

    // "确定" on the memo tab stores PM in the settings record too, and ends the window.
    QTest::mouseClick(child<QRadioButton>("单选框11"), Qt::LeftButton);
    clickTab(zuruzo::SettingsWindow::Memo);
    QTest::mouseClick(child<QPushButton>("按钮7"), Qt::LeftButton);
    EXPECT_EQ(settings.ReadField(kAlarmPm), QVariant(true));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(memos.RecordCount(), 0);
}

TEST_F(SettingsWindowTest, PmWaitsForAnOkAndClosingOtherwiseLeavesItAsItWas)
{
    ASSERT_TRUE(settings.WriteField(kAlarmPm, false));
    openWindow();
    QTest::mouseClick(child<QRadioButton>("单选框11"), Qt::LeftButton);
    EXPECT_EQ(settings.ReadField(kAlarmPm), QVariant(false));
    window->close();
    EXPECT_EQ(settings.ReadField(kAlarmPm), QVariant(false));

    openWindow();
    QTest::mouseClick(child<QRadioButton>("单选框11"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("按钮1"), Qt::LeftButton);
    EXPECT_EQ(settings.ReadField(kAlarmPm), QVariant(true));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SettingsWindowTest, TheSystemTimeIsShownEachSecondFromTheTimeSource)
{
    fake.time.now = QDateTime(QDate(2008, 12, 31), QTime(23, 59, 59));
    openWindow();
    QSignalSpy shown(window.get(), &zuruzo::SettingsWindow::systemTimeShown);
    EXPECT_TRUE(window->systemTimeTimer().isActive());
    EXPECT_EQ(window->systemTimeTimer().interval(), 1000);
    window->ShowSystemTime();
    fake.time.now = fake.time.now.addSecs(1);
    ASSERT_EVENTUALLY(shown.size() >= 2, 5000);
    EXPECT_EQ(shown[0][0].toString(), QStringLiteral("2008年12月31日  23:59:59"));
    EXPECT_EQ(shown[1][0].toString(), QStringLiteral("2009年1月1日  0:0:0"));
}

TEST_F(SettingsWindowTest, AFileThatDoesNotOpenIsSaidAndTheWindowStillOpens)
{
    ASSERT_TRUE(QFile::remove(run.file(u"Data/bwjl.edb")));
    openWindow();
    ASSERT_EQ(fake.messages.shown.size(), 1);
    EXPECT_TRUE(fake.messages.shown[0].first.contains(QStringLiteral("bwjl.edb")));
    EXPECT_EQ(fake.messages.shown[0].second, MessageBoxKind::Stop);
    clickTab(zuruzo::SettingsWindow::Memo);
}

} // namespace
