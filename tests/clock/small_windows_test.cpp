// The timed-shutdown setup, the month calendar and the about window.
#include "about_window.h"
#include "fake_services.h"
#include "month_calendar_window.h"
#include "settings_model.h"
#include "shutdown_timer_window.h"
#include "temp_run_directory.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace SettingsField;

// Drives three small windows through their widgets and checks what they show, what they store and
// how they close. For the shutdown setup, a test seeds the four fields through record, builds the
// window on settings and the fake services, usually changes boxes and presses a button or key,
// then reads the fields back through record. SetUp opens both handles on the same run directory.
// Seeding has to come before the window is built, since the boxes show the stored choices from
// then on.
class ShutdownTimerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, so no test runs on settings that did not
        // open.
        ASSERT_TRUE(run.openSettings(record));
        ASSERT_TRUE(settings.open(run.runDirectory()));
    }

    void Store(const QString& hour, const QString& minute, const QString& mode, bool armed)
    {
        record.WriteField(kShutdownHour, hour);
        record.WriteField(kShutdownMinute, minute);
        record.WriteField(kShutdownMode, mode);
        record.WriteField(kShutdownArmed, armed);
    }
    void ExpectStored(const QString& hour, const QString& minute, const QString& mode, bool armed)
    {
        EXPECT_EQ(record.ReadField(kShutdownHour), QVariant(hour));
        EXPECT_EQ(record.ReadField(kShutdownMinute), QVariant(minute));
        EXPECT_EQ(record.ReadField(kShutdownMode), QVariant(mode));
        EXPECT_EQ(record.ReadField(kShutdownArmed), QVariant(armed));
    }

    // Declared first, so it is destroyed last, after the settings and the record that were opened
    // in it.
    TempRunDirectory run;
    FakeServices fakes;
    // The clock's settings, and a second handle on the file to look at what it stored.
    SettingsModel settings;
    RecordFile record;
};

TEST_F(ShutdownTimerWindowTest, ShowsTheStoredChoicesAndItsDesign)
{
    Store("22", "30", "休眠", true);
    ShutdownTimerWindow window(settings, fakes.services, nullptr);

    EXPECT_EQ(window.windowTitle(), "定时关机");
    EXPECT_EQ(window.hourBox().count(), 24);
    EXPECT_EQ(window.hourBox().itemText(23), "23");
    EXPECT_EQ(window.minuteBox().count(), 12);
    // Twelve items with "05" as the second fit five-minute steps, so "30" can be chosen while the
    // "07" stored in the next test has no item.
    EXPECT_EQ(window.minuteBox().itemText(1), "05");
    EXPECT_EQ(window.hourBox().currentText(), "22");
    EXPECT_EQ(window.minuteBox().currentText(), "30");
    EXPECT_EQ(window.modeBox().currentText(), "休眠");
    EXPECT_TRUE(window.armedBox().isChecked());
    EXPECT_EQ(window.armedBox().text(), " 应用：");
    EXPECT_EQ(window.confirmButton().text(), "确定[&Y]");
}

TEST_F(ShutdownTimerWindowTest, StoredTextsThatAreNoItemAreKeptWhenNothingIsChosen)
{
    // Written by another program: no item of the lists shows them.
    Store("7.5", "07", "待机", false);
    {
        // The inner block destroys this window before the second one is built, which then starts
        // from what the first confirm left stored.
        ShutdownTimerWindow window(settings, fakes.services, nullptr);
        window.show();
        // An empty box can hide a stored text that has no item, so confirming must write back
        // "7.5" here and not the empty text on display.
        EXPECT_EQ(window.hourBox().currentText(), "");
        QTest::mouseClick(&window.confirmButton(), Qt::LeftButton);
    }
    ExpectStored("7.5", "07", "待机", false);

    // A choice replaces the kept text of its own box only.
    ShutdownTimerWindow window(settings, fakes.services, nullptr);
    window.show();
    window.hourBox().setCurrentText("22");
    QTest::mouseClick(&window.confirmButton(), Qt::LeftButton);
    // Only the hour was chosen, so "7.5" gives way to "22", while "07" and "待机" stay although
    // their boxes have no such item.
    ExpectStored("22", "07", "待机", false);
}

