// The lunar calendar's window on a real X display, opened on 2008-02-07: grabbed into the
// build folder as a PNG to look at, and checked for drawn Chinese glyphs and today's mark.
#include "eventually.h"
#include "fake_services.h"
#include "lunar_calendar_geometry.h"
#include "lunar_calendar_window.h"
#include "lunar_month_calendar.h"
#include "lunar_month_painter.h"
#include "screenshots.h"
#include "text_shapes.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>

using namespace lunar_geometry;

namespace {

// Close to the frame colour round today's cell.
bool IsTodayFrame(const QColor& pixel)
{
    return std::abs(pixel.red() - kTodayFrameColour.red()) < 40
        && std::abs(pixel.green() - kTodayFrameColour.green()) < 40
        && std::abs(pixel.blue() - kTodayFrameColour.blue()) < 40;
}

bool IsGoldText(const QColor& pixel)
{
    return pixel.red() > 200 && pixel.green() > 150 && pixel.blue() < 170 && pixel.green() < 240;
}

int CellIndexOf(const LunarMonthCalendar& calendar, const QDate& date)
{
    const auto& cells = calendar.layout().cells;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].date == date)
            return static_cast<int>(i);
    return -1;
}

} // namespace

TEST(LunarCalendarScreenshotTest, ShowsDrawnChineseTextAndMarksToday)
{
    FakeServices fakes;
    fakes.time.now = QDateTime(QDate(2008, 2, 7), QTime(10, 0));
    LunarCalendarWindow window(fakes.time, fakes.sounds, QString());
    // Today selected looks like any selected day but for its mark: select the day after.
    window.calendar().setDate(QDate(2008, 2, 8));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int today = CellIndexOf(window.calendar(), QDate(2008, 2, 7));
    const int selected = CellIndexOf(window.calendar(), QDate(2008, 2, 8));
    ASSERT_EQ(today, 11);

    QImage shot;
    ASSERT_EVENTUALLY(
        (shot = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage(),
         shot.size() == QSize(365, 262)
             && CountTextShapes(shot, CellRect(today), IsTodayFrame).pixels > 0),
        5000);
    const QString path = SavePicture(shot, QStringLiteral("lunar_calendar.png"));

    // Today's frame, and on no other day.
    EXPECT_GT(CountTextShapes(shot, CellRect(today), IsTodayFrame).pixels, 2 * 40);
    for (int cell = 0; cell < kCalendarCells; ++cell) {
        const int framePixels = CountTextShapes(shot, CellRect(cell), IsTodayFrame).pixels;
        EXPECT_EQ(framePixels > 0, cell == today) << cell;
    }

    // Drawn glyphs break into strokes: "初二" on the selected day (its thin strokes
    // antialiased into greys), "正月" in colour on today's, the whole lunar date below the
    // grid and the year's name in the heading.
    const auto lunarLine = [](const QRect& cell) { return cell.adjusted(0, 17, 0, 0); };
    const TextShapes secondDay = CountTextShapes(shot, lunarLine(CellRect(selected)),
                                                 [](const QColor& c) { return c.value() < 170; });
    EXPECT_GE(secondDay.shapes, 3);
    const TextShapes newYear
        = CountTextShapes(shot, lunarLine(CellRect(today)), [](const QColor& c) {
              return c.red() > 150 && c.green() < 150 && c.blue() < 90;
          });
    EXPECT_GT(newYear.pixels, 30);
    const TextShapes footer = CountTextShapes(shot, FooterRect(), IsDarkText);
    EXPECT_GT(footer.shapes, static_cast<int>(window.calendar().layout().selectedText.size()));
    EXPECT_GE(CountTextShapes(shot, HeadingTextRect(), IsGoldText).shapes, 4);

    // The calendar's font has the characters it draws, unlike a code point none has.
    const QFont font = window.calendar().font();
    const QImage missing = Glyph(font, U'\U0010FFFD');
    for (const char32_t character : QStringLiteral("农历正月初二闰腊廿戊子年鼠").toUcs4()) {
        EXPECT_TRUE(QFontMetrics(font).inFontUcs4(character)) << static_cast<unsigned>(character);
        EXPECT_FALSE(Glyph(font, character) == missing) << static_cast<unsigned>(character);
    }
    std::cout << "screenshot: " << path.toStdString() << " (" << footer.shapes
              << " shapes in the date line)\n";
}

namespace {

// The arrow on its button: the pixels far lighter (in grey) than the button's ground, its
// most common colour, as the white arrow is on the red heading.
int ReadableArrowPixels(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    const int groundGrey = qGray(ground);
    int arrow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            arrow += qGray(image.pixel(x, y)) - groundGrey > 80;
    return arrow;
}

} // namespace

// A heading button under the mouse, and held down, still shows its white arrow on a
// ground dark enough to read it.
TEST(LunarCalendarScreenshotTest, AHoveredOrPressedHeadingButtonKeepsItsArrowReadable)
{
    FakeServices fakes;
    fakes.time.now = QDateTime(QDate(2008, 2, 7), QTime(10, 0));
    LunarCalendarWindow window(fakes.time, fakes.sounds, QString());
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QToolButton& button = window.calendar().button(BrowseButton::MonthOn);
    const auto grabButton = [&] {
        const QPoint at = button.mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), button.width(), button.height())
            .toImage();
    };

    QCursor::setPos(button.mapToGlobal(button.rect().center()));
    ASSERT_EVENTUALLY(button.underMouse(), 5000);
    QTest::qWait(100);
    const QImage hovered = grabButton();
    SavePicture(hovered.scaled(hovered.size() * 4), QStringLiteral("lunar_button_hovered.png"));
    EXPECT_GE(ReadableArrowPixels(hovered), 10);

    button.setDown(true);
    button.repaint();
    QTest::qWait(100);
    const QImage pressed = grabButton();
    button.setDown(false);
    SavePicture(pressed.scaled(pressed.size() * 4), QStringLiteral("lunar_button_pressed.png"));
    EXPECT_GE(ReadableArrowPixels(pressed), 10);
}
