// The settings window on the test display, over one run directory with the real clock,
// the real memo watcher and the real alarm ringer: a transparency set here reaches the
// clock's window, an alarm set here starts the ringer at its minute, and a memo added
// here pops up in the watcher. Each tab is grabbed into the build folder and checked for
// drawn Chinese glyphs.
#include "clock_window.h"
#include "eventually.h"
#include "fake_file_chooser.h"
#include "fake_services.h"
#include "installed_program.h"
#include "program_copy.h"
#include "screenshots.h"
#include "settings_record.h"
#include "settings_services.h"
#include "settings_window.h"
#include "settings_window_access.h"
#include "temp_run_directory.h"
#include "text_shapes.h"
#include "tone_wav.h"
#include "watcher_process.h"
#include "x11_tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>

using namespace SettingsField;

namespace {

class ZuruzoRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.openSettings(record));
        record.WriteField(kWindowLeft, 600);
        record.WriteField(kWindowTop, 40);
        record.WriteField(kMemoOption, false);
        record.WriteField(kAlarmOption, false);
        record.WriteField(kClockHidden, false);
    }

    zuruzo::SettingsWindow& openSettings(Services& common)
    {
        services
            = std::make_unique<zuruzo::SettingsServices>(zuruzo::SettingsServices{common, chooser});
        window = std::make_unique<zuruzo::SettingsWindow>(run.runDirectory(), *services);
        window->move(20, 40);
        window->show();
        window->OnSettingsWindowCreated();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    void clickTab(int index) { ASSERT_TRUE(ClickTab(*window, index)); }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        return Control<Widget>(*window, name);
    }

    void typeInto(const char* combo, const QString& text)
    {
        QLineEdit* edit = child<QComboBox>(combo)->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    TempRunDirectory run;
    RecordFile record;
    FakeServices fake;
    SystemServices system;
    FakeFileChooser chooser;
    std::unique_ptr<zuruzo::SettingsServices> services;
    std::unique_ptr<zuruzo::SettingsWindow> window;
};

TEST_F(ZuruzoRunTest, ATransparencySetHereReachesTheRunningClockWithinTwoSeconds)
{
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));
    InstalledProgram clock(run, QStringLiteral("clock"));
    ASSERT_TRUE(clock.start());
    const QString face = WaitForWindow(clock.process().processId(), QStringLiteral("Zorvane "));
    ASSERT_FALSE(face.isEmpty());
    ASSERT_EVENTUALLY(WindowOpacity(face) > 0.99, 5000);

    openSettings(system.services());
    QSlider* slider = child<QSlider>("滑块条1");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageDown);
    const int alpha = slider->value();
    ASSERT_LT(alpha, 255);
    ASSERT_EQ(record.ReadField(kTransparency), QVariant(alpha));
    ASSERT_EVENTUALLY(std::fabs(WindowOpacity(face) - alpha / 255.0) < 0.005, 2000);
    EXPECT_EQ(clock.process().state(), QProcess::Running);
}

