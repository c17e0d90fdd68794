// Texts from outside (the memo file, GMT.ini, the settings record, file names) are shown
// as stored in every place they appear: a tag is shown as its characters, "<!--" hides
// nothing, and an image tag naming a FIFO opens nothing (the FIFO's watch would see it).
#include "../memo/memo_fixture.h"
#include "basic_tab.h"
#include "clock_menu.h"
#include "clock_options.h"
#include "digital_clock_window.h"
#include "fake_settings_services.h"
#include "fifo_reader_watch.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "ini_settings.h"
#include "memo_detail_window.h"
#include "memo_edit_window.h"
#include "memo_reminder_window.h"
#include "memo_tab.h"
#include "platform/mouse_area.h"
#include "platform/services.h"
#include "settings_model.h"
#include "settings_record.h"
#include "settings_window.h"
#include "settings_window_access.h"
#include "shown_text.h"
#include "skins.h"
#include "temp_run_directory.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Relative to the working directory, which is the FIFO's folder during each test.
const char* const kFifoName = "fifo";

class PlainTextsTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.openSettings(record));
        ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory()));
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(fifoFolder.path()));
        fifo = std::make_unique<FifoReaderWatch>(fifoFolder.filePath(kFifoName));
        ASSERT_TRUE(fifo->made());
    }
    void TearDown() override
    {
        EXPECT_FALSE(fifo->readerSeen()) << "a shown text opened the FIFO it names";
        fifo.reset();
        QDir::setCurrent(previousFolder);
    }

    QString stored() const { return QString::fromUtf8(GetParam()); }

    // Drawn once, so that anything a rich text would load is loaded now.
    static void Draw(QWidget& window)
    {
        window.show();
        window.grab();
        QCoreApplication::processEvents();
    }

    static const QLabel& Label(const QWidget& window, const char* name)
    {
        static const QLabel missing;
        const auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? *label : missing;
    }

    std::unique_ptr<zuruzo::SettingsWindow> openSettingsWindow()
    {
        auto window = std::make_unique<zuruzo::SettingsWindow>(run.runDirectory(), fakes.services);
        window->show();
        window->OnSettingsWindowCreated();
        return window;
    }

    TempRunDirectory run;
    QTemporaryDir fifoFolder;
    QString previousFolder;
    std::unique_ptr<FifoReaderWatch> fifo;
    FakeSettingsServices fakes;
    FakeServices& fake = fakes.common;
    RecordFile record;
    RecordFile memos;
};

TEST_P(PlainTextsTest, TheReminderShowsEachFieldAsStored)
{
    const int fired = AddMemo(memos, {stored(), stored(), stored(), stored()});
    tavik::MemoReminderWindow reminder(memos, fired, fake.services, {});
    Draw(reminder);
    for (const char* name : {"时间标签", "时标签", "分标签", "内容标签"})
        EXPECT_EQ(ShownText(Label(reminder, name)), stored()) << name;
}

TEST_P(PlainTextsTest, TheMemoListTheDetailAndTheEditWindowShowTheMemoAsStored)
{
    const int number = AddMemo(memos, {stored(), "8", "30", stored(), false, QStringLiteral("01")});
    const auto window = openSettingsWindow();
    ASSERT_TRUE(ClickTab(*window, 2));
    auto* list = Control<QListWidget>(*window, "备忘列表");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(),
              QStringLiteral("01 、") + stored() + QStringLiteral("8点30分有备忘事项提醒。"));
    Draw(*window);
    list->setCurrentRow(0);
    const auto detail = window->memoTab()->CreateMemoDetail();
    Draw(*detail);
    EXPECT_EQ(Control<QPlainTextEdit>(*detail, "编辑框5")->toPlainText(), stored());

    tavik::MemoEditWindow editor(memos, number, fake.services);
    Draw(editor);
    EXPECT_EQ(Control<QPlainTextEdit>(editor, "编辑框5")->toPlainText(), stored());
}

TEST_P(PlainTextsTest, AMessageBoxQuotingAFileNameShowsItAsStored)
{
    SystemServices system;
    const QString text = QStringLiteral("无法读取“") + stored() + QStringLiteral("”");
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->grab();
        format = box->textFormat();
        shown = ShownText(Label(*box, "qt_msgbox_label"));
        box->accept();
    });
    system.services().messages.ShowMessageBox(nullptr, text, MessageBoxKind::Exclamation);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}

TEST_P(PlainTextsTest, TheWorldZoneBoxAndTipAndTheLocalZoneBoxShowTheZoneAsStored)
{
    // The places of a zone are what its tip names.
    const QString zone = QStringLiteral("(GMT+08:00).") + stored();
    const QString gmtIni = run.file(GmtIni::kFile);
    WriteIni(gmtIni, GmtIni::kSection, GmtIni::kWorldZone, zone);
    WriteIni(gmtIni, GmtIni::kSection, GmtIni::kLocalZone, zone);
    SettingsModel settings;
    ASSERT_TRUE(settings.open(run.runDirectory()));
    GmtIniSettings zones{run.runDirectory()};
    QWidget analog;
    ClockOptions options;
    options.set(ClockOption::DigitalClock, true);
    ClockMenu menu{options, &analog};
    DigitalClockWindow strip(options, menu, settings, zones, fake.time, analog);
    strip.ticker().stop();
    Draw(strip);
    EXPECT_EQ(strip.findChild<QComboBox*>()->currentText(), zone);
    const QPoint over(50, 30);
    QMouseEvent move(QEvent::MouseMove, over, strip.clockMouseArea().mapToGlobal(over),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&strip.clockMouseArea(), &move);
    for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->inherits("QTipLabel"))
            Draw(*tip);
    EXPECT_EQ(ShownTipText(), QStringLiteral("当前时区： ") + stored());
    QToolTip::hideText();

    const auto window = openSettingsWindow();
    ASSERT_TRUE(ClickTab(*window, 3));
    Draw(*window);
    EXPECT_EQ(Control<QComboBox>(*window, "组合框1")->currentText(), zone);
}

TEST_P(PlainTextsTest, TheRingtonePathIsShownAsStoredOnTheTabAndInThePlayer)
{
    const QString path = QDir::tempPath() + QStringLiteral("/") + stored();
    record.WriteField(SettingsField::kRingtonePath, path);
    const auto window = openSettingsWindow();
    Draw(*window);
    EXPECT_EQ(ShownText(Label(*window, "透明标签9")), path);
    window->basicTab()->PreviewRingtone();
    Draw(*window);
    const QLabel& title = Label(*window, "titleLabel");
    EXPECT_EQ(ShownText(title), QFileInfo(path).fileName());
    EXPECT_EQ(ShownText(title.toolTip(), Qt::AutoText), path);
}

TEST_P(PlainTextsTest, TheSkinListShowsFileNamesAsTheyAre)
{
    // A file name holds no "/".
    const QString name = stored().remove(u'/') + QStringLiteral(".png");
    ASSERT_TRUE(QDir().mkpath(run.file(u"Skin")));
    QFile skin(QDir(run.file(u"Skin")).filePath(name));
    ASSERT_TRUE(skin.open(QIODevice::WriteOnly));
    skin.write(ShippedSkins().at(1).png);
    skin.close();
    const auto window = openSettingsWindow();
    ASSERT_TRUE(ClickTab(*window, 1));
    Draw(*window);
    auto* list = Control<QListWidget>(*window, "皮肤文件框");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->findItems(name, Qt::MatchExactly).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, PlainTextsTest,
                         ::testing::Values("<b>x</b>", "<img src=\"fifo\">", "<!--",
                                           "<p>前<!--后"));

} // namespace
