// Qt's own buttons speak Chinese in the real windows once the programs' start has loaded
// Qt's translation: the reminder's question, the ringtone's file dialog and the skin tab's
// colour dialog. Without the translation everything works in English and the log says so.
#include "../memo/memo_fixture.h"
#include "basic_tab.h"
#include "colour_chooser.h"
#include "fake_settings_services.h"
#include "file_chooser.h"
#include "memo_reminder_window.h"
#include "platform/qt_chinese_texts.h"
#include "platform/services.h"
#include "screenshots.h"
#include "settings_services.h"
#include "settings_window.h"
#include "settings_window_access.h"
#include "temp_run_directory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The texts of the buttons of the modal dialog that opens next, which is then cancelled;
// its picture is saved under that name for a person to look at.
QStringList ButtonsOfNextDialog(const QString& pictureName, const std::function<void()>& open)
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const QDialogButtonBox* buttons : dialog->findChildren<QDialogButtonBox*>())
            for (const QAbstractButton* button : buttons->buttons())
                texts << button->text();
        SavePicture(dialog->grab().toImage(), pictureName);
        dialog->reject();
    });
    open();
    return texts;
}

class QtChineseTextsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory())); }

    // The settings window with the desktop's own file and colour dialogs.
    std::unique_ptr<zuruzo::SettingsWindow> openSettingsWindow()
    {
        auto window = std::make_unique<zuruzo::SettingsWindow>(run.runDirectory(), services);
        window->show();
        window->OnSettingsWindowCreated();
        return window;
    }

    // The reminder's question of a one-off memo, asked by the real message boxes.
    QStringList reminderQuestionButtons(const QString& pictureName)
    {
        const int fired = AddMemo(memos, {DateText(2008, 1, 5), "10", "0"});
        Services real = fakes.common.services;
        Services withBoxes{
            real.time, real.programs, real.sounds, real.shutdown, system.services().messages,
            real.files};
        tavik::MemoReminderWindow reminder(memos, fired, withBoxes, {});
        reminder.show();
        return ButtonsOfNextDialog(pictureName, [&] { reminder.AcknowledgeMemo(); });
    }

    TempRunDirectory run;
    RecordFile memos;
    SystemServices system;
    FakeSettingsServices fakes;
    DesktopFileChooser files;
    zuruzo::SettingsServices services{.common = fakes.common.services,
                                      .fileChooser = files,
                                      .colours = zuruzo::DesktopColourChooser(),
                                      .webPages = fakes.webPages,
                                      .autorun = fakes.autorun,
                                      .computerClock = fakes.computerClock};
};

TEST_F(QtChineseTextsTest, MessageBoxFileDialogAndColourDialogShowChineseButtons)
{
    ASSERT_TRUE(LoadQtChineseTexts(*qApp));

    const QStringList question = reminderQuestionButtons(QStringLiteral("qt_zh_question.png"));
    EXPECT_EQ(question.size(), 2) << question.join(u' ').toStdString();
    EXPECT_TRUE(question.filter(QStringLiteral("是")).size() == 1
                && question.filter(QStringLiteral("否")).size() == 1)
        << question.join(u' ').toStdString();

    const auto window = openSettingsWindow();
    const QStringList file = ButtonsOfNextDialog(QStringLiteral("qt_zh_file_dialog.png"),
                                                 [&] { window->basicTab()->ChooseRingtone(); });
    EXPECT_EQ(file.filter(QStringLiteral("打开")).size(), 1) << file.join(u' ').toStdString();
    EXPECT_EQ(file.filter(QStringLiteral("取消")).size(), 1) << file.join(u' ').toStdString();

    ASSERT_TRUE(ClickTab(*window, 1));
    auto* picker = Control<QAbstractButton>(*window, "颜色选择器1");
    ASSERT_NE(picker, nullptr);
    const QStringList colour
        = ButtonsOfNextDialog(QStringLiteral("qt_zh_colour_dialog.png"), [&] { picker->click(); });
    EXPECT_EQ(colour.filter(QStringLiteral("确定")).size(), 1) << colour.join(u' ').toStdString();
    EXPECT_EQ(colour.filter(QStringLiteral("取消")).size(), 1) << colour.join(u' ').toStdString();
}

TEST_F(QtChineseTextsTest, WithoutTheTranslationTheBoxesWorkInEnglishAndTheLogSaysSo)
{
    static QStringList logged;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; });
    const QTemporaryDir noTranslations;
    const bool loaded = LoadQtChineseTexts(*qApp, noTranslations.path());
    qInstallMessageHandler(previous);
    EXPECT_FALSE(loaded);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().contains(QStringLiteral("qtbase_zh_CN"))
                && logged.first().contains(QStringLiteral("English")))
        << logged.first().toStdString();

    const QStringList question = reminderQuestionButtons(QStringLiteral("qt_en_question.png"));
    EXPECT_EQ(question.filter(QStringLiteral("Yes")).size(), 1)
        << question.join(u' ').toStdString();
    EXPECT_EQ(question.filter(QStringLiteral("No")).size(), 1) << question.join(u' ').toStdString();
}

} // namespace
