// The digital world clock: what its tick shows, its buttons and mouse, its zone picker,
// and how the clock opens it, holds it and lets it go.
#include "clock_fixture.h"

#include "digital_clock_window.h"
#include "ini_keys.h"
#include "ini_settings.h"
#include "led_digit.h"
#include "pictures.h"
#include "settings_model.h"
#include "settings_record.h"
#include "shown_text.h"
#include "zone_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <cmath>

using namespace SettingsField;

namespace {

const QString kBeijing = ZoneList()[57]; // (GMT+08:00).北京，…
const QString kEastern = ZoneList()[14]; // (GMT-05:00) 东部时间(美国和加拿大)
const QString kKathmandu = ZoneList()[50]; // (GMT+05:45).加德满都
const QString kNewfoundland = ZoneList()[19]; // (GMT-03:30) 纽芬兰
const QString kGreenwich = ZoneList()[26]; // (GMT) 格林威治标准时间: …

std::string Show(const QString& text)
{
    return text.toStdString();
}

QString LedTime(DigitalClockWindow& window)
{
    return window.hourTens().text() + window.hourUnits().text() + u':' + window.minuteTens().text()
        + window.minuteUnits().text() + u':' + window.secondTens().text()
        + window.secondUnits().text();
}

QImage ButtonPicture(DigitalClockWindow& window)
{
    return window.expandButton()
        .icon()
        .pixmap(QSize(10, 30))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Arrow(bool pointsLeft)
{
    return ArrowPicture(pointsLeft).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Mouse events handed to the widget as the window system would, without QTest's
// record of held buttons (a press here is never followed by a release).
void SendMouseMove(QWidget& widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

void SendRightPress(QWidget& widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

int DigitalWindowsOpen()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<DigitalClockWindow*>(widget) != nullptr && widget->isVisible();
    return count;
}

} // namespace

// The window alone, over a stand-in for the analog clock and a menu of its own.
class DigitalClockWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.openSettings(record));
        ASSERT_TRUE(settings.open(run.runDirectory()));
        options.set(ClockOption::DigitalClock, true);
        StoreZones(kBeijing, kEastern);
        fakes.time.now = QDateTime(QDate(2008, 1, 1), QTime(10, 0, 5));
    }

    void StoreZones(const QString& local, const QString& world) const
    {
        WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kLocalZone, local);
        WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kWorldZone, world);
    }
    QString ReadGmt(const QString& key) const
    {
        return ReadIni(run.file(GmtIni::kFile), GmtIni::kSection, key);
    }

    // Made and shown; its timer is stopped so that each test ticks it by hand.
    DigitalClockWindow& Open()
    {
        window = std::make_unique<DigitalClockWindow>(options, menu, settings, gmtIni, fakes.time,
                                                      analog);
        window->ticker().stop();
        window->show();
        return *window;
    }

    TempRunDirectory run;
    FakeServices fakes;
    // A second handle on the settings file, as the settings program holds it.
    RecordFile record;
    SettingsModel settings;
    GmtIniSettings gmtIni{run.runDirectory()};
    QWidget analog;
    ClockOptions options;
    ClockMenu menu{options, &analog};
    std::unique_ptr<DigitalClockWindow> window;
};

