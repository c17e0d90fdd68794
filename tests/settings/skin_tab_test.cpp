// The skin tab on its own and in the settings window, over a real "Skin" folder of a
// temporary run directory.
#include "colour_picker.h"
#include "fake_settings_services.h"
#include "hyperlink_label.h"
#include "list_clicks.h"
#include "settings_model.h"
#include "settings_window.h"
#include "skin_files.h"
#include "skin_picture_box.h"
#include "skin_size_window.h"
#include "skin_tab.h"
#include "skins.h"
#include "special_files.h"
#include "temp_run_directory.h"
#include "typed_value.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace SettingsField;
using zuruzo::SkinTab;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A real picture followed by zeros up to the size: it still decodes.
QByteArray PaddedPicture(qint64 size)
{
    QByteArray bytes = ShippedSkins().at(2).png;
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

QStringList Titles(const QListWidget& list)
{
    QStringList titles;
    for (int i = 0; i < list.count(); ++i)
        titles << list.item(i)->text();
    return titles;
}

} // namespace

class SkinTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.openSettings(record));
        ASSERT_TRUE(settings.open(run.runDirectory()));
        ASSERT_TRUE(QDir().mkpath(skinFolder));
        for (const Skin& skin : ShippedSkins())
            WriteFile(QDir(skinFolder).filePath(skin.fileName), skin.png);
    }

    // The file chosen and applied: one box naming it, and nothing written.
    void ExpectRefusedWhenChosen(const QString& name)
    {
        fakes.common.messages.shown.clear();
        const QHash<QString, QVariant> before = record.ReadRecord();
        ClickListItem(tab.skinList(), name);
        QTest::mouseClick(&tab.applyButton(), Qt::LeftButton);
        ASSERT_EQ(fakes.common.messages.shown.size(), 1);
        EXPECT_TRUE(fakes.common.messages.shown.first().first.contains(name));
        EXPECT_EQ(record.ReadRecord(), before);
    }

    // The tab as the settings window brings it up: loaded, then shown in front.
    void Open()
    {
        tab.loadSettings();
        tab.show();
        tab.cameToFront();
    }

    void ChooseColour(zuruzo::ColourPicker& picker, const QColor& colour)
    {
        fakes.colours.answer = colour;
        QTest::mouseClick(&picker, Qt::LeftButton);
    }

    TempRunDirectory run;
    QString skinFolder = run.file(u"Skin");
    FakeSettingsServices fakes;
    SettingsModel settings;
    // A second handle on the file, as the clock has.
    RecordFile record;
    SkinTab tab{settings, run.runDirectory(), fakes.services};
};

TEST_F(SkinTabTest, LoadingShowsTheStoredColoursOutlineAndSkin)
{
    const QByteArray stored = ShippedSkins().at(3).png;
    record.WriteField(kSkin, stored);
    record.WriteField(kHourHandColour, StoredRgb(0x11, 0x22, 0x33));
    // A colour written as a double by someone else is made whole.
    record.WriteField(kMinuteHandColour, StoredRgb(0x44, 0x55, 0x66) + 0.75);
    record.WriteField(kSecondHandColour, StoredRgb(0xFF, 0x00, 0x00));
    record.WriteField(kRectangularOutline, true);
    ASSERT_TRUE(settings.refresh());
    Open();

    EXPECT_EQ(tab.hourColourPicker().storedColour(), StoredRgb(0x11, 0x22, 0x33));
    EXPECT_EQ(tab.minuteColourPicker().storedColour(), StoredRgb(0x44, 0x55, 0x66));
    EXPECT_EQ(tab.secondColourPicker().colour(), QColor(Qt::red));
    EXPECT_TRUE(tab.rectangularBox().isChecked());
    EXPECT_EQ(tab.preview().picture(), stored);
    EXPECT_TRUE(tab.preview().showsPicture());
    EXPECT_EQ(tab.preview().size(), QSize(143, 143));
}