TEST_F(ZuruzoRunTest, AnAlarmSetHereStartsTheRealRingerAtItsMinute)
{
    const QString sondrel = CopyProgramInto(run, QStringLiteral("Sondrel"));
    ASSERT_FALSE(sondrel.isEmpty());
    const QString ringtone = run.file(u"music/闹钟.wav");
    ASSERT_TRUE(QDir().mkpath(run.file(u"music")));
    ASSERT_TRUE(WriteToneWav(ringtone, 1500));

    openSettings(system.services());
    chooser.answer = ringtone;
    QTest::mouseClick(child<QPushButton>("超级按钮1"), Qt::LeftButton);
    // 7:35 on the dial, PM: 19:35.
    QSlider* slider = child<QSlider>("滑块条2");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Home);
    for (int i = 0; i < 7 * 12 + 7; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    QTest::mouseClick(child<QRadioButton>("单选框11"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("按钮1"), Qt::LeftButton);
    ASSERT_FALSE(window->isVisible());
    window.reset();
    record.WriteField(kAlarmOption, true); // ticked in the clock's menu

    // The clock on a time source of the test's, starting the real programs.
    Services clockServices = fake.startingProgramsWith(system.services().programs);
    ClockWindow clock(run.runDirectory(), clockServices);
    clock.OnClockWindowCreated();
    clock.ticker().stop();
    const QDate today(2008, 1, 5);
    clock.OnClockTick(QDateTime(today, QTime(7, 35, 5)));
    clock.OnClockTick(QDateTime(today, QTime(19, 34, 5)));
    QTest::qWait(500);
    EXPECT_EQ(WatcherPid(sondrel), 0) << "the ringer started before its minute";
    clock.OnClockTick(QDateTime(today, QTime(19, 35, 5)));
    qint64 ringer = 0;
    ASSERT_EVENTUALLY((ringer = WatcherPid(sondrel)) != 0, 10000);
    const WatcherGuard guard(ringer);
    // It plays the ringtone chosen here to its end, then ends by itself.
    ASSERT_EVENTUALLY(!IsProcessRunning(ringer), 15000);
}

TEST_F(ZuruzoRunTest, AMemoAddedHerePopsUpInTheRealWatcher)
{
    InstalledProgram tavik(run, QStringLiteral("Tavik"));
    ASSERT_TRUE(tavik.start());
    openSettings(system.services());
    clickTab(zuruzo::SettingsWindow::Memo);

    // An every-day memo at the minute after the next, so that the add is done in time.
    const QDateTime due = QDateTime::currentDateTime().addSecs(65);
    QTest::mouseClick(child<QCheckBox>("选择框3"), Qt::LeftButton);
    typeInto("记事时", QString::number(due.time().hour()));
    typeInto("记事分", QString::number(due.time().minute()));
    QTest::mouseClick(child<QPushButton>("添加按钮"), Qt::LeftButton);
    ASSERT_TRUE(fake.messages.shown.isEmpty());
    ASSERT_EQ(child<QLineEdit>("序号")->text(), QStringLiteral("02"));

    const QString reminder
        = WaitForWindow(tavik.process().processId(), QStringLiteral("Tavik"), 140000);
    ASSERT_FALSE(reminder.isEmpty()) << "no reminder by " << due.toString().toStdString();
    EXPECT_EQ(WindowGeometry(reminder).size(), QSize(443, 336));
}

TEST_F(ZuruzoRunTest, EachTabShowsChineseGlyphs)
{
    openSettings(system.services());
    QFont font = window->font();
    const QImage missing = Glyph(font, U'\U0010FFFD');
    for (int tab = 0; tab < window->tabs()->count(); ++tab) {
        SCOPED_TRACE(tab);
        clickTab(tab);
        QTest::qWait(300);
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
        const QString path = SavePicture(shot, QStringLiteral("zuruzo_tab%1.png").arg(tab));
        const QString caption = window->tabs()->tabText(tab);
        for (const char32_t character : caption.toUcs4())
            EXPECT_FALSE(Glyph(font, character) == missing) << static_cast<unsigned>(character);
        // The tab row: each caption's characters break into strokes.
        const QRect row
            = window->tabs()->tabBar()->geometry().translated(window->tabs()->geometry().topLeft());
        const TextShapes captions = CountTextShapes(shot, row, IsDarkText);
        EXPECT_GT(captions.shapes, 14 + 3) << path.toStdString();
        // The page shows its controls' Chinese texts too.
        QWidget* page = window->tabs()->currentWidget();
        const QRect area(page->mapTo(window.get(), QPoint(0, 0)), page->size());
        EXPECT_GT(CountTextShapes(shot, area, IsDarkText).shapes, 30) << path.toStdString();
        std::cout << "screenshot: " << path.toStdString() << " (" << captions.shapes
                  << " shapes in the tab row)\n";
    }
}

} // namespace