TEST_F(DigitalClockWindowTest, StartsNarrowAtItsPlaceWithTheStoredZone)
{
    WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kWorldDaylightSaving, "真");
    DigitalClockWindow& w = Open();

    EXPECT_EQ(w.geometry(), QRect(380, 0, 200, 80));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    // A window of its own, not a tool window: it has a taskbar button.
    EXPECT_EQ(w.windowType(), Qt::Window);
    EXPECT_EQ(w.zoneBox().currentText(), kEastern);
    EXPECT_TRUE(w.zoneBox().isEditable());
    EXPECT_EQ(w.zoneBox().count(), 76);
    EXPECT_EQ(w.zoneBox().itemText(57), kBeijing);
    EXPECT_TRUE(w.daylightSavingBox().isChecked());
    EXPECT_EQ(w.daylightSavingBox().text(), "是否执行夏令时：");
    EXPECT_EQ(w.explanationLabel().text(), "世界时间：可以随时了解世界各地的时间！");
    EXPECT_EQ(ButtonPicture(w), Arrow(false));
    EXPECT_EQ(w.expandButton().geometry(), QRect(190, 25, 10, 30));
    EXPECT_EQ(w.leftBackground().geometry(), QRect(0, 0, 200, 80));
    EXPECT_EQ(w.rightBackground().geometry(), QRect(200, 0, 420, 80));
    // Until the first tick the labels show their design texts.
    EXPECT_EQ(w.yearLabel().text(), "年月日");
    EXPECT_EQ(w.lunarLabel().text(), "农历:年  月  日");
    EXPECT_EQ(w.hourColon().text(), ":");
}

TEST_F(DigitalClockWindowTest, DigitsAreSizedAndTheSecondsSetLowerInsideTheMouseArea)
{
    DigitalClockWindow& w = Open();
    for (LedDigitLabel* digit : {&w.hourTens(), &w.hourUnits(), &w.minuteTens(), &w.minuteUnits()})
        EXPECT_EQ(digit->size(), QSize(16, 23));
    for (LedDigitLabel* digit : {&w.secondTens(), &w.secondUnits()}) {
        EXPECT_EQ(digit->size(), QSize(10, 15));
        EXPECT_GT(digit->y(), w.minuteUnits().y());
    }
    // Left to right hh:mm:ss.
    EXPECT_LT(w.hourUnits().x(), w.hourColon().x());
    EXPECT_LT(w.hourColon().x(), w.minuteTens().x());
    EXPECT_LT(w.minuteUnits().x(), w.minuteColon().x());
    EXPECT_LT(w.minuteColon().x(), w.secondTens().x());
    for (QWidget* shown : std::initializer_list<QWidget*>{
             &w.yearLabel(), &w.weekdayLabel(), &w.hourTens(), &w.secondUnits(), &w.lunarLabel()})
        EXPECT_TRUE(w.clockMouseArea().geometry().intersects(shown->geometry()));
    EXPECT_LE(w.clockMouseArea().geometry().right(), 199);
}

TEST_F(DigitalClockWindowTest, TickShowsTheWorldZonesDateAndTime)
{
    const struct {
        QString local;
        QString world;
        QDateTime now;
        const char* led;
        const char* year;
        const char* month;
        const char* day;
        const char* weekday;
    } cases[] = {
        {kBeijing, kEastern, QDateTime(QDate(2008, 1, 1), QTime(10, 0, 5)), "21:00:05", "2007年",
         "12月", "31日", "星期一"},
        {kBeijing, kBeijing, QDateTime(QDate(2008, 1, 5), QTime(9, 5, 7)), "09:05:07", "2008年",
         "1月", "5日", "星期六"},
        // 2 h 15 min behind; 11 h 30 min behind, into the day before.
        {kBeijing, kKathmandu, QDateTime(QDate(2008, 1, 5), QTime(10, 0, 0)), "07:45:00", "2008年",
         "1月", "5日", "星期六"},
        {kBeijing, kNewfoundland, QDateTime(QDate(2008, 1, 5), QTime(10, 0, 0)), "22:30:00",
         "2008年", "1月", "4日", "星期五"},
        // Hour 0 and second 7 keep their leading zero; Sunday is 星期日.
        {kBeijing, kBeijing, QDateTime(QDate(2008, 1, 6), QTime(0, 0, 7)), "00:00:07", "2008年",
         "1月", "6日", "星期日"},
        // No zone stored at all: local time taken for UTC and shown as UTC.
        {QString(), QString(), QDateTime(QDate(2008, 1, 5), QTime(10, 0, 0)), "10:00:00", "2008年",
         "1月", "5日", "星期六"},
        {kGreenwich, kBeijing, QDateTime(QDate(2008, 12, 31), QTime(23, 59, 59)), "07:59:59",
         "2009年", "1月", "1日", "星期四"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.world + QLatin1Char(' ') + c.now.toString(Qt::ISODate)));
        StoreZones(c.local, c.world);
        fakes.time.now = c.now;
        DigitalClockWindow& w = Open();

        w.OnDigitalClockTick();

        EXPECT_EQ(Show(LedTime(w)), c.led);
        EXPECT_EQ(Show(w.yearLabel().text()), c.year);
        EXPECT_EQ(Show(w.monthLabel().text()), c.month);
        EXPECT_EQ(Show(w.dayLabel().text()), c.day);
        EXPECT_EQ(Show(w.weekdayLabel().text()), c.weekday);
    }
}