TEST_F(SkinTabTest, ApplyStoresTheSelectedFilesBytesTheColoursAndTheOutline)
{
    Open();
    const Skin chosen = ShippedSkins().at(2);
    ClickListItem(tab.skinList(), chosen.fileName);
    EXPECT_EQ(tab.preview().picture(), chosen.png);

    ChooseColour(tab.hourColourPicker(), QColor(0x12, 0x34, 0x56));
    ChooseColour(tab.minuteColourPicker(), QColor(0xAB, 0xCD, 0xEF));
    ChooseColour(tab.secondColourPicker(), QColor(0x00, 0x00, 0xFF));
    // The dialog opens at the picker's colour; a cancel keeps it.
    fakes.colours.answer.reset();
    QTest::mouseClick(&tab.secondColourPicker(), Qt::LeftButton);
    EXPECT_EQ(fakes.colours.shownWith.last(), QColor(0x00, 0x00, 0xFF));
    QTest::mouseClick(&tab.rectangularBox(), Qt::LeftButton);
    // Nothing is stored before "更换皮肤".
    EXPECT_NE(record.ReadBytes(kSkin), chosen.png);
    EXPECT_EQ(TypedValue(record.ReadField(kRectangularOutline)), TypedValue(false));

    QTest::mouseClick(&tab.applyButton(), Qt::LeftButton);
    EXPECT_EQ(record.ReadField(kSkin), QVariant(chosen.png));
    // Red in the lowest byte, as ints.
    EXPECT_EQ(TypedValue(record.ReadField(kHourHandColour)), TypedValue(0x563412));
    EXPECT_EQ(TypedValue(record.ReadField(kMinuteHandColour)), TypedValue(0xEFCDAB));
    EXPECT_EQ(TypedValue(record.ReadField(kSecondHandColour)), TypedValue(0xFF0000));
    EXPECT_EQ(TypedValue(record.ReadField(kRectangularOutline)), TypedValue(true));
    EXPECT_TRUE(fakes.common.messages.shown.isEmpty());
}

TEST_F(SkinTabTest, ApplyWithoutASelectionStoresTheLoadedSkinAgainWithTheColours)
{
    const QByteArray loaded = record.ReadBytes(kSkin);
    ASSERT_FALSE(loaded.isEmpty());
    Open();
    ChooseColour(tab.minuteColourPicker(), QColor(1, 2, 3));
    QTest::mouseClick(&tab.applyButton(), Qt::LeftButton);
    EXPECT_EQ(record.ReadBytes(kSkin), loaded);
    EXPECT_EQ(TypedValue(record.ReadField(kMinuteHandColour)), TypedValue(StoredRgb(1, 2, 3)));
}

TEST_F(SkinTabTest, AFileThatCannotBeAFaceIsRefusedAndNothingIsWritten)
{
    struct Case {
        QString name;
        QByteArray bytes;
        QString cause; // in the message; empty: the file is taken
    };
    const Case cases[] = {
        {QStringLiteral("说明.txt"), QByteArray("更多皮肤请到网站下载。"),
         QStringLiteral("不是可以显示的图片")},
        {QStringLiteral("空.png"), QByteArray(), QStringLiteral("不是可以显示的图片")},
        {QStringLiteral("截断.png"), ShippedSkins().at(1).png.left(60),
         QStringLiteral("不是可以显示的图片")},
        {QStringLiteral("超大.png"), PaddedPicture(zuruzo::kLargestSkinBytes + 1),
         QStringLiteral("大于4 MB")},
        {QStringLiteral("正好4MB.png"), PaddedPicture(zuruzo::kLargestSkinBytes), QString()},
    };
    for (const Case& c : cases)
        WriteFile(QDir(skinFolder).filePath(c.name), c.bytes);
    Open();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        fakes.common.messages.shown.clear();
        ChooseColour(tab.hourColourPicker(),
                     QColor(0x10 + static_cast<int>(c.name.size()), 0x20, 0x30));
        const QHash<QString, QVariant> before = record.ReadRecord();
        ClickListItem(tab.skinList(), c.name);
        QTest::mouseClick(&tab.applyButton(), Qt::LeftButton);
        if (c.cause.isEmpty()) {
            EXPECT_TRUE(fakes.common.messages.shown.isEmpty());
            EXPECT_EQ(record.ReadBytes(kSkin), c.bytes);
            continue;
        }
        EXPECT_FALSE(tab.preview().showsPicture());
        ASSERT_EQ(fakes.common.messages.shown.size(), 1);
        const QString message = fakes.common.messages.shown.first().first;
        EXPECT_TRUE(message.contains(c.name) && message.contains(c.cause)) << message.toStdString();
        EXPECT_EQ(fakes.common.messages.shown.first().second, MessageBoxKind::Exclamation);
        EXPECT_EQ(record.ReadRecord(), before);
    }

    // A file that can be a face is taken again after a refused one.
    ClickListItem(tab.skinList(), ShippedSkins().at(4).fileName);
    QTest::mouseClick(&tab.applyButton(), Qt::LeftButton);
    EXPECT_EQ(record.ReadBytes(kSkin), ShippedSkins().at(4).png);
}

