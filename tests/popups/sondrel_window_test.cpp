// The alarm ringer's window with real playback (offscreen): it plays the ringtone of the
// settings record and ends only on "已停止", the close button or Esc.
#include "alarm_player_window.h"
#include "eventually.h"
#include "fake_services.h"
#include "media_player_widget.h"
#include "midi_file.h"
#include "picture_button.h"
#include "player_status.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "tone_wav.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

using namespace sondrel;
using namespace media;

namespace {

constexpr int kPlaybackTimeout = 5000;

class SondrelWindow : public ::testing::Test {
protected:
    void storeRingtone(const QVariant& value)
    {
        RecordFile settings;
        ASSERT_TRUE(run.openSettings(settings));
        ASSERT_TRUE(settings.WriteField(SettingsField::kRingtonePath, value));
    }

    QString writeTone(int milliseconds)
    {
        const QString path = run.file(u"music/tone.wav");
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(WriteToneWav(path, milliseconds));
        return path;
    }

    AlarmPlayerWindow& openWindow()
    {
        window = std::make_unique<AlarmPlayerWindow>(run.runDirectory(), fakes.services.messages);
        window->show();
        return *window;
    }

    QAbstractButton& control(const char* name)
    {
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }

    TempRunDirectory run;
    FakeServices fakes;
    std::unique_ptr<AlarmPlayerWindow> window;
};

} // namespace

TEST_F(SondrelWindow, IsASmallBorderlessPlayerOffTheTaskbar)
{
    storeRingtone(writeTone(3000));
    AlarmPlayerWindow& w = openWindow();

    EXPECT_EQ(w.geometry(), QRect(800, 180, 208, 200));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w.windowType(), Qt::Tool);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(w.windowIcon().isNull());

    auto* strip = w.findChild<QLabel*>(QStringLiteral("标签1"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->geometry(), QRect(0, 0, 208, 16));
    EXPECT_EQ(strip->text(), QStringLiteral("标签"));
    EXPECT_EQ(w.closeButton().geometry(), QRect(192, 1, 14, 14));
    EXPECT_EQ(w.player().geometry(), QRect(0, 16, 208, 184));
    EXPECT_EQ(w.player().volume(), 100);
    EXPECT_TRUE(w.stopCheckTimer().isActive());
    EXPECT_EQ(w.stopCheckTimer().interval(), 1000);
}

TEST_F(SondrelWindow, PlaysTheStoredRingtoneAtOnce)
{
    const QString tone = writeTone(3000);
    storeRingtone(tone);
    AlarmPlayerWindow& w = openWindow();

    EXPECT_EQ(w.player().mediaLocation(), tone);
    ASSERT_EVENTUALLY_EQ(w.player().statusText(), PlayerStatus::kPlaying, kPlaybackTimeout);
    w.closeWhenStopped();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SondrelWindow, ClosesAtTheFirstTickAfterTheRingtoneEnds)
{
    storeRingtone(writeTone(300));
    AlarmPlayerWindow& w = openWindow();

    ASSERT_EVENTUALLY_EQ(w.player().statusText(), PlayerStatus::kStopped, kPlaybackTimeout);
    ASSERT_EVENTUALLY(!w.isVisible(), 2500);
}

TEST_F(SondrelWindow, AMidiRingtonePlaysToItsEndAndClosesTheWindow)
{
    const QString song = run.file(u"music/tune.mid");
    QDir().mkpath(QFileInfo(song).path());
    QFile file(song);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MelodyMidi({67, 64, 60}, 200));
    file.close();
    storeRingtone(song);
    AlarmPlayerWindow& w = openWindow();

    ASSERT_EVENTUALLY_EQ(w.player().statusText(), PlayerStatus::kPlaying, kPlaybackTimeout);
    ASSERT_EVENTUALLY_EQ(w.player().statusText(), PlayerStatus::kStopped, kPlaybackTimeout);
    ASSERT_EVENTUALLY(!w.isVisible(), 2500);
}

