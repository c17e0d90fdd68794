// One tick of the clock: the face, the reload test, the gates, the marks, the transparency.
#include "clock_fixture.h"

#include "clock_face.h"
#include "face_painter.h"
#include "settings_record.h"

#include <QImage>
#include <QPainter>

#include <variant>

using namespace SettingsField;

class ClockTickTest : public ClockFixture {
protected:
    void SetUp() override
    {
        ClockFixture::SetUp();
        StartClock();
        clock->ticker().stop();
    }
    void Tick(const QTime& time) { clock->OnClockTick(QDateTime(QDate(2008, 1, 5), time)); }
};

namespace {

// The stored skin as the face should show it at a size: laid on white, scaled to fit.
QImage SkinOnWhite(const QByteArray& skin, int size)
{
    QImage expected(size, size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(expected.rect(), QImage::fromData(skin));
    return expected;
}

// Where the second hand's tip ends in a drawing.
QPoint SecondHandTip(const FaceDrawing& drawing)
{
    for (const FaceOperation& operation : drawing.operations)
        if (const auto* line = std::get_if<FaceLine>(&operation);
            line && line->colour == ColourRole::SecondHand)
            return {line->x2, line->y2};
    return {};
}

} // namespace

TEST_F(ClockTickTest, BeforeTheFirstTickTheFaceShowsItsWholeSkinInItsOutline)
{
    EXPECT_EQ(clock->mask().boundingRect(), QRect(0, 0, 143, 143)) << "round from the first frame";
    const QImage shown = clock->face().picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, SkinOnWhite(record.ReadBytes(kSkin), 143));
}

TEST_F(ClockTickTest, AfterAReloadToAnotherSizeTheNextPaintIsOfThatSize)
{
    record.WriteField(kSecondHandColour, 0x0000FF); // red
    for (const int size : {85, 143}) {
        SCOPED_TRACE(size);
        record.WriteField(kClockSize, size);
        Tick(QTime(3, 0, 10));

        const FaceDrawing expected = ComputeFaceDrawing(3, 0, 10, size, size, clock->handInsets());
        EXPECT_EQ(clock->face().drawing(), expected) << "hands laid out for the new size";
        const QImage shown = clock->face().picture();
        ASSERT_EQ(shown.size(), QSize(size, size));
        EXPECT_EQ(shown.pixelColor(SecondHandTip(expected)), QColor(255, 0, 0));
        EXPECT_EQ(clock->mask().boundingRect(), QRect(0, 0, size, size));
    }
}

TEST_F(ClockTickTest, TheTickTimeIsOneReading)
{
    Tick(QTime(10, 59, 59));
    EXPECT_EQ(clock->tickTime(), QTime(10, 59, 59));
}

TEST_F(ClockTickTest, ATickWithNothingChangedReadsNoFieldAndAWriteCountsWithinTheSecond)
{
    const qint64 reads = clock->settings().recordReads();
    for (int second = 0; second < 5; ++second)
        Tick(QTime(3, 0, second));
    EXPECT_EQ(clock->settings().recordReads(), reads);

    record.WriteField(kRectangularOutline, true);
    Tick(QTime(3, 0, 5));
    EXPECT_EQ(clock->settings().recordReads(), reads + 1);
    EXPECT_TRUE(clock->mask().isEmpty()) << "the new outline shows at the very next tick";
}

TEST_F(ClockTickTest, TheCanvasBrushTakesTheSecondHandColourAfterTheFirstTick)
{
    record.WriteField(kSecondHandColour, 0x0000FF); // red
    EXPECT_EQ(clock->face().canvasBrush(), QColor(Qt::white));
    Tick(QTime(3, 0, 0));
    EXPECT_EQ(clock->face().canvasBrush(), QColor(255, 0, 0));
}

TEST_F(ClockTickTest, ANewSizeReloadsOnTheNextTick)
{
    record.WriteField(kClockSize, 85);
    record.WriteField(kWindowLeft, 10);
    record.WriteField(kWindowTop, 20);
    Tick(QTime(3, 0, 0));
    EXPECT_EQ(clock->geometry(), QRect(10, 20, 85, 85));
}