TEST_F(SkinTabTest, AFileGoneBeforeItIsSelectedIsRefused)
{
    Open();
    const QString name = ShippedSkins().at(1).fileName;
    ASSERT_TRUE(QFile::remove(QDir(skinFolder).filePath(name)));
    ExpectRefusedWhenChosen(name);
}

TEST_F(SkinTabTest, ASelectionOfNoItemLeavesThePreviewAsItIs)
{
    Open();
    const Skin chosen = ShippedSkins().at(3);
    ClickListItem(tab.skinList(), chosen.fileName);
    ASSERT_EQ(tab.preview().picture(), chosen.png);

    tab.skinList().clearSelection();
    EXPECT_EQ(tab.preview().picture(), chosen.png);
    // Coming to the front again clears the list, and the selection with it.
    tab.cameToFront();
    EXPECT_TRUE(tab.skinList().selectedItems().isEmpty());
    EXPECT_EQ(tab.preview().picture(), chosen.png);
    // The focus makes an item current, which selects nothing.
    tab.skinList().setFocus();
    QTest::keyClick(&tab.skinList(), Qt::Key_Shift);
    EXPECT_EQ(tab.preview().picture(), chosen.png);

    QTest::mouseClick(&tab.applyButton(), Qt::LeftButton);
    EXPECT_EQ(record.ReadBytes(kSkin), chosen.png);
}

TEST_F(SkinTabTest, ListsEveryPlainFileOfTheFolderButNoFolder)
{
    WriteFile(QDir(skinFolder).filePath(QStringLiteral("readme.txt")), "not a face");
    ASSERT_TRUE(QDir(skinFolder).mkdir(QStringLiteral("旧皮肤")));
    Open();
    QStringList expected{QStringLiteral("readme.txt")};
    for (const Skin& skin : ShippedSkins())
        expected << skin.fileName;
    expected.sort();
    EXPECT_EQ(Titles(tab.skinList()), expected);
}

TEST_F(SkinTabTest, AMissingFolderGivesAnEmptyList)
{
    ASSERT_TRUE(QDir(skinFolder).removeRecursively());
    Open();
    EXPECT_EQ(tab.skinList().count(), 0);
    EXPECT_TRUE(fakes.common.messages.shown.isEmpty());
}

TEST_F(SkinTabTest, TheDownloadLinkOpensTheSkinPage)
{
    Open();
    QTest::mouseClick(&tab.downloadLink(), Qt::LeftButton);
    ASSERT_EQ(fakes.webPages.opened.size(), 1);
    EXPECT_EQ(fakes.webPages.opened.first(), SkinTab::SkinDownloadPage());
    EXPECT_EQ(fakes.webPages.opened.first().scheme(), "https");
}

