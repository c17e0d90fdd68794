// The lunar calendar's window and its month calendar, driven as a user does: opened at
// the injected moment, with its music, browsed by buttons, wheel, keys and clicks, and
// closed by Esc.
#include "fake_services.h"
#include "lunar_calendar_geometry.h"
#include "lunar_calendar_window.h"
#include "lunar_month_calendar.h"
#include "temp_run_directory.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using lunar_geometry::BrowseButton;

namespace {

class LunarCalendarWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The player is a fake: any file stands for the music.
        ASSERT_TRUE(QDir().mkpath(run.file(u"sound")));
        QFile music(musicFile);
        ASSERT_TRUE(music.open(QIODevice::WriteOnly));
        music.write("RIFF");
    }

    void open(const QDateTime& now)
    {
        fake.time.now = now;
        window = std::make_unique<LunarCalendarWindow>(fake.time, fake.sounds, musicFile);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    LunarMonthCalendar& calendar() { return window->calendar(); }
    const LunarDayCell& cellOf(const QDate& date)
    {
        for (const LunarDayCell& cell : calendar().layout().cells)
            if (cell.date == date)
                return cell;
        ADD_FAILURE() << date.toString(Qt::ISODate).toStdString() << " is not shown";
        static const LunarDayCell none;
        return none;
    }

    TempRunDirectory run;
    const QString musicFile = run.file(u"sound/农历.wav");
    FakeServices fake;
    std::unique_ptr<LunarCalendarWindow> window;
};

TEST_F(LunarCalendarWindowTest, OpensCentredAtTheMomentItStartsWithItsCaptionAndMusic)
{
    ASSERT_NO_FATAL_FAILURE(open(QDateTime(QDate(2008, 2, 7), QTime(10, 0))));

    EXPECT_EQ(
        window->windowTitle().toUtf8(),
        QByteArray("\xe5\x86\x9c\xe5\x8e\x86   \xef\xbc\x88\xe7\x89\x88\xe6\x9c\xac\xef\xbc\x9a"
                   "1.0\xef\xbc\x89"));
    EXPECT_EQ(window->size(), QSize(365, 262));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the frame is fixed";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->windowType(), Qt::Window) << "a taskbar button";
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 1);

    EXPECT_EQ(calendar().geometry(), QRect(0, 0, 365, 262));
    EXPECT_EQ(calendar().objectName(), "农历月历1");
    ASSERT_NE(LunarMonthCalendar::kDesignDate, QDate(2008, 2, 7));
    EXPECT_EQ(calendar().date(), QDate(2008, 2, 7));
    EXPECT_EQ(calendar().layout().month, 2);
    EXPECT_EQ(calendar().layout().year, 2008);
    EXPECT_EQ(cellOf(QDate(2008, 2, 7)).lunarText, "正月");
    EXPECT_TRUE(cellOf(QDate(2008, 2, 7)).today);
    EXPECT_TRUE(cellOf(QDate(2008, 2, 7)).selected);
    EXPECT_EQ(calendar().layout().lunarHeading, "戊子年 鼠");
    EXPECT_EQ(fake.sounds.played, QStringList{musicFile});

    // Shown again (restored from the taskbar), it neither moves nor starts the music anew.
    window->move(20, 30);
    window->hide();
    window->show();
    EXPECT_EQ(fake.sounds.played.size(), 1);
    EXPECT_EQ(window->pos(), QPoint(20, 30));

    QTest::keyClick(&calendar(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fake.sounds.stops, 1);
}

TEST_F(LunarCalendarWindowTest, WithoutItsMusicFileItOpensSilently)
{
    ASSERT_NO_FATAL_FAILURE(open(QDateTime(QDate(2020, 5, 23), QTime(8, 30))));
    QFile::remove(musicFile);
    auto second = std::make_unique<LunarCalendarWindow>(fake.time, fake.sounds, musicFile);
    second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
    EXPECT_EQ(fake.sounds.played.size(), 1) << "only the first window found its music";
    EXPECT_EQ(second->calendar().date(), QDate(2020, 5, 23));
}

TEST_F(LunarCalendarWindowTest, ShowsTheLeapFourthMonthOf2020AndThe2027NewYear)
{
    ASSERT_NO_FATAL_FAILURE(open(QDateTime(QDate(2020, 5, 23), QTime(8, 30))));
    EXPECT_EQ(calendar().layout().gregorianHeading, "2020年5月");
    EXPECT_EQ(cellOf(QDate(2020, 5, 23)).lunarText, "闰四月");
    EXPECT_EQ(cellOf(QDate(2020, 4, 26)).lunarText, "初四");
    EXPECT_EQ(calendar().layout().selectedText, "2020年5月23日 星期六  农历庚子年闰四月初一");

    fake.time.now = QDateTime(QDate(2027, 2, 6), QTime(0, 0));
    window->ShowTodayInLunarCalendar();
    EXPECT_EQ(calendar().layout().gregorianHeading, "2027年2月");
    EXPECT_EQ(calendar().layout().lunarHeading, "丁未年 羊");
    EXPECT_EQ(cellOf(QDate(2027, 2, 6)).lunarText, "正月");
    EXPECT_TRUE(cellOf(QDate(2027, 2, 6)).today);
}