TEST_F(DigitalClockWindowTest, LocalZoneIsReadAfreshAtEveryTick)
{
    DigitalClockWindow& w = Open();
    w.OnDigitalClockTick();
    ASSERT_EQ(LedTime(w), "21:00:05");

    // The settings program stores summer time for the local zone, an hour on.
    WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kLocalZone,
             ZoneHourShift(kBeijing, +1));
    w.OnDigitalClockTick();

    EXPECT_EQ(LedTime(w), "20:00:05");
}

TEST_F(DigitalClockWindowTest, LunarLineFollowsTheWorldDate)
{
    StoreZones(kBeijing, kBeijing);
    fakes.time.now = QDateTime(QDate(2008, 2, 7), QTime(12, 0));
    DigitalClockWindow& w = Open();
    w.OnDigitalClockTick();
    EXPECT_EQ(w.lunarLabel().text(), "农历:二零零八年正月初一");

    // Eastern time is still the day before the new year: the last of the twelfth month.
    StoreZones(kBeijing, kEastern);
    w.zoneBox().setEditText(kEastern);
    w.OnDigitalClockTick();
    EXPECT_EQ(w.lunarLabel().text(), "农历:二零零七年腊月三十");

    // A day the lunar table does not hold shows no lunar line.
    fakes.time.now = QDateTime(QDate(2150, 6, 1), QTime(12, 0));
    w.OnDigitalClockTick();
    EXPECT_EQ(w.lunarLabel().text(), "");
}

TEST_F(DigitalClockWindowTest, MinuteColonBlinksAndHourColonStays)
{
    DigitalClockWindow& w = Open();
    QStringList minuteColon;
    QStringList hourColon;
    for (int tick = 0; tick < 4; ++tick) {
        w.OnDigitalClockTick();
        minuteColon << w.minuteColon().text();
        hourColon << w.hourColon().text();
    }
    EXPECT_EQ(minuteColon, (QStringList{"", ":", "", ":"}));
    EXPECT_EQ(hourColon, (QStringList{":", ":", ":", ":"}));
}

TEST_F(DigitalClockWindowTest, TransparencyFollowsTheRecordClamped)
{
    DigitalClockWindow& w = Open();
    const struct {
        QVariant stored;
        int alpha;
    } cases[] = {{128, 128}, {200.9, 200}, {0, 1}, {-5, 1}, {300, 255}, {255, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.stored.toString()));
        record.WriteField(kTransparency, c.stored);
        w.OnDigitalClockTick();
        EXPECT_NEAR(w.windowOpacity(), c.alpha / 255.0, 1e-3);
    }
}

TEST_F(DigitalClockWindowTest, KeepOnTopAndEmbedFollowTheMenuAtTheTick)
{
    DigitalClockWindow& w = Open();
    w.OnDigitalClockTick();
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isDraggable());

    options.set(ClockOption::KeepOnTop, true);
    options.set(ClockOption::Embed, true);
    w.OnDigitalClockTick();

    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isDraggable());
}