TEST_F(SondrelWindow, ThePlayersStopControlClosesTheWindowAtTheNextTick)
{
    storeRingtone(writeTone(10000));
    AlarmPlayerWindow& w = openWindow();
    ASSERT_EVENTUALLY_EQ(w.player().statusText(), PlayerStatus::kPlaying, kPlaybackTimeout);

    QTest::mouseClick(&control("stopButton"), Qt::LeftButton);
    EXPECT_EQ(w.player().statusText(), PlayerStatus::kStopped);
    ASSERT_EVENTUALLY(!w.isVisible(), 2500);
}

TEST_F(SondrelWindow, PausingKeepsTheWindowOpenUntilPlayingResumes)
{
    storeRingtone(writeTone(10000));
    AlarmPlayerWindow& w = openWindow();
    ASSERT_EVENTUALLY_EQ(w.player().statusText(), PlayerStatus::kPlaying, kPlaybackTimeout);

    QAbstractButton& playPause = control("playPauseButton");
    QTest::mouseClick(&playPause, Qt::LeftButton);
    ASSERT_EVENTUALLY_EQ(w.player().statusText(), PlayerStatus::kPaused, kPlaybackTimeout);
    w.closeWhenStopped();
    EXPECT_TRUE(w.isVisible());

    QTest::mouseClick(&playPause, Qt::LeftButton);
    ASSERT_EVENTUALLY_EQ(w.player().statusText(), PlayerStatus::kPlaying, kPlaybackTimeout);
    w.closeWhenStopped();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SondrelWindow, TheCloseButtonAndEscEndItAtOnceAndSilenceIt)
{
    storeRingtone(writeTone(10000));
    for (const bool byEsc : {false, true}) {
        AlarmPlayerWindow& w = openWindow();
        ASSERT_EVENTUALLY_EQ(w.player().statusText(), PlayerStatus::kPlaying, kPlaybackTimeout);

        if (byEsc)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            QTest::mouseClick(&w.closeButton(), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible()) << (byEsc ? "Esc" : "close button");
        EXPECT_NE(w.player().statusText(), PlayerStatus::kPlaying)
            << (byEsc ? "Esc" : "close button");
    }
}

