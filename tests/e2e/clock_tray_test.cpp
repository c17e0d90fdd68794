// The real clock with a real tray: the tray menu flips an option, the exit command ends
// the program with its exit values stored, and the face shows its skin and hands.
#include "ini_file.h"
#include "ini_keys.h"
#include "installed_program.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "tray.h"
#include "x11_tools.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace SettingsField;

namespace {

QColor StoredColour(double value)
{
    const int rgb = static_cast<int>(value);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

} // namespace

TEST(ClockTrayTest, TrayMenuFlipsTheChimeAndExitStoresTheExitValues)
{
    TempRunDirectory run;
    RecordFile record;
    ASSERT_TRUE(run.openSettings(record));
    record.WriteField(kWindowLeft, 600);
    record.WriteField(kWindowTop, 400);
    record.WriteField(kMemoOption, false);
    record.WriteField(kChimeOption, true);
    record.WriteField(kClockHidden, true);
    record.WriteField(kTransparency, 200);
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));

    Tray tray;
    ASSERT_TRUE(tray.isRunning());
    QTest::qWait(500);
    InstalledProgram clock(run, QStringLiteral("clock"));
    ASSERT_TRUE(clock.start());
    const QString window = WaitForWindow(clock.process().processId(), QStringLiteral("Zorvane "));
    ASSERT_FALSE(window.isEmpty());
    // Two ticks: the hands are drawn and the round outline is set.
    QTest::qWait(2500);

    // The face: round outline, skin, and the small centre dot in the second hand's colour.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    screen.save(QStringLiteral(ZORVANE_BINARY_DIR "/clock-screenshot.png"));
    const QPoint centre(600 + 71, 400 + 71);
    EXPECT_EQ(screen.pixelColor(centre).rgb(),
              StoredColour(record.ReadNumber(kSecondHandColour)).rgb());
    EXPECT_EQ(screen.pixelColor(601, 401).rgb(), QColor(Qt::black).rgb())
        << "corner outside the round face";
    EXPECT_NE(screen.pixelColor(600 + 71, 400 + 6).rgb(), QColor(Qt::black).rgb())
        << "top of the dial";

    // Right click on the tray icon, then "整点报时", the eighth item.
    ClickAt(16, 16, 3);
    QTest::qWait(700);
    PressKeys({"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return record.ReadFlag(kChimeOption) == false; }, 5000));

    // "退出 (&X)" by its access key.
    ClickAt(16, 16, 3);
    QTest::qWait(700);
    PressKeys({"x"});
    ASSERT_TRUE(clock.process().waitForFinished(10000));
    EXPECT_EQ(record.ReadField(kClockHidden), QVariant(false));
    EXPECT_EQ(record.ReadField(kTransparency), record.ReadField(kDefaultTransparency));
    EXPECT_EQ(ReadIni(run.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kRunFlag), "假");
    EXPECT_EQ(ReadIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kDigitalClockOff), "真");
}