TEST_F(LunarCalendarWindowTest, AMonthBeyondTheTableShowsGregorianNumbersAlone)
{
    ASSERT_NO_FATAL_FAILURE(open(QDateTime(QDate(2101, 6, 15), QTime(12, 0))));
    for (const LunarDayCell& cell : calendar().layout().cells) {
        EXPECT_TRUE(cell.lunarText.isEmpty()) << cell.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(cell.gregorianText, QString::number(cell.date.day()));
    }
    EXPECT_TRUE(calendar().layout().lunarHeading.isEmpty());
    EXPECT_EQ(calendar().layout().selectedText, "2101年6月15日 星期三");
    // Drawn without a lunar text: the grab paints every cell.
    EXPECT_FALSE(calendar().grab().isNull());
    // Browsing stops at the ends of the Gregorian dates it can show.
    calendar().setDate(LunarMonthCalendar::kLastDate);
    calendar().showMonthsLater(1);
    calendar().showYearsLater(1);
    EXPECT_EQ(calendar().date(), LunarMonthCalendar::kLastDate);
    calendar().setDate(LunarMonthCalendar::kFirstDate);
    calendar().showYearsLater(-1);
    EXPECT_EQ(calendar().date(), LunarMonthCalendar::kFirstDate);
}

// One browsing action from 2008-01-31 and the date it leads to.
struct Browse {
    const char* what;
    std::function<void(LunarMonthCalendar&)> act;
    QDate expected;
};

void Wheel(LunarMonthCalendar& calendar, int angle, Qt::KeyboardModifiers modifiers = {})
{
    const QPointF at(180, 150);
    QWheelEvent event(at, calendar.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&calendar, &event);
}

void Click(LunarMonthCalendar& calendar, BrowseButton button)
{
    QTest::mouseClick(&calendar.button(button), Qt::LeftButton);
}

void Key(LunarMonthCalendar& calendar, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(&calendar, key, modifiers);
}

TEST_F(LunarCalendarWindowTest, ButtonsWheelKeysAndClicksMoveByMonthYearAndDay)
{
    const QDate start(2008, 1, 31);
    const Browse cases[] = {
        {"month on button", [](auto& c) { Click(c, BrowseButton::MonthOn); }, QDate(2008, 2, 29)},
        {"month back button", [](auto& c) { Click(c, BrowseButton::MonthBack); },
         QDate(2007, 12, 31)},
        {"year on button", [](auto& c) { Click(c, BrowseButton::YearOn); }, QDate(2009, 1, 31)},
        {"year back button", [](auto& c) { Click(c, BrowseButton::YearBack); }, QDate(2007, 1, 31)},
        {"Page Down", [](auto& c) { Key(c, Qt::Key_PageDown); }, QDate(2008, 2, 29)},
        {"Page Up", [](auto& c) { Key(c, Qt::Key_PageUp); }, QDate(2007, 12, 31)},
        {"Ctrl+Page Down", [](auto& c) { Key(c, Qt::Key_PageDown, Qt::ControlModifier); },
         QDate(2009, 1, 31)},
        {"Ctrl+Page Up", [](auto& c) { Key(c, Qt::Key_PageUp, Qt::ControlModifier); },
         QDate(2007, 1, 31)},
        {"wheel towards the user", [](auto& c) { Wheel(c, -120); }, QDate(2008, 2, 29)},
        {"wheel away, two notches", [](auto& c) { Wheel(c, 240); }, QDate(2007, 11, 30)},
        {"wheel with Ctrl", [](auto& c) { Wheel(c, -120, Qt::ControlModifier); },
         QDate(2009, 1, 31)},
        {"a fine wheel acts on the whole notch",
         [](auto& c) {
             Wheel(c, -60);
             Wheel(c, -30);
             Wheel(c, -30);
         },
         QDate(2008, 2, 29)},
        {"half a notch does nothing", [](auto& c) { Wheel(c, -60); }, start},
        {"arrow right", [](auto& c) { Key(c, Qt::Key_Right); }, QDate(2008, 2, 1)},
        {"arrow up", [](auto& c) { Key(c, Qt::Key_Up); }, QDate(2008, 1, 24)},
        {"Home", [](auto& c) { Key(c, Qt::Key_Home); }, QDate(2008, 2, 7)},
        {"a click on the third week's Sunday",
         [](auto& c) {
             QTest::mouseClick(&c, Qt::LeftButton, {}, lunar_geometry::CellRect(14).center());
         },
         QDate(2008, 1, 13)},
        {"a click on a day of the next month",
         [](auto& c) {
             QTest::mouseClick(&c, Qt::LeftButton, {}, lunar_geometry::CellRect(41).center());
         },
         QDate(2008, 2, 9)},
        {"a click on the heading",
         [](auto& c) {
             QTest::mouseClick(&c, Qt::LeftButton, {}, {180, 10});
         },
         start},
    };
    ASSERT_NO_FATAL_FAILURE(open(QDateTime(QDate(2008, 2, 7), QTime(10, 0))));
    for (const Browse& c : cases) {
        SCOPED_TRACE(c.what);
        calendar().setDate(start);
        c.act(calendar());
        EXPECT_EQ(calendar().date(), c.expected)
            << calendar().date().toString(Qt::ISODate).toStdString();
        EXPECT_EQ(calendar().layout().month, c.expected.month());
        EXPECT_TRUE(cellOf(c.expected).selected);
    }
}

} // namespace