TEST_F(SondrelWindow, TheCloseButtonShowsItsPressedPicture)
{
    storeRingtone(QString());
    AlarmPlayerWindow& w = openWindow();
    PictureButton& button = w.closeButton();
    EXPECT_EQ(button.state(), PictureButtonState::Normal);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.state(), PictureButtonState::Pressed);
    EXPECT_TRUE(w.isVisible()) << "a button closes on release, not on press";
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SondrelWindow, DraggingAnyFreePointMovesTheWindow)
{
    storeRingtone(QString());
    AlarmPlayerWindow& w = openWindow();
    auto* strip = w.findChild<QLabel*>(QStringLiteral("标签1"));
    ASSERT_NE(strip, nullptr);

    const QPoint grab(20, 8);
    const QPoint grabGlobal = w.pos() + grab;
    QMouseEvent press(QEvent::MouseButtonPress, grab, grabGlobal, Qt::LeftButton, Qt::LeftButton,
                      {});
    QApplication::sendEvent(strip, &press);
    QMouseEvent drag(QEvent::MouseMove, grab + QPoint(30, 40), grabGlobal + QPoint(30, 40),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(strip, &drag);
    QMouseEvent release(QEvent::MouseButtonRelease, grab + QPoint(30, 40),
                        grabGlobal + QPoint(30, 40), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(strip, &release);

    EXPECT_EQ(w.pos(), QPoint(830, 220));
}

namespace {

struct BadRingtone {
    const char* what;
    std::function<void(TempRunDirectory&)> arrange;
    bool storeFails = false; // the settings file does not open: said once in a stop box
};

} // namespace

// Whatever the ringtone, a ringer that cannot play says so and waits for the user.
TEST_F(SondrelWindow, AnUnplayableRingtoneShowsWhyAndKeepsTheWindowOpen)
{
    auto store = [](const QVariant& value) {
        return [value](TempRunDirectory& r) {
            RecordFile settings;
            ASSERT_TRUE(r.openSettings(settings));
            ASSERT_TRUE(settings.WriteField(SettingsField::kRingtonePath, value));
        };
    };
    const BadRingtone cases[] = {
        {"empty ringtone", store(QString())},
        {"missing file", [&](TempRunDirectory& r) { store(r.file(u"music/gone.wav"))(r); }},
        {"not a sound",
         [&](TempRunDirectory& r) {
             QFile junk(r.file(u"junk.wav"));
             ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
             junk.write("this is no sound at all");
             junk.close();
             store(junk.fileName())(r);
         }},
        {"settings file that is no record file",
         [](TempRunDirectory& r) {
             QFile broken(r.file(u"Data/nlsj.edb"));
             ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
             broken.write("not a record file");
         },
         true},
        {"no settings file",
         [](TempRunDirectory& r) { ASSERT_TRUE(QFile::remove(r.file(u"Data/nlsj.edb"))); }, true},
    };
    for (const BadRingtone& c : cases) {
        TempRunDirectory directory;
        c.arrange(directory);
        fakes.messages.shown.clear();
        AlarmPlayerWindow w(directory.runDirectory(), fakes.services.messages);
        w.show();
        ASSERT_EVENTUALLY(w.player().statusText().startsWith(PlayerStatus::kCannotPlayPrefix),
                          kPlaybackTimeout)
            << c.what;
        w.closeWhenStopped();
        EXPECT_TRUE(w.isVisible()) << c.what;
        ASSERT_EQ(fakes.messages.shown.size(), c.storeFails ? 1 : 0) << c.what;
        if (c.storeFails) {
            EXPECT_EQ(fakes.messages.shown.first().second, MessageBoxKind::Stop);
            EXPECT_TRUE(fakes.messages.shown.first().first.contains(QStringLiteral("nlsj.edb")));
        }
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible()) << c.what << ": Esc is the way out";
    }
}

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator generator(20240611);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

bool ShowsIcon(const QAbstractButton& button, QStyle::StandardPixmap icon)
{
    const QSize size(16, 16);
    return button.icon().pixmap(size).toImage()
        == button.style()->standardIcon(icon).pixmap(size).toImage();
}

} // namespace

// A ringtone is a file of this computer: nothing is fetched for a stored address.
TEST_F(SondrelWindow, ARingtoneThatIsNoLocalFileIsRefusedAndNothingFetched)
{
    for (const char* location : {"http://127.0.0.1:9/alarm.mp3", "https://example.com/a.wav",
                                 "ftp://example.com/b.mid", "smb://server/share/c.wav"}) {
        TempRunDirectory directory;
        RecordFile settings;
        ASSERT_TRUE(directory.openSettings(settings));
        ASSERT_TRUE(settings.WriteField(SettingsField::kRingtonePath, QString::fromUtf8(location)));

        fakes.messages.shown.clear();
        AlarmPlayerWindow w(directory.runDirectory(), fakes.services.messages);
        w.show();
        EXPECT_EQ(w.player().statusText(), QStringLiteral("无法播放: 只能播放本机上的文件"))
            << location;
        QTest::qWait(200);
        EXPECT_EQ(w.player().statusText(), QStringLiteral("无法播放: 只能播放本机上的文件"))
            << location;
    }
}