TEST_F(DigitalClockWindowTest, UntickedOptionShowsTheAnalogClockAndCloses)
{
    DigitalClockWindow& w = Open();
    w.OnDigitalClockTick();
    ASSERT_TRUE(w.isVisible());

    options.set(ClockOption::DigitalClock, false);
    w.OnDigitalClockTick();

    EXPECT_TRUE(analog.isVisible());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(DigitalClockWindowTest, EscapeDoesNotCloseIt)
{
    DigitalClockWindow& w = Open();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    w.close();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(DigitalClockWindowTest, ArrowWidensAndNarrowsBackAtX380)
{
    DigitalClockWindow& w = Open();
    // Dragged elsewhere first: the button puts it back at x 380, its top kept.
    w.move(40, 300);

    QTest::mouseClick(&w.expandButton(), Qt::LeftButton);
    EXPECT_EQ(w.geometry(), QRect(380, 300, 620, 80));
    EXPECT_EQ(ButtonPicture(w), Arrow(true));

    w.move(500, 120);
    QTest::mouseClick(&w.expandButton(), Qt::LeftButton);
    EXPECT_EQ(w.geometry(), QRect(380, 120, 200, 80));
    EXPECT_EQ(ButtonPicture(w), Arrow(false));
}

TEST_F(DigitalClockWindowTest, DoubleClickRollsUpAndTheLeftBackgroundRestores)
{
    DigitalClockWindow& w = Open();
    w.move(380, 200);

    QTest::mouseDClick(&w.clockMouseArea(), Qt::LeftButton, {}, QPoint(60, 30));

    EXPECT_EQ(w.geometry(), QRect(380, 0, 200, 4));
    // Only the left background restores: the mouse area and the right part do not.
    SendMouseMove(w.clockMouseArea(), QPoint(10, 1));
    SendMouseMove(w.rightBackground(), QPoint(10, 1));
    EXPECT_EQ(w.height(), 4);
    SendMouseMove(w.leftBackground(), QPoint(50, 1));
    EXPECT_EQ(w.geometry(), QRect(380, 0, 200, 80));

    // The roll-up counts from 80 whatever the height: a second one ends at 4 again.
    w.RollUpDigitalClock();
    w.RollUpDigitalClock();
    EXPECT_EQ(w.height(), 4);
}

TEST_F(DigitalClockWindowTest, WorldDaylightSavingMovesTheShownHourAndIsStored)
{
    DigitalClockWindow& w = Open();
    w.OnDigitalClockTick();
    ASSERT_EQ(LedTime(w), "21:00:05");

    w.daylightSavingBox().click();
    w.OnDigitalClockTick();

    const QString summer = QStringLiteral("(GMT-04:00) 东部时间(美国和加拿大)");
    EXPECT_EQ(LedTime(w), "22:00:05");
    EXPECT_EQ(ReadGmt(GmtIni::kWorldDaylightSaving), "真");
    EXPECT_EQ(ReadGmt(GmtIni::kWorldZone), summer);
    EXPECT_EQ(w.zoneBox().currentText(), summer);

    w.daylightSavingBox().click();
    w.OnDigitalClockTick();

    EXPECT_EQ(LedTime(w), "21:00:05");
    EXPECT_EQ(ReadGmt(GmtIni::kWorldDaylightSaving), "假");
    EXPECT_EQ(ReadGmt(GmtIni::kWorldZone), kEastern);
}

TEST_F(DigitalClockWindowTest, ZoneChosenFromTheListIsStoredAndShown)
{
    DigitalClockWindow& w = Open();
    w.daylightSavingBox().setChecked(true);
    QComboBox& zones = w.zoneBox();

    zones.showPopup();
    QAbstractItemView* list = zones.view();
    const QModelIndex kathmandu = list->model()->index(50, 0);
    list->scrollTo(kathmandu);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(kathmandu).center());

    // Ticked daylight saving: the entry is stored, then stored and shown an hour on.
    const QString summer = QStringLiteral("(GMT+06:45).加德满都");
    EXPECT_EQ(ReadGmt(GmtIni::kWorldZone), summer);
    EXPECT_EQ(zones.currentText(), summer);
    EXPECT_EQ(ReadGmt(GmtIni::kWorldDaylightSaving), ""); // not written by a choice
    w.OnDigitalClockTick();
    EXPECT_EQ(LedTime(w), "08:45:05");
}

// The tip's own window, while one is shown.
QWidget* ShownTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

TEST_F(DigitalClockWindowTest, ZoneTipIsDrawnReadably)
{
    StoreZones(kBeijing, kEastern);
    DigitalClockWindow& w = Open();
    SendMouseMove(w.clockMouseArea(), QPoint(50, 30));
    QWidget* tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    const QImage picture = tip->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());

    // The background is the colour most pixels have; the text must stand out from it.
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    EXPECT_EQ(qAlpha(background), 255) << "an opaque tip";
    int textPixels = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const int contrast = std::abs(qGray(it.key()) - qGray(background));
        if (contrast > 100)
            textPixels += it.value();
    }
    EXPECT_GT(textPixels, 30) << "text pixels that differ clearly from the background";
    EXPECT_GT(qGray(background), 128) << "a light tip, as the desktop's own";
    QToolTip::hideText();
}

