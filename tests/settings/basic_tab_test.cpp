// The basic tab on real files: each slider move writes its fields at once, the ringtone
// dialog opens in the run directory's music folder and stores the file chosen, which
// the player plays; "试听播放" plays what the record holds, and only from this computer.
#include "settings_fixture.h"

#include "basic_tab.h"
#include "eventually.h"
#include "media_player_widget.h"
#include "midi_file.h"
#include "player_status.h"
#include "settings_record.h"
#include "tone_wav.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace SettingsField;

namespace {

constexpr int kPlaybackTimeout = 10000;

// Moves the slider by its keys, as a user does: Home or End, then single steps.
void MoveSlider(QSlider* slider, int position)
{
    slider->setFocus();
    if (slider->value() == position)
        QTest::keyClick(slider, position == slider->minimum() ? Qt::Key_End : Qt::Key_Home);
    const bool fromEnd = position > (slider->minimum() + slider->maximum()) / 2;
    QTest::keyClick(slider, fromEnd ? Qt::Key_End : Qt::Key_Home);
    while (slider->value() < position)
        QTest::keyClick(slider, Qt::Key_Right);
    while (slider->value() > position)
        QTest::keyClick(slider, Qt::Key_Left);
}

class BasicTabTest : public SettingsWindowTest {
protected:
    QString text(const char* box) const { return child<QLineEdit>(box)->text(); }
    media::MediaPlayerWidget& player() { return window->basicTab()->player(); }
};

TEST_F(BasicTabTest, TheTransparencySliderWritesBothFieldsAtOnce)
{
    openWindow();
    for (const int position : {1, 255, 128}) {
        MoveSlider(child<QSlider>("滑块条1"), position);
        EXPECT_EQ(settings.ReadField(kTransparency), QVariant(position));
        EXPECT_EQ(settings.ReadField(kDefaultTransparency), QVariant(position));
        EXPECT_EQ(text("编辑框4"), QString::number(position));
    }
}

TEST_F(BasicTabTest, TheAlarmSliderWritesItsPositionHourAndMinute)
{
    ASSERT_TRUE(settings.WriteField(kAlarmPm, true));
    openWindow();
    const struct {
        int position;
        QString hour;
        QString minute;
    } cases[] = {
        {0, "0", "0"},  {11, "0", "55"},   {12, "1", "0"},
        {37, "3", "5"}, {143, "11", "55"}, {144, "0", "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // Typed into the displays meanwhile: replaced by the move, never stored.
        QTest::keyClicks(child<QLineEdit>("编辑框2"), "9");
        MoveSlider(child<QSlider>("滑块条2"), c.position);
        EXPECT_EQ(settings.ReadField(kAlarmSliderPosition), QVariant(double(c.position)));
        EXPECT_EQ(settings.ReadField(kAlarmHour), QVariant(c.hour));
        EXPECT_EQ(settings.ReadField(kAlarmMinute), QVariant(c.minute));
        EXPECT_EQ(text("编辑框1"), QString::number(c.position));
        EXPECT_EQ(text("编辑框2"), c.hour);
        EXPECT_EQ(text("编辑框3"), c.minute);
    }
    // The AM/PM pair is the "确定" buttons' alone.
    EXPECT_TRUE(child<QRadioButton>("单选框11")->isChecked());
    EXPECT_EQ(settings.ReadField(kAlarmPm), QVariant(true));
}

TEST_F(BasicTabTest, TheRingtoneDialogOpensInTheMusicFolderOrElseTheRunDirectory)
{
    openWindow();
    QTest::mouseClick(child<QPushButton>("超级按钮1"), Qt::LeftButton);
    ASSERT_TRUE(QDir().mkpath(run.file(u"music")));
    QTest::mouseClick(child<QPushButton>("超级按钮1"), Qt::LeftButton);
    ASSERT_EQ(chooser.requests.size(), 2);
    EXPECT_EQ(chooser.requests[0].directory, run.runDirectory().path());
    EXPECT_EQ(chooser.requests[1].directory, run.file(u"music"));
    for (const auto& request : chooser.requests)
        EXPECT_EQ(request.filter,
                  QStringLiteral("音频文件(*.MID;*.WAV;*.WP3;*.WMA)|*.MID;*.WAV;*.MP3;*.WMA"));
    // Cancelled: the label, the player and the field stay as they were.
    EXPECT_TRUE(child<QLabel>("透明标签9")->text().isEmpty());
    EXPECT_TRUE(player().mediaLocation().isEmpty());
    EXPECT_EQ(settings.ReadField(kRingtonePath), QVariant(QString()));
}

TEST_F(BasicTabTest, AChosenRingtoneIsStoredShownAndPlayed)
{
    // Outside the music folder: stored with its full path all the same.
    const QString ringtone = run.file(u"其他/铃声.WAV");
    ASSERT_TRUE(QDir().mkpath(run.file(u"其他")));
    ASSERT_TRUE(WriteToneWav(ringtone, 3000));
    openWindow();
    EXPECT_EQ(player().volume(), 50);
    chooser.answer = ringtone;
    QTest::mouseClick(child<QPushButton>("超级按钮1"), Qt::LeftButton);
    EXPECT_EQ(settings.ReadField(kRingtonePath), QVariant(ringtone));
    EXPECT_EQ(child<QLabel>("透明标签9")->text(), ringtone);
    EXPECT_EQ(player().mediaLocation(), ringtone);
    ASSERT_EVENTUALLY_EQ(player().statusText(), media::PlayerStatus::kPlaying, kPlaybackTimeout);
}

TEST_F(BasicTabTest, TrialPlaysWhatTheRecordHoldsAndOnlyFromThisComputer)
{
    const QString shown = run.file(u"shown.wav");
    const QString stored = run.file(u"stored.wav");
    ASSERT_TRUE(WriteToneWav(shown, 3000));
    ASSERT_TRUE(WriteToneWav(stored, 3000));
    ASSERT_TRUE(settings.WriteField(kRingtonePath, shown));
    openWindow();
    // Another program changed the field since the tab was loaded.
    ASSERT_TRUE(settings.WriteField(kRingtonePath, stored));
    QTest::mouseClick(child<QPushButton>("超级按钮2"), Qt::LeftButton);
    EXPECT_EQ(player().mediaLocation(), stored);
    EXPECT_EQ(child<QLabel>("透明标签9")->text(), shown);
    ASSERT_EVENTUALLY_EQ(player().statusText(), media::PlayerStatus::kPlaying, kPlaybackTimeout);

    // An address is not fetched: the player says it plays local files only.
    ASSERT_TRUE(settings.WriteField(kRingtonePath, QStringLiteral("http://127.0.0.1:9/a.wav")));
    QTest::mouseClick(child<QPushButton>("超级按钮2"), Qt::LeftButton);
    EXPECT_TRUE(player().statusText().startsWith(media::PlayerStatus::kCannotPlayPrefix))
        << player().statusText().toStdString();
    // An empty field plays nothing.
    ASSERT_TRUE(settings.WriteField(kRingtonePath, QString()));
    QTest::mouseClick(child<QPushButton>("超级按钮2"), Qt::LeftButton);
    EXPECT_NE(player().statusText(), media::PlayerStatus::kPlaying);
}

// A long MIDI ringtone is made into sound as it plays: the trial returns at once and the
// window goes on answering (it froze for as long as the whole song took to render, some
// 18 s for ten minutes of 16 tracks).
TEST_F(BasicTabTest, TrialOfALongMidiSongLeavesTheWindowAnswering)
{
    const QString song = run.file(u"long.mid");
    QFile file(song);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write(SongMidi(16, 600)) > 0);
    file.close();
    ASSERT_TRUE(settings.WriteField(kRingtonePath, song));
    openWindow();

    QElapsedTimer clock;
    QTimer ticks;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    clock.start();
    ticks.start(10);
    QTest::mouseClick(child<QPushButton>("超级按钮2"), Qt::LeftButton);
    EXPECT_LT(clock.elapsed(), 1000) << "the trial held the window";
    ASSERT_EVENTUALLY_EQ(player().statusText(), media::PlayerStatus::kPlaying, kPlaybackTimeout);
    QTest::qWait(1000);
    EXPECT_LT(longestGap, 1000) << "the window did not answer for " << longestGap << " ms";
    std::printf("longest wait of a 10 ms timer while the trial started: %lld ms\n", longestGap);
}

TEST(DesktopFileChooserTest, ShowsTheFilterAsWrittenAndListsMatchesInAnyCase)
{
    QTemporaryDir music;
    ASSERT_TRUE(music.isValid());
    for (const char* name : {"a.mid", "B.Wav", "c.MP3", "d.wp3", "e.txt"}) {
        QFile file(music.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString described;
    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        described = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->itemText(0);
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        const auto shownNames = [view] {
            QStringList names;
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                names << view->model()->index(row, 0, root).data().toString();
            names.sort();
            return names;
        };
        // The folder is read in the background; what the filter hides never comes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownNames().size() >= 3; }, 5000));
        QTest::qWait(200);
        listed = shownNames();
        QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(name, "B.Wav");
        QTest::keyClick(name, Qt::Key_Return);
    });
    DesktopFileChooser chooser;
    const std::optional<QString> chosen = chooser.ChooseFileToOpen(
        nullptr, music.path(),
        QStringLiteral("音频文件(*.MID;*.WAV;*.WP3;*.WMA)|*.MID;*.WAV;*.MP3;*.WMA"));
    EXPECT_EQ(described.trimmed(), QStringLiteral("音频文件(*.MID;*.WAV;*.WP3;*.WMA)"));
    EXPECT_EQ(listed, QStringList({"B.Wav", "a.mid", "c.MP3"}));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, music.filePath(QStringLiteral("B.Wav")));
}

} // namespace