TEST_F(ClockTickTest, OnlyADifferentSkinReloads)
{
    // Options reach the clock only with a reload, which shows whether one happened.
    record.WriteField(kChimeOption, false);
    const QByteArray skin = record.ReadBytes(kSkin);
    record.WriteField(kSkin, skin);
    Tick(QTime(3, 0, 0));
    EXPECT_TRUE(clock->menu().isTicked(ClockMenuItem::Chime));

    QByteArray changed = skin;
    changed[changed.size() - 1] = static_cast<char>(changed.back() ^ 1);
    record.WriteField(kSkin, changed);
    Tick(QTime(3, 0, 1));
    EXPECT_FALSE(clock->menu().isTicked(ClockMenuItem::Chime));
    EXPECT_EQ(clock->face().skinBytes(), changed);
}

TEST_F(ClockTickTest, AFractionalSizeReloadsOnceNotEverySecond)
{
    record.WriteField(kClockSize, 85.5);
    Tick(QTime(3, 0, 0));
    EXPECT_EQ(clock->width(), 85);

    record.WriteField(kChimeOption, false);
    Tick(QTime(3, 0, 1));
    EXPECT_TRUE(clock->menu().isTicked(ClockMenuItem::Chime));
}

TEST_F(ClockTickTest, TransparencyIsClampedIntoItsRange)
{
    const struct {
        QVariant stored;
        double opacity;
    } cases[] = {{255, 1.0}, {128.7, 128 / 255.0}, {0, 1 / 255.0}, {300, 1.0}, {-5, 1 / 255.0}};
    for (const auto& c : cases) {
        record.WriteField(kTransparency, c.stored);
        Tick(QTime(3, 0, 0));
        EXPECT_NEAR(clock->windowOpacity(), c.opacity, 1e-3) << c.stored.toString().toStdString();
    }
}

TEST_F(ClockTickTest, HiddenMarkFollowsTheRecordButNotTheWindow)
{
    record.WriteField(kClockHidden, true);
    Tick(QTime(3, 0, 0));
    EXPECT_TRUE(clock->menu().isTicked(ClockMenuItem::HideClock));
    EXPECT_TRUE(clock->isVisible());
}

TEST_F(ClockTickTest, OutlineFollowsTheRecordEverySecond)
{
    record.WriteField(kRectangularOutline, false);
    Tick(QTime(3, 0, 0));
    EXPECT_FALSE(clock->mask().isEmpty());
    record.WriteField(kRectangularOutline, true);
    Tick(QTime(3, 0, 1));
    EXPECT_TRUE(clock->mask().isEmpty());
}

TEST_F(ClockTickTest, TheGatesRunTheTriggersOfTheirOptions)
{
    record.WriteField(kAlarmHour, QStringLiteral("1"));
    record.WriteField(kAlarmMinute, QStringLiteral("0"));
    record.WriteField(kAlarmPm, true);
    record.WriteField(kShutdownHour, QStringLiteral("13"));
    record.WriteField(kShutdownMinute, QStringLiteral("01"));
    record.WriteField(kShutdownMode, QStringLiteral("关机"));
    record.WriteField(kShutdownArmed, false);
    fakes.programs.started.clear();

    Tick(QTime(13, 0, 0));
    Tick(QTime(13, 0, 1));
    Tick(QTime(13, 0, 5));

    EXPECT_EQ(fakes.sounds.played, QStringList{run.file(u"sound/bs13.wav")});
    // The shutdown is not armed: no warning at 13:00:01.
    EXPECT_EQ(fakes.programs.started, QStringList{run.runDirectory().program(u"Sondrel.exe")});

    clock->options().set(ClockOption::Chime, false);
    clock->options().set(ClockOption::Alarm, false);
    record.WriteField(kShutdownArmed, true);
    Tick(QTime(13, 0, 0));
    Tick(QTime(13, 0, 1));
    Tick(QTime(13, 0, 5));
    EXPECT_EQ(fakes.sounds.played.size(), 1);
    EXPECT_EQ(fakes.programs.started.last(), run.runDirectory().program(u"Farlow.exe"));
}

TEST_F(ClockTickTest, AMissedSecondStillRunsItsTriggers)
{
    clock->OnMissedSecond(QDateTime(QDate(2008, 1, 5), QTime(13, 0, 0)));
    EXPECT_EQ(fakes.sounds.played, QStringList{run.file(u"sound/bs13.wav")});
}