TEST_F(DigitalClockWindowTest, ZoneTipNamesThePlacesOfTheShownZone)
{
    const struct {
        QString world;
        QString tip;
    } cases[] = {
        {kEastern, QStringLiteral("当前时区： 东部时间(美国和加拿大)")},
        {kGreenwich, QStringLiteral("当前时区： 格林威治标准时间: 都柏林,爱丁堡,伦敦,里斯本")},
        {ZoneList()[27], QStringLiteral("当前时区： 卡萨布兰卡，蒙罗维亚")},
        {QString(), QStringLiteral("当前时区： ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.world));
        StoreZones(kBeijing, c.world);
        DigitalClockWindow& w = Open();
        EXPECT_EQ(w.WorldZoneTipText(), c.tip);
        SendMouseMove(w.clockMouseArea(), QPoint(50, 30));
        EXPECT_EQ(ShownTipText(), c.tip);
    }
    QToolTip::hideText();
}

// The window as the clock opens it from its menu, holds it and lets it go.
class DigitalClockHoldTest : public ClockFixture {
protected:
    void SetUp() override
    {
        ClockFixture::SetUp();
        record.WriteField(kMemoOption, false);
        WriteIniKey(GmtIni::kFile, GmtIni::kSection, GmtIni::kLocalZone, kBeijing);
        WriteIniKey(GmtIni::kFile, GmtIni::kSection, GmtIni::kWorldZone, kEastern);
    }

    void Choose(ClockMenuItem item) { clock->menu().item(item).trigger(); }

    // Runs the steps one by one from within the modal hold that `open` starts, each from
    // the hold's own event loop after the one before has returned, so a step that ends
    // the hold by mistake leaves the later ones unrun. A hold that does not end within a
    // few seconds is ended and reported, so a fault cannot hang the suite.
    void InsideTheHold(const std::function<void()>& open, const QList<std::function<void()>>& steps)
    {
        QObject context; // takes the steps not yet run along when it goes
        qsizetype ran = 0;
        std::function<void()> next = [&] {
            steps[ran++]();
            if (ran < steps.size())
                QTimer::singleShot(0, &context, next);
        };
        QTimer::singleShot(0, &context, next);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the digital clock's hold did not end";
            if (clock && clock->digitalWindow())
                clock->digitalWindow()->Unload();
        });
        guard.start(8000);
        open();
        EXPECT_EQ(ran, steps.size()) << "the hold ended before all its steps ran";
    }

    // The strip closes at its next tick, within 500 ms; allow for a loaded machine.
    bool WaitForTheAnalogClock()
    {
        return QTest::qWaitFor([&] { return clock->isVisible() && DigitalWindowsOpen() == 0; },
                               3000);
    }
};