// The reason names the cause: a file that is not there, or one that is there but holds
// nothing the player can decode, told by its extension.
TEST_F(SondrelWindow, AnUnplayableRingtoneNamesTheCauseAndOffersPlay)
{
    const struct {
        const char* file;
        QByteArray content; // nothing is written for a null content
        QString status;
    } cases[] = {
        {"music/gone.mp3", QByteArray(), "无法播放: 找不到文件"},
        {"music/noise.mp3", RandomBytes(64 * 1024), "无法播放: 无法解码此格式的文件 (.mp3)"},
        {"music/notes.xyz", "these are words, not sound\n",
         "无法播放: 无法解码此格式的文件 (.xyz)"},
        {"music/noise", RandomBytes(4096), "无法播放: 无法解码此文件的格式"},
        {"music/broken.mid", QByteArray("MThd\0\0\0\6\0\0\0\1", 12) + RandomBytes(200),
         "无法播放: MIDI 文件已损坏"},
    };
    for (const auto& c : cases) {
        TempRunDirectory directory;
        const QString path = directory.file(QString::fromLatin1(c.file));
        if (!c.content.isNull())
            WriteFile(path, c.content);
        RecordFile settings;
        ASSERT_TRUE(directory.openSettings(settings));
        ASSERT_TRUE(settings.WriteField(SettingsField::kRingtonePath, path));

        fakes.messages.shown.clear();
        AlarmPlayerWindow w(directory.runDirectory(), fakes.services.messages);
        w.show();
        ASSERT_EVENTUALLY_EQ(w.player().statusText(), c.status, kPlaybackTimeout) << c.file;
        // The backend's later, vaguer errors do not replace the first reason.
        QTest::qWait(300);
        EXPECT_EQ(w.player().statusText(), c.status) << c.file;

        auto* playPause = w.findChild<QAbstractButton*>(QStringLiteral("playPauseButton"));
        ASSERT_NE(playPause, nullptr);
        EXPECT_TRUE(ShowsIcon(*playPause, QStyle::SP_MediaPlay)) << c.file;
        EXPECT_EQ(playPause->toolTip(), QStringLiteral("播放")) << c.file;
        QTest::mouseClick(playPause, Qt::LeftButton);
        EXPECT_EQ(w.player().statusText(), c.status) << c.file << ": play changes nothing";
        w.closeWhenStopped();
        EXPECT_TRUE(w.isVisible()) << c.file;
    }
}

// A FIFO in a MIDI ringtone's place is never opened to wait for a writer: the ringer says
// it has no file and waits for the user.
TEST_F(SondrelWindow, AFifoInTheRingtonesPlaceIsRefusedWithoutWaiting)
{
    const QString fifo = run.file(u"music/pipe.mid");
    QDir().mkpath(QFileInfo(fifo).path());
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    storeRingtone(fifo);
    QElapsedTimer clock;
    clock.start();
    AlarmPlayerWindow& w = openWindow();
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(w.player().statusText(), QStringLiteral("无法播放: 找不到文件"));
    w.closeWhenStopped();
    EXPECT_TRUE(w.isVisible());
}

// A MIDI song cannot be sought back: played again after a stop, it starts anew and plays
// to its end once more, not on from where it stopped.
TEST(SondrelPlayer, AStoppedMidiSongPlaysAgainFromItsStart)
{
    TempRunDirectory run;
    const QString song = run.file(u"tune.mid");
    // Two seconds of notes.
    WriteFile(song, MelodyMidi({60, 64, 67, 72, 60, 64, 67, 72}, 250));
    MediaPlayerWidget player;
    player.show();
    player.setMediaLocation(song);
    ASSERT_EVENTUALLY_EQ(player.statusText(), PlayerStatus::kPlaying, kPlaybackTimeout);
    auto* stop = player.findChild<QAbstractButton*>(QStringLiteral("stopButton"));
    auto* playPause = player.findChild<QAbstractButton*>(QStringLiteral("playPauseButton"));
    ASSERT_TRUE(stop && playPause);
    QTest::qWait(1500);
    QTest::mouseClick(stop, Qt::LeftButton);
    ASSERT_EVENTUALLY_EQ(player.statusText(), PlayerStatus::kStopped, kPlaybackTimeout);

    QTest::mouseClick(playPause, Qt::LeftButton);
    ASSERT_EVENTUALLY_EQ(player.statusText(), PlayerStatus::kPlaying, kPlaybackTimeout);
    QElapsedTimer clock;
    clock.start();
    ASSERT_EVENTUALLY_EQ(player.statusText(), PlayerStatus::kStopped, kPlaybackTimeout);
    EXPECT_GE(clock.elapsed(), 1600) << "it played on from where it stopped";
}
