// No window of the suite cuts a text: every label, button, check box and radio button of
// every window draws its text within its box, in the font it uses. The windows are the
// real ones, filled as a user meets them (the longest date of a year on a reminder, the
// strip widened, each settings tab in front).
#include "../memo/memo_fixture.h"
#include "about_window.h"
#include "alarm_player_window.h"
#include "clock_menu.h"
#include "clock_options.h"
#include "clock_window.h"
#include "cut_texts.h"
#include "digital_clock_window.h"
#include "fake_settings_services.h"
#include "ini_settings.h"
#include "lunar_calendar_window.h"
#include "memo_detail_window.h"
#include "memo_edit_window.h"
#include "memo_reminder_window.h"
#include "memo_tab.h"
#include "month_calendar_window.h"
#include "screenshots.h"
#include "settings_model.h"
#include "settings_window.h"
#include "settings_window_access.h"
#include "shutdown_timer_window.h"
#include "shutdown_warning_window.h"
#include "skin_size_window.h"
#include "skins.h"
#include "temp_run_directory.h"

#include <QListWidget>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

void ExpectNoCutText(QWidget& window, const char* which)
{
    window.show();
    QCoreApplication::processEvents();
    const QStringList cut = CutTexts(window);
    EXPECT_TRUE(cut.isEmpty()) << which << ":\n" << cut.join(u'\n').toStdString();
}

class TextsFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.openSettings(record));
        ASSERT_TRUE(settings.open(run.runDirectory()));
        ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory()));
        // The widest date and time a memo is stored with.
        fired = AddMemo(memos, {DateText(2026, 12, 31), "23", "59", QStringLiteral("交报告")});
    }

    TempRunDirectory run;
    FakeSettingsServices fakes;
    FakeServices& fake = fakes.common;
    RecordFile record;
    RecordFile memos;
    SettingsModel settings;
    int fired = 0;
};

TEST_F(TextsFitTest, TheClocksWindows)
{
    ClockWindow clock(run.runDirectory(), fake.services);
    ExpectNoCutText(clock, "clock");
    AboutWindow about;
    ExpectNoCutText(about, "about");
    MonthCalendarWindow calendar(QDate(2026, 12, 31));
    ExpectNoCutText(calendar, "month calendar");
    ShutdownTimerWindow shutdown(settings, fake.services, nullptr);
    ExpectNoCutText(shutdown, "shutdown timer");
}

TEST_F(TextsFitTest, TheDigitalStripWidened)
{
    GmtIniSettings gmtIni{run.runDirectory()};
    QWidget analog;
    ClockOptions options;
    options.set(ClockOption::DigitalClock, true);
    ClockMenu menu{options, &analog};
    fake.time.now = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
    DigitalClockWindow strip(options, menu, settings, gmtIni, fake.time, analog);
    strip.ticker().stop();
    strip.show();
    strip.OnDigitalClockTick();
    strip.findChild<QToolButton*>()->click();
    ExpectNoCutText(strip, "digital strip");
}

TEST_F(TextsFitTest, EveryTabOfTheSettingsWindowAndItsWindows)
{
    zuruzo::SettingsWindow window(run.runDirectory(), fakes.services);
    window.show();
    window.OnSettingsWindowCreated();
    // The widest values: "255" (as shipped), and 11:55 at the slider's "143".
    Control<QSlider>(window, "滑块条2")->setValue(143);
    for (int tab = 0; tab < window.tabs()->count(); ++tab) {
        ASSERT_TRUE(ClickTab(window, tab));
        ExpectNoCutText(window, qPrintable(window.tabs()->tabText(tab)));
        SavePicture(window.grab().toImage(), QStringLiteral("tab%1.png").arg(tab));
    }
    zuruzo::SkinSizeWindow size(settings, fake.messages, ShippedSkins().at(1).png);
    ExpectNoCutText(size, "skin size");
    window.memoTab()->RefreshMemoList();
    Control<QListWidget>(window, "备忘列表")->setCurrentRow(0);
    const auto detail = window.memoTab()->CreateMemoDetail();
    ExpectNoCutText(*detail, "memo detail");
}

TEST_F(TextsFitTest, TheReminderAndTheMemoEditWindow)
{
    tavik::MemoReminderWindow reminder(memos, fired, fake.services, {});
    ExpectNoCutText(reminder, "reminder");
    SavePicture(reminder.grab().toImage(), QStringLiteral("reminder_first_row.png"));
    tavik::MemoEditWindow editor(memos, fired, fake.services);
    ExpectNoCutText(editor, "memo edit");
    // Hour and minute texts as a user may have typed them in an editor.
    const int typed = AddMemo(memos, {QStringLiteral("每一天"), "010", "7.5", "开会", true});
    tavik::MemoReminderWindow typedReminder(memos, typed, fake.services, {});
    ExpectNoCutText(typedReminder, "reminder of typed hour and minute");
}

TEST_F(TextsFitTest, ThePopUpPrograms)
{
    sondrel::AlarmPlayerWindow alarm(run.runDirectory(), fake.messages);
    ExpectNoCutText(alarm, "alarm");
    farlow::ShutdownWarningWindow warning(fake.sounds);
    ExpectNoCutText(warning, "shutdown warning");
    LunarCalendarWindow lunar(fake.time, fake.sounds, run.file(u"sound/农历.wav"));
    ExpectNoCutText(lunar, "lunar calendar");
}

} // namespace
