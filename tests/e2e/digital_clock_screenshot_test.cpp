// The digital clock strip on a real X display, collapsed and widened: grabbed into the
// build folder as PNGs to look at, and checked for Chinese glyphs and lit LED digits.
#include "clock_menu.h"
#include "digital_clock_window.h"
#include "fake_services.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "ini_settings.h"
#include "led_digit.h"
#include "screenshots.h"
#include "settings_model.h"
#include "temp_run_directory.h"
#include "zone_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Pixels of the grabbed strip close to the LED's lit colour.
int LitLedPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += pixel.green() > 200 && pixel.red() < 160;
        }
    return count;
}

int DistinctColours(const QImage& image, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

} // namespace

TEST(DigitalClockScreenshotTest, StripShowsReadableDigitsAndChineseTextCollapsedAndWide)
{
    TempRunDirectory run;
    SettingsModel settings;
    ASSERT_TRUE(settings.open(run.runDirectory()));
    FakeServices fakes;
    fakes.time.now = QDateTime(QDate(2008, 2, 7), QTime(21, 34, 56));
    WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kLocalZone, ZoneList()[57]);
    WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kWorldZone, ZoneList()[57]);
    GmtIniSettings gmtIni(run.runDirectory());
    QWidget analog;
    ClockOptions options;
    ClockMenu menu(options, &analog);
    options.set(ClockOption::DigitalClock, true);

    DigitalClockWindow strip(options, menu, settings, gmtIni, fakes.time, analog);
    strip.ticker().stop();
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    // Two ticks: the blinking colon is on after the second.
    strip.OnDigitalClockTick();
    strip.OnDigitalClockTick();
    ASSERT_EQ(strip.lunarLabel().text(), "农历:二零零八年正月初一");
    ASSERT_EQ(strip.weekdayLabel().text(), "星期四");

    // The labels' font has the Chinese characters, and they are drawn as glyphs: a
    // missing one would be drawn as the same box as a code point no font has.
    const QFont dateFont = strip.yearLabel().font();
    const QFont lunarFont = strip.lunarLabel().font();
    EXPECT_TRUE(QFontMetrics(dateFont).inFontUcs4(U'年'));
    EXPECT_TRUE(QFontMetrics(lunarFont).inFontUcs4(U'农'));
    EXPECT_TRUE(QFontMetrics(strip.explanationLabel().font()).inFontUcs4(U'界'));
    const QImage missing = Glyph(dateFont, U'\U0010FFFD');
    EXPECT_FALSE(Glyph(dateFont, U'年') == missing);
    EXPECT_FALSE(Glyph(lunarFont, U'农') == missing);
    EXPECT_FALSE(Glyph(dateFont, U'年') == Glyph(dateFont, U'月'));

    const QImage collapsed = strip.grab().toImage();
    const QString collapsedPath
        = SavePicture(collapsed, QStringLiteral("digital_clock_collapsed.png"));
    ASSERT_EQ(collapsed.size(), QSize(200, 80));
    // Every LED digit lights bars; the date and lunar lines carry drawn text.
    for (LedDigitLabel* digit : {&strip.hourTens(), &strip.hourUnits(), &strip.minuteTens(),
                                 &strip.minuteUnits(), &strip.secondTens(), &strip.secondUnits()})
        EXPECT_GT(LitLedPixels(collapsed, digit->geometry()), 4) << digit->text().toStdString();
    EXPECT_GT(DistinctColours(collapsed, strip.yearLabel().geometry()), 8);
    EXPECT_GT(DistinctColours(collapsed, strip.lunarLabel().geometry()), 8);

    QTest::mouseClick(&strip.expandButton(), Qt::LeftButton);
    ASSERT_EQ(strip.width(), 620);
    QTest::qWait(50);
    const QImage wide = strip.grab().toImage();
    const QString widePath = SavePicture(wide, QStringLiteral("digital_clock_expanded.png"));
    ASSERT_EQ(wide.size(), QSize(620, 80));
    EXPECT_GT(DistinctColours(wide, strip.explanationLabel().geometry()), 8);
    // The left part looks the same widened.
    EXPECT_TRUE(wide.copy(0, 0, 190, 80) == collapsed.copy(0, 0, 190, 80));

    std::cout << "screenshots: " << collapsedPath.toStdString() << " " << widePath.toStdString()
              << '\n';
}
