// The real clock beside the settings window on one run directory: a skin, a size and hand
// colours chosen on the skin tab reach the running clock's window on the screen.
#include "colour_picker.h"
#include "eventually.h"
#include "fake_settings_services.h"
#include "installed_program.h"
#include "list_clicks.h"
#include "screenshots.h"
#include "settings_record.h"
#include "settings_window.h"
#include "skin_size_window.h"
#include "skin_tab.h"
#include "skins.h"
#include "temp_run_directory.h"
#include "x11_tools.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace SettingsField;

namespace {

// The clock reads the record every second: a change shows by the second tick after it.
constexpr int kReachesTheClockMs = 2000;

QImage Screen(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(area).convertToFormat(
        QImage::Format_RGB32);
}

// The share of the pixels inside the round face (away from its cut-away rim) whose colour
// is within a small distance of the other picture's.
double MatchingShare(const QImage& shot, const QImage& expected)
{
    if (shot.size() != expected.size())
        return 0;
    const QPointF centre(shot.width() / 2.0, shot.height() / 2.0);
    const double radius = shot.width() * 0.44;
    int inside = 0;
    int matching = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QPointF offset = QPointF(x + 0.5, y + 0.5) - centre;
            if (QPointF::dotProduct(offset, offset) > radius * radius)
                continue;
            ++inside;
            const QColor a = shot.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            matching
                += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue())
                <= 48;
        }
    return inside ? double(matching) / inside : 0;
}

// A skin as a face of that size shows it: laid on white, scaled to the size.
QImage FaceOf(const QByteArray& skin, int size)
{
    QImage face(size, size, QImage::Format_RGB32);
    face.fill(Qt::white);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(face.rect(), QImage::fromData(skin));
    return face;
}

int PixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}

} // namespace

class SkinChangeRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.openSettings(record));
        record.WriteField(kWindowLeft, 800);
        record.WriteField(kWindowTop, 300);
        record.WriteField(kMemoOption, false);
        record.WriteField(kChimeOption, false);
        record.WriteField(kAlarmOption, false);
        record.WriteField(kSecondHandColour, StoredRgb(0xC0, 0x00, 0x00));
        ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));
        for (const Skin& skin : skins)
            ASSERT_TRUE(
                InstalledProgram::CopyShippedFile(run, QStringLiteral("Skin/") + skin.fileName));

        ASSERT_TRUE(clock.start());
        clockWindow = WaitForWindow(clock.process().processId(), QStringLiteral("Zorvane "));
        ASSERT_FALSE(clockWindow.isEmpty());
        ASSERT_EQ(WindowGeometry(clockWindow), QRect(800, 300, 143, 143));
        // The first tick has drawn the hands: the centre dot wears the second hand's colour.
        ASSERT_EVENTUALLY(Screen(clockArea()).pixelColor(71, 71) == QColor(0xC0, 0x00, 0x00),
                          10000);

        settingsWindow
            = std::make_unique<zuruzo::SettingsWindow>(run.runDirectory(), fakes.services);
        settingsWindow->move(20, 20);
        settingsWindow->show();
        settingsWindow->OnSettingsWindowCreated();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(settingsWindow.get()));
        QTabBar& bar = *settingsWindow->tabs()->tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {},
                          bar.tabRect(zuruzo::SettingsWindow::Skin).center());
        ASSERT_EQ(settingsWindow->tabs()->currentIndex(), zuruzo::SettingsWindow::Skin);
    }

    QRect clockArea() const { return WindowGeometry(clockWindow); }
    zuruzo::SkinTab& tab() const { return *settingsWindow->skinTab(); }

    TempRunDirectory run;
    RecordFile record;
    const QList<Skin> skins = ShippedSkins();
    InstalledProgram clock{run, QStringLiteral("clock")};
    QString clockWindow;
    FakeSettingsServices fakes;
    std::unique_ptr<zuruzo::SettingsWindow> settingsWindow;
};

TEST_F(SkinChangeRunTest, AnotherSkinAndSizeStepSevenReachTheClock)
{
    // The night face: dark where the shipped face is white.
    const Skin& night = skins.at(2);
    const QImage before = Screen(clockArea());
    ASSERT_LT(MatchingShare(before, FaceOf(night.png, 143)), 0.5);

    ClickListItem(tab().skinList(), night.fileName);
    QTest::mouseClick(&tab().applyButton(), Qt::LeftButton);
    ASSERT_EVENTUALLY(MatchingShare(Screen(clockArea()), FaceOf(night.png, 143)) > 0.85,
                      kReachesTheClockMs);
    const QImage changed = Screen(clockArea());
    SavePicture(changed, QStringLiteral("skin-change-143.png"));
    EXPECT_LT(MatchingShare(changed, before), 0.5);

    // Step 7 in the size window, which the skin tab holds open while the slider moves.
    QTimer::singleShot(0, settingsWindow.get(), [] {
        auto* window = qobject_cast<zuruzo::SkinSizeWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&window->slider(), Qt::Key_Down);
        ASSERT_EQ(window->slider().value(), 7);
        QTest::mouseClick(&window->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(&tab().sizeButton(), Qt::LeftButton);
    ASSERT_EVENTUALLY(WindowGeometry(clockWindow).size() == QSize(100, 100), kReachesTheClockMs);
    ASSERT_EVENTUALLY(MatchingShare(Screen(clockArea()), FaceOf(night.png, 100)) > 0.85,
                      kReachesTheClockMs);
    SavePicture(Screen(clockArea()), QStringLiteral("skin-change-100.png"));
    EXPECT_EQ(record.ReadNumber(kSecondInset2), 59.49999999999999);
}

TEST_F(SkinChangeRunTest, NewHandColoursShowOnTheClock)
{
    // Colours no face ships with.
    const QColor hour(255, 0, 255);
    const QColor minute(0, 255, 255);
    const QColor second(255, 255, 0);
    const QImage before = Screen(clockArea());
    for (const QColor& colour : {hour, minute, second})
        ASSERT_EQ(PixelsOf(before, colour), 0) << colour.name().toStdString();

    const std::pair<zuruzo::ColourPicker*, QColor> choices[] = {
        {&tab().hourColourPicker(), hour},
        {&tab().minuteColourPicker(), minute},
        {&tab().secondColourPicker(), second},
    };
    for (const auto& [picker, colour] : choices) {
        fakes.colours.answer = colour;
        QTest::mouseClick(picker, Qt::LeftButton);
    }
    QTest::mouseClick(&tab().applyButton(), Qt::LeftButton);

    ASSERT_EVENTUALLY(PixelsOf(Screen(clockArea()), hour) > 10
                          && PixelsOf(Screen(clockArea()), minute) > 10
                          && PixelsOf(Screen(clockArea()), second) > 10,
                      kReachesTheClockMs);
    const QImage after = Screen(clockArea());
    SavePicture(after, QStringLiteral("skin-change-colours.png"));
    EXPECT_EQ(after.pixelColor(71, 71), second) << "the centre dot";
}