TEST_F(ShutdownTimerWindowTest, ConfirmStoresTheFourChoices)
{
    Store("", "", "关机", false);
    ShutdownTimerWindow window(settings, fakes.services, nullptr);
    window.show();
    window.hourBox().setCurrentText("22");
    window.minuteBox().setCurrentText("30");
    window.modeBox().setCurrentText("休眠");
    window.armedBox().setChecked(true);

    QTest::mouseClick(&window.confirmButton(), Qt::LeftButton);

    ExpectStored("22", "30", "休眠", true);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(ShutdownTimerWindowTest, EmptyTimesStoreEmptyWhileNotArmed)
{
    Store("", "", "关机", false);
    ShutdownTimerWindow window(settings, fakes.services, nullptr);
    EXPECT_EQ(window.hourBox().currentText(), "");

    // With the armed box unticked, confirming accepts the missing times and keeps them as empty
    // texts.
    QTest::mouseClick(&window.confirmButton(), Qt::LeftButton);

    ExpectStored("", "", "关机", false);
}

// A missing hour alone is enough to refuse, as the minute is "30". Confirming then shows one
// exclamation message, leaves the stored fields as they were, armed flag included, and does not
// accept the dialog.
TEST_F(ShutdownTimerWindowTest, RefusesToArmWithoutAChosenTime)
{
    Store("", "30", "关机", false);
    ShutdownTimerWindow window(settings, fakes.services, nullptr);
    window.armedBox().setChecked(true);

    QTest::mouseClick(&window.confirmButton(), Qt::LeftButton);

    // ASSERT ends the test when no message was shown, because the next lines index shown[0].
    ASSERT_EQ(fakes.messages.shown.size(), 1);
    EXPECT_TRUE(fakes.messages.shown[0].first.contains("设定时"));
    EXPECT_EQ(fakes.messages.shown[0].second, MessageBoxKind::Exclamation);
    ExpectStored("", "30", "关机", false);
    EXPECT_NE(window.result(), QDialog::Accepted);
}

TEST_F(ShutdownTimerWindowTest, UntickingDisarmsAndKeepsTheTime)
{
    Store("22", "30", "关机", true);
    ShutdownTimerWindow window(settings, fakes.services, nullptr);
    window.armedBox().setChecked(false);

    QTest::mouseClick(&window.confirmButton(), Qt::LeftButton);

    ExpectStored("22", "30", "关机", false);
}

TEST_F(ShutdownTimerWindowTest, EscapeStoresNothing)
{
    Store("22", "30", "关机", false);
    ShutdownTimerWindow window(settings, fakes.services, nullptr);
    window.show();
    window.hourBox().setCurrentText("7");
    // Both a time and the armed flag are changed before Escape, so a write of either one would
    // show in the stored fields.
    window.armedBox().setChecked(true);

    QTest::keyClick(&window, Qt::Key_Escape);

    ExpectStored("22", "30", "关机", false);
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST(MonthCalendarWindowTest, OpensAtToday)
{
    MonthCalendarWindow window(QDate(2008, 2, 7));
    EXPECT_EQ(window.windowTitle(), "公历月历");
    EXPECT_EQ(window.calendar().selectedDate(), QDate(2008, 2, 7));
    // QCalendarWidget keeps the month page apart from the selected date, so both are checked.
    EXPECT_EQ(window.calendar().monthShown(), 2);
}

TEST(AboutWindowTest, DescribesTheClockAndEndsWithItsAddress)
{
    AboutWindow window;
    EXPECT_EQ(window.windowTitle(), "关于多功能Zorvane");
    const QString text = window.descriptionBox().toPlainText();
    EXPECT_TRUE(text.startsWith("    说明:"));
    EXPECT_TRUE(text.endsWith(AboutWindow::kProjectAddress));
    // One newline means two lines, the last of them ending with the address.
    EXPECT_EQ(text.count('\n'), 1);
    EXPECT_EQ(window.closeButton().text(), "确定(&X)");
    // A window that was never shown is not visible either, so it is shown first to let the last
    // check prove that the click closed it.
    window.show();
    QTest::mouseClick(&window.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}
