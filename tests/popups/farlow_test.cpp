// The shutdown warning's window: its look, its sound, and the farewell stepped one
// 20 ms step at a time so that the whole 14-second sequence is checked in an instant.
#include "eventually.h"
#include "fake_services.h"
#include "pictures.h"
#include "platform/animated_picture_box.h"
#include "shutdown_warning_window.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace farlow;

namespace {

class FarlowWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<ShutdownWarningWindow>(fake.sounds);
        // The tests step the farewell themselves; the window's own timers stay out of it.
        window->tickTimer().stop();
        window->show();
    }

    // Starts the farewell as the first tick of 时钟1 does, then keeps stepping and
    // records where each step put the window until it closes (or the steps run out).
    struct Track {
        QList<int> lefts;
        QList<int> tops;
        QList<int> alphasBySteps; // the number of steps taken when each opacity was set
        QList<int> alphas;
        int stepsBeforeClose = -1;
    };
    Track runFarewell()
    {
        Track track;
        QObject::connect(window.get(), &ShutdownWarningWindow::transparencySet, window.get(),
                         [&](int alpha) {
                             track.alphas << alpha;
                             track.alphasBySteps << window->farewellStepsTaken();
                         });
        auto record = [&] {
            track.lefts << window->x();
            track.tops << window->y();
        };
        window->slideAndFadeOut();
        record();
        for (int step = 1; step < 2000 && window->isVisible(); ++step) {
            window->stepFarewell();
            if (window->isVisible())
                record();
            else
                track.stepsBeforeClose = step;
        }
        QObject::disconnect(window.get(), &ShutdownWarningWindow::transparencySet, window.get(),
                            nullptr);
        return track;
    }

    FakeServices fake;
    std::unique_ptr<ShutdownWarningWindow> window;
};

QList<int> Range(int first, int last, int by)
{
    QList<int> values;
    for (int value = first; by > 0 ? value <= last : value >= last; value += by)
        values << value;
    return values;
}

} // namespace

TEST_F(FarlowWindow, IsASmallAlwaysOnTopNoticeWithItsText)
{
    EXPECT_EQ(window->geometry(), QRect(500, 10, 114, 126));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_FALSE(window->windowIcon().isNull());
    // A multi-size icon: every size the shared program icon is drawn at.
    EXPECT_EQ(window->windowIcon().availableSizes().size(), ProgramIconImages().size());

    auto* text = window->findChild<QLabel*>(QStringLiteral("标签2"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("准备关机了!!!"));
    EXPECT_EQ(text->geometry(), QRect(0, 110, 114, 16));

    auto* picture = window->findChild<AnimatedPictureBox*>(QStringLiteral("图片框1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 114, 110));
    ASSERT_GT(picture->frameCount(), 1);
    const int shown = picture->currentFrame();
    ASSERT_EVENTUALLY(picture->currentFrame() != shown, 1000);
}

TEST_F(FarlowWindow, PlaysAShortMonoSoundOnceWhenShown)
{
    window->hide();
    window->show();
    ASSERT_EQ(fake.sounds.played.size(), 1);

    QFile sound(fake.sounds.played.first());
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly)) << "the file lives as long as the window";
    const QByteArray wav = sound.readAll();
    ASSERT_GE(wav.size(), 44);
    ASSERT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
    auto le16 = [&](int at) { return quint8(wav[at]) | quint8(wav[at + 1]) << 8; };
    auto le32 = [&](int at) { return quint32(le16(at)) | quint32(le16(at + 2)) << 16; };
    EXPECT_EQ(le16(22), 1) << "mono";
    const double seconds = double(le32(40)) / le32(28);
    EXPECT_GT(seconds, 0.1);
    EXPECT_LT(seconds, 1.0);
}

TEST_F(FarlowWindow, SlidesLeftThenBackWhileFadingAndCloses)
{
    const Track track = runFarewell();

    QList<int> expectedLefts = Range(500, 51, -1);
    expectedLefts << Range(50, 558, 2);
    EXPECT_EQ(track.lefts, expectedLefts);
    EXPECT_EQ(track.tops, QList<int>(705, 10));

    EXPECT_EQ(track.alphas, Range(254, 0, -1));
    ASSERT_FALSE(track.alphasBySteps.isEmpty());
    EXPECT_EQ(track.alphasBySteps.first(), 451) << "the first slide leaves the opacity alone";
    EXPECT_EQ(window->windowOpacity(), 0.0);

    EXPECT_EQ(track.stepsBeforeClose, 705) << "closes right after its last step";
    EXPECT_FALSE(window->isFarewellRunning());
}

TEST_F(FarlowWindow, LaterTicksDoNotRestartTheFarewell)
{
    window->slideAndFadeOut();
    for (int step = 0; step < 20; ++step)
        window->stepFarewell();
    EXPECT_EQ(window->x(), 480);
    window->slideAndFadeOut();
    EXPECT_EQ(window->x(), 480);
    EXPECT_EQ(window->farewellStepsTaken(), 21);
    window->stepFarewell();
    EXPECT_EQ(window->x(), 479);
}

TEST_F(FarlowWindow, ItsOwnTimersStartTheFarewellOnceAndRunIt)
{
    ShutdownWarningWindow live(fake.sounds);
    live.show();
    EXPECT_TRUE(live.tickTimer().isActive());
    EXPECT_EQ(live.tickTimer().interval(), 100);
    EXPECT_EQ(live.x(), 500);

    ASSERT_EVENTUALLY(live.isFarewellRunning(), 1000);
    EXPECT_FALSE(live.tickTimer().isActive()) << "the first tick is the only one needed";
    EXPECT_EQ(live.stepTimer().interval(), 20);
    ASSERT_EVENTUALLY(live.x() < 495, 2000);
}

TEST_F(FarlowWindow, EscEndsItMidwayCleanly)
{
    window->slideAndFadeOut();
    for (int step = 0; step < 500; ++step)
        window->stepFarewell();
    ASSERT_TRUE(window->isFarewellRunning());

    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isFarewellRunning());
    EXPECT_FALSE(window->tickTimer().isActive());
}

TEST_F(FarlowWindow, DestroyingItWhileItsTimersRunIsClean)
{
    auto live = std::make_unique<ShutdownWarningWindow>(fake.sounds);
    live->show();
    ASSERT_EVENTUALLY(live->isFarewellRunning(), 1000);
    live.reset();
    QTest::qWait(100);
}