TEST_F(DigitalClockHoldTest, OpensFromTheMenuAndClosesItselfWhenUnticked)
{
    StartClock();
    ASSERT_TRUE(clock->isVisible());

    InsideTheHold(
        [&] { Choose(ClockMenuItem::DigitalClock); },
        {[&] {
             ASSERT_NE(clock->digitalWindow(), nullptr);
             EXPECT_TRUE(clock->digitalWindow()->isVisible());
             EXPECT_FALSE(clock->isVisible());
             EXPECT_EQ(ReadIniKey(GmtIni::kFile, GmtIni::kSection, GmtIni::kDigitalClockOff), "假");
             // Its own timer runs the tick while the clock holds it: Beijing
             // 2008-01-05 10:00 is 21:00 of the 4th in the east of America.
             EXPECT_TRUE(QTest::qWaitFor(
                 [&] { return LedTime(*clock->digitalWindow()) == "21:00:00"; }, 3000));
             EXPECT_EQ(clock->digitalWindow()->dayLabel().text(), "4日");
         },
         [&] {
             Choose(ClockMenuItem::DigitalClock);
             EXPECT_TRUE(WaitForTheAnalogClock());
         }});

    EXPECT_EQ(clock->digitalWindow(), nullptr);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(record.ReadField(kDigitalClockOption), QVariant(false));
    EXPECT_EQ(ReadIniKey(GmtIni::kFile, GmtIni::kSection, GmtIni::kDigitalClockOff), "真");
}

TEST_F(DigitalClockHoldTest, OpensAtStartWhenStoredOn)
{
    record.WriteField(kDigitalClockOption, true);

    InsideTheHold([&] { StartClock(); }, {[&] {
                      ASSERT_NE(clock->digitalWindow(), nullptr);
                      EXPECT_FALSE(clock->isVisible());
                      clock->options().set(ClockOption::DigitalClock, false);
                      EXPECT_TRUE(WaitForTheAnalogClock());
                  }});

    EXPECT_EQ(clock->digitalWindow(), nullptr);
}

TEST_F(DigitalClockHoldTest, TickingAgainWhileOpenOpensNoSecondWindow)
{
    StartClock();
    QPointer<DigitalClockWindow> open;
    InsideTheHold(
        [&] { Choose(ClockMenuItem::DigitalClock); },
        {[&] {
             open = clock->digitalWindow();
             ASSERT_NE(open, nullptr);
             // Off and on again before the strip's next tick saw it off.
             Choose(ClockMenuItem::DigitalClock);
             Choose(ClockMenuItem::DigitalClock);
             EXPECT_EQ(clock->digitalWindow(), open);
             EXPECT_EQ(DigitalWindowsOpen(), 1);
         },
         [&] {
             ASSERT_EQ(clock->digitalWindow(), open);
             open->OnDigitalClockTick();
             EXPECT_TRUE(open->isVisible());
             EXPECT_EQ(ReadIniKey(GmtIni::kFile, GmtIni::kSection, GmtIni::kDigitalClockOff), "假");
         },
         [&] {
             Choose(ClockMenuItem::DigitalClock);
             EXPECT_TRUE(WaitForTheAnalogClock());
         }});
    EXPECT_EQ(clock->digitalWindow(), nullptr);
}