// The size window opens modally over the tab with the tab's preview, previewed or
// stored, and the tab goes on when it closes.
TEST_F(SkinTabTest, TheSizeWindowShowsThePreviewedSkinAndWritesItsSteps)
{
    Open();
    const Skin chosen = ShippedSkins().at(4);
    ClickListItem(tab.skinList(), chosen.fileName);
    QByteArray shown;
    bool wasModal = false;
    QTimer::singleShot(0, &tab, [&] {
        auto* window = qobject_cast<zuruzo::SkinSizeWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        wasModal = window->isModal();
        shown = window->preview().picture();
        QTest::keyClick(&window->slider(), Qt::Key_Down);
        QTest::mouseClick(&window->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(&tab.sizeButton(), Qt::LeftButton);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(shown, chosen.png);
    EXPECT_EQ(record.ReadField(kClockSize), QVariant(128));
    EXPECT_EQ(record.ReadField(kSizeStep), QVariant(9));
    // Previewed, not applied.
    EXPECT_NE(record.ReadBytes(kSkin), chosen.png);
}

class SkinTabInWindowTest : public ::testing::Test {
protected:
    TempRunDirectory run;
    FakeSettingsServices fakes;
};

TEST_F(SkinTabInWindowTest, TheListIsReadAfreshEachTimeTheTabComesToTheFront)
{
    const QString folder = run.file(u"Skin");
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteFile(QDir(folder).filePath(QStringLiteral("b.png")), ShippedSkins().at(0).png);
    const QString workingDirectory = QDir::currentPath();

    zuruzo::SettingsWindow window(run.runDirectory(), fakes.services);
    window.show();
    window.OnSettingsWindowCreated();
    ASSERT_TRUE(fakes.common.messages.shown.isEmpty());
    SkinTab& tab = *window.skinTab();
    // Empty until the tab first comes to the front.
    EXPECT_EQ(tab.skinList().count(), 0);
    QTabBar& bar = *window.tabs()->tabBar();
    const auto bringToFront = [&](int index) {
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(index).center());
        ASSERT_EQ(window.tabs()->currentIndex(), index);
    };

    bringToFront(zuruzo::SettingsWindow::Skin);
    EXPECT_EQ(Titles(tab.skinList()), QStringList{"b.png"});
    WriteFile(QDir(folder).filePath(QStringLiteral("a.png")), ShippedSkins().at(1).png);
    bringToFront(zuruzo::SettingsWindow::Basic);
    bringToFront(zuruzo::SettingsWindow::Skin);
    EXPECT_EQ(Titles(tab.skinList()), (QStringList{"a.png", "b.png"}));
    EXPECT_EQ(QDir::currentPath(), workingDirectory);

    ClickListItem(tab.skinList(), QStringLiteral("a.png"));
    QTest::mouseClick(&tab.applyButton(), Qt::LeftButton);
    RecordFile record;
    ASSERT_TRUE(run.openSettings(record));
    EXPECT_EQ(record.ReadBytes(kSkin), ShippedSkins().at(1).png);

    // "确定" ends the program as on every tab.
    QTest::mouseClick(&tab.okButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// A FIFO, a device or a folder among the skins: left out of the list; swapped in for a
// listed skin, refused at once (a FIFO would have blocked the read) and nothing written.
TEST_F(SkinTabTest, AFifoDeviceOrFolderIsNotListedAndRefusedWhenSwappedInForASkin)
{
    const QString unlisted = QStringLiteral("不是文件.png");
    ASSERT_TRUE(PutSpecialFile(QDir(skinFolder).filePath(unlisted), SpecialFile::Fifo));
    Open();
    EXPECT_FALSE(Titles(tab.skinList()).contains(unlisted));

    for (qsizetype i = 0; i < SpecialFileKinds().size(); ++i) {
        SCOPED_TRACE(SpecialFileKinds()[i].name);
        const QString name = ShippedSkins().at(i).fileName;
        ASSERT_TRUE(PutSpecialFile(QDir(skinFolder).filePath(name), SpecialFileKinds()[i].kind));
        ExpectRefusedWhenChosen(name);
    }
}