// Hiding the strip, bringing it back and putting it on top hide it or re-create its
// native window for a moment; none of these may end the hold.
TEST_F(DigitalClockHoldTest, HideAndKeepOnTopWhileOpenKeepTheHold)
{
    StartClock();
    QPointer<DigitalClockWindow> open;
    auto stillHeld = [&] {
        EXPECT_FALSE(open.isNull());
        EXPECT_EQ(clock->digitalWindow(), open);
        EXPECT_FALSE(clock->isVisible());
    };
    InsideTheHold([&] { Choose(ClockMenuItem::DigitalClock); },
                  {[&] {
                       open = clock->digitalWindow();
                       ASSERT_NE(open, nullptr);
                       Choose(ClockMenuItem::HideClock);
                       EXPECT_FALSE(open->isVisible());
                   },
                   [&] {
                       stillHeld();
                       Choose(ClockMenuItem::HideClock);
                       EXPECT_TRUE(open->isVisible());
                   },
                   [&] {
                       stillHeld();
                       Choose(ClockMenuItem::KeepOnTop);
                       open->OnDigitalClockTick();
                       EXPECT_TRUE(open->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                       EXPECT_TRUE(open->isVisible());
                   },
                   [&] {
                       stillHeld();
                       // The tray's left click brings back the strip, not the analog clock.
                       Choose(ClockMenuItem::HideClock);
                       clock->OnTrayEvent(1);
                       EXPECT_TRUE(open->isVisible());
                   },
                   [&] {
                       stillHeld();
                       EXPECT_TRUE(open->isVisible());
                       Choose(ClockMenuItem::DigitalClock);
                       EXPECT_TRUE(WaitForTheAnalogClock());
                   }});
    EXPECT_EQ(clock->digitalWindow(), nullptr);
}

// "退出 (&X)" from the strip's own right-click menu, inside the modal hold: the hold
// ends, the exit's values are stored, and nothing waits on the strip.
TEST_F(DigitalClockHoldTest, ExitFromTheStripsMenuEndsTheHoldCleanly)
{
    record.WriteField(kDefaultTransparency, 180);
    record.WriteField(kTransparency, 90);
    record.WriteField(kDigitalClockOption, true);

    InsideTheHold([&] { StartClock(); }, {[&] {
                      DigitalClockWindow* open = clock->digitalWindow();
                      ASSERT_NE(open, nullptr);
                      record.WriteField(kClockHidden, true);
                      // The menu pops up inside the strip's right press; X chooses the exit there.
                      QTimer::singleShot(
                          0, [&] { QTest::keyClick(&clock->menu().root(), Qt::Key_X); });
                      SendRightPress(open->clockMouseArea(), QPoint(40, 30));
                      EXPECT_FALSE(clock->menu().root().isVisible());
                  }});

    EXPECT_EQ(clock->digitalWindow(), nullptr);
    EXPECT_EQ(DigitalWindowsOpen(), 0);
    EXPECT_FALSE(clock->isVisible());
    EXPECT_EQ(ReadIniKey(TavikIni::kFile, TavikIni::kSection, TavikIni::kRunFlag), "假");
    EXPECT_EQ(ReadIniKey(GmtIni::kFile, GmtIni::kSection, GmtIni::kDigitalClockOff), "真");
    EXPECT_EQ(record.ReadField(kClockHidden), QVariant(false));
    EXPECT_EQ(record.ReadField(kTransparency), QVariant(180));
}

// The clock window going away (say, at logoff) while it holds the strip open: the strip
// lets go of the clock's menu and settings and the hold ends without touching them.
TEST_F(DigitalClockHoldTest, ClockDestroyedWhileTheStripIsOpenEndsTheHold)
{
    record.WriteField(kDigitalClockOption, true);
    auto* window = new ClockWindow(run.runDirectory(), fakes.services);
    QPointer<DigitalClockWindow> strip;
    bool wasOpen = false;
    QTimer::singleShot(0, [&] {
        strip = window->digitalWindow();
        wasOpen = strip && strip->isVisible();
        delete window;
        // Events go on after the clock has gone; the strip's tick must not run again.
        QTest::qWait(700);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the digital clock's hold did not end";
        if (strip)
            strip->Unload();
    });
    guard.start(8000);

    window->OnClockWindowCreated();

    EXPECT_TRUE(wasOpen);
    EXPECT_TRUE(strip.isNull());
    EXPECT_EQ(DigitalWindowsOpen(), 0);
}
