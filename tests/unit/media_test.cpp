// The shipped pictures and sounds: what the programs and the build rely on in them.
#include "image_files.h"
#include "pictures.h"
#include "score.h"
#include "shipped_media.h"
#include "skins.h"
#include "sounds.h"
#include "wav_file.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Naming the format keeps Qt from accepting some other picture type. Bytes that do not decode give
// a null image, so callers check isNull before they look at pixels.
QImage DecodePng(const QByteArray& png)
{
    return QImage::fromData(png, "PNG");
}

int Alpha(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// Written for faces of 143 by 143 pixels, whose middle is pixel 71. Two corners must be fully
// transparent, the middle opaque, and the disc must reach to within two pixels of the top and left
// edges, so a small disc does not pass.
bool IsRoundFace(const QImage& face)
{
    return Alpha(face, 0, 0) == 0 && Alpha(face, 142, 142) == 0 && Alpha(face, 71, 71) == 255
        && Alpha(face, 71, 2) == 255 && Alpha(face, 2, 71) == 255;
}

// All four corners must be opaque. As a round face needs a transparent top left corner, no picture
// can count as both.
bool IsSquareFace(const QImage& face)
{
    return Alpha(face, 0, 0) == 255 && Alpha(face, 142, 0) == 255 && Alpha(face, 0, 142) == 255
        && Alpha(face, 142, 142) == 255;
}

// Share of pixels whose colour differs clearly between two faces.
double DifferingShare(const QImage& a, const QImage& b)
{
    // The distance adds up four channels, so it runs from 0 to 1020. A shift of 15 in each gives
    // 60 and does not count yet, which lets slight shading differences pass. The bounds come from
    // the first picture, so the second must be at least as large.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            const int distance = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green())
                + std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha());
            if (distance > 60)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

// Loudness of the left (or only) channel: RMS over 40 ms windows every 5 ms. The
// windows span several periods of the lowest partial and of the partials' beats, so
// one strike's ringing gives a smooth curve.
constexpr int kHopsPerSecond = 200;
// Eight hops of 5 ms make the 40 ms window.
constexpr int kWindowHops = 8;
QList<double> Envelope(const PcmSound& sound)
{
    // At 22050 Hz a hop is 110 frames, the fraction dropped, and a window 880. The dropped quarter
    // of a frame makes times computed from hop numbers run slightly long, well within the
    // tolerance used for the chimes.
    const qsizetype hop = sound.sampleRate / kHopsPerSecond;
    const qsizetype window = hop * kWindowHops;
    QList<double> envelope;
    // Only full windows are measured, so the list ends about 40 ms before the sound does, and a
    // shorter sound gives an empty list.
    for (qsizetype start = 0; start + window <= sound.frameCount(); start += hop) {
        double sum = 0.0;
        for (qsizetype i = start; i < start + window; ++i) {
            // Samples of the channels alternate, so stepping by the channel count stays on the
            // first channel.
            const double v = sound.samples[i * sound.channels];
            sum += v * v;
        }
        envelope.append(std::sqrt(sum / double(window)));
    }
    return envelope;
}

// Times (seconds) where the loudness jumps: a new strike of the bell, whose attack
// rises well above the ringing of the strikes before.
QList<double> Onsets(const PcmSound& sound)
{
    // The sound must hold at least one full window, as the peak is read from the result.
    const QList<double> envelope = Envelope(sound);
    const double peak = *std::max_element(envelope.begin(), envelope.end());
    QList<double> onsets;
    constexpr int kRefractory = kHopsPerSecond / 4; // one strike is counted once
    // Starts one window in, so that each value can be compared with the window just before it that
    // shares no frames with it. Closer windows overlap, and a jump would look smaller in them.
    for (qsizetype i = kWindowHops; i < envelope.size(); ++i) {
        // Both conditions are needed: the rise by half finds the attack, and the floor of a
        // twentieth of the peak keeps small rises in near silence from counting.
        if (envelope[i] > 0.05 * peak && envelope[i] > 1.5 * envelope[i - kWindowHops]) {
            onsets.append(double(i) / kHopsPerSecond);
            // Jumps 50 hops, a quarter of a second, past the strike. Strikes closer together than
            // that would be counted as one.
            i += kRefractory;
        }
    }
    return onsets;
}

// Returns a value, so it cannot use ASSERT. A sound that does not decode is reported here and
// handed on empty, and the caller's further checks run on that.
PcmSound Decoded(const QByteArray& wav)
{
    const std::optional<PcmSound> sound = ReadWav(wav);
    EXPECT_TRUE(sound.has_value());
    return sound.value_or(PcmSound{});
}

int Peak(const PcmSound& sound)
{
    int peak = 0;
    // Widened to int before abs, since -32768 has no positive counterpart in 16 bits.
    for (const qint16 v : sound.samples)
        peak = std::max(peak, std::abs(int(v)));
    return peak;
}

} // namespace

TEST(ShippedSkins, AtLeastTwoRoundAndTwoSquareDistinctFacesOfTheClockSize)
{
    const QList<Skin> skins = ShippedSkins();
    // Ends the test if there are too few faces; later checks compare them in pairs.
    ASSERT_GE(skins.size(), 4);

    QSet<QString> names;
    QList<QImage> faces;
    int round = 0;
    int square = 0;
    for (const Skin& skin : skins) {
        SCOPED_TRACE(skin.fileName.toStdString());
        EXPECT_TRUE(skin.fileName.endsWith(QStringLiteral(".png")));
        names.insert(skin.fileName);
        // The eight-byte PNG signature. Its line break bytes are there to expose a file damaged by
        // text conversion.
        EXPECT_TRUE(skin.png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage face = DecodePng(skin.png);
        ASSERT_FALSE(face.isNull());
        EXPECT_EQ(face.size(), QSize(143, 143));
        round += IsRoundFace(face) ? 1 : 0;
        square += IsSquareFace(face) ? 1 : 0;
        EXPECT_TRUE(IsRoundFace(face) || IsSquareFace(face));
        faces.append(face.convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_EQ(names.size(), skins.size()) << "file names must be unique";
    EXPECT_GE(round, 2);
    EXPECT_GE(square, 2);
    // Compares each pair once. More than a fifth of the 20449 pixels have to differ clearly, so a
    // recoloured detail does not make a new face.
    for (qsizetype i = 0; i < faces.size(); ++i) {
        for (qsizetype j = i + 1; j < faces.size(); ++j)
            EXPECT_GT(DifferingShare(faces[i], faces[j]), 0.2)
                << skins[i].fileName.toStdString() << " looks like "
                << skins[j].fileName.toStdString();
    }
}

TEST(ShippedSkins, KeepTheMiddleFreeForTheClocksHands)
{
    for (const Skin& skin : ShippedSkins()) {
        SCOPED_TRACE(skin.fileName.toStdString());
        const QImage face = DecodePng(skin.png);
        int lightest = 0;
        int darkest = 255;
        // A square of 29 by 29 pixels round the middle, of which the test below keeps the disc of
        // radius 14.
        for (int y = 71 - 14; y <= 71 + 14; ++y) {
            for (int x = 71 - 14; x <= 71 + 14; ++x) {
                if ((x - 71) * (x - 71) + (y - 71) * (y - 71) > 14 * 14)
                    continue;
                // Only brightness is compared, so a change of hue at equal grey is allowed.
                const int grey = qGray(face.pixel(x, y));
                lightest = std::max(lightest, grey);
                darkest = std::min(darkest, grey);
            }
        }
        EXPECT_LT(lightest - darkest, 30) << "a mark near the centre would hide under the hands";
    }
}

TEST(ShippedSkins, DefaultIsTheFirstALightRoundFaceTheSameOnEveryCall)
{
    const QList<Skin> skins = ShippedSkins();
    // The build hands this very file to make_stores for the settings record's face.
    EXPECT_EQ(skins.first().fileName, QStringLiteral("经典圆盘.png"));
    // Ties the two functions together: putting another face first in the list changes the default
    // as well.
    EXPECT_EQ(DefaultSkinPng(), skins.first().png);

    const QImage face = DecodePng(DefaultSkinPng());
    EXPECT_TRUE(IsRoundFace(face));
    EXPECT_GT(qGray(face.pixel(71, 71)), 220) << "dark hands must read on the default face";

    // The faces are asked for a second time and compared byte for byte, so anything random or
    // time-dependent in them would fail.
    const QList<Skin> again = ShippedSkins();
    ASSERT_EQ(again.size(), skins.size());
    for (qsizetype i = 0; i < skins.size(); ++i)
        EXPECT_EQ(again[i].png, skins[i].png) << skins[i].fileName.toStdString();
}

TEST(Chimes, EachHourStrikesItsHourOfTheTwelveHourDialWithinTenSeconds)
{
    for (int hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE(hour);
        // Hours 0 and 12 both strike twelve, 13 strikes once and 23 eleven times.
        const int expected = hour % 12 == 0 ? 12 : hour % 12;
        EXPECT_EQ(ChimeStrikeCount(hour), expected);

        const PcmSound chime = Decoded(ChimeWav(hour));
        EXPECT_EQ(chime.channels, 1);
        EXPECT_EQ(chime.sampleRate, 22050);
        // The upper limit has to hold for twelve strikes, so the spacing between strikes cannot
        // grow freely.
        EXPECT_GE(chime.seconds(), 2.0);
        EXPECT_LT(chime.seconds(), 10.0);
        EXPECT_GT(Peak(chime), 20000);

        // Counts the strikes in the sound itself, independently of ChimeStrikeCount. The times
        // found are printed on failure, which shows whether a strike is missing or counted twice.
        const QList<double> onsets = Onsets(chime);
        EXPECT_EQ(onsets.size(), expected)
            << ::testing::PrintToString(std::vector<double>(onsets.begin(), onsets.end()));
        // Onsets are found in steps of about 5 ms, so the tolerance of 50 ms leaves room for how
        // fast an attack rises.
        for (qsizetype i = 1; i < onsets.size(); ++i)
            EXPECT_NEAR(onsets[i] - onsets[i - 1], kChimeStrikeSpacing, 0.05);
    }
}

TEST(Ringtones, AtLeastTwoTunesOfTenToThirtySecondsWithoutLongSilence)
{
    const QList<Ringtone> ringtones = ShippedRingtones();
    ASSERT_GE(ringtones.size(), 2);
    QSet<QString> names;
    for (const Ringtone& ringtone : ringtones) {
        SCOPED_TRACE(ringtone.fileName.toStdString());
        names.insert(ringtone.fileName);
        EXPECT_TRUE(ringtone.fileName.endsWith(QStringLiteral(".wav")));
        const PcmSound tune = Decoded(ringtone.wav);
        EXPECT_GE(tune.seconds(), 10.0);
        EXPECT_LE(tune.seconds(), 30.0);
        EXPECT_GT(Peak(tune), 20000);

        // Sound from start to end: every second but the fading last ones is audible.
        const QList<double> envelope = Envelope(tune);
        // Leaves out the last two whole seconds and any fraction: a tune of 12.7 s is checked in
        // seconds 0 to 9. This also keeps the 200 envelope values of each second inside the list.
        for (qsizetype second = 0; second + 2 < qsizetype(tune.seconds()); ++second) {
            const auto begin = envelope.begin() + second * kHopsPerSecond;
            // The loudest window decides, so short rests within a second are allowed. 300 is about
            // one hundredth of full scale.
            EXPECT_GT(*std::max_element(begin, begin + kHopsPerSecond), 300.0)
                << "silent at second " << second;
        }
    }
    EXPECT_EQ(names.size(), ringtones.size());
}

TEST(PopUpSounds, ShortMonoAlertFiftyFiveSecondsOfStereoMusicAndAMemoTune)
{
    const PcmSound alert = Decoded(FarlowWarningWav());
    EXPECT_EQ(alert.channels, 1);
    EXPECT_GT(alert.seconds(), 0.2);
    EXPECT_LT(alert.seconds(), 1.0);
    EXPECT_GT(Peak(alert), 20000);

    const PcmSound music = Decoded(LunarCalendarMusicWav());
    EXPECT_EQ(music.channels, 2);
    EXPECT_NEAR(music.seconds(), 55.0, 2.0);
    EXPECT_GT(Peak(music), 20000);
    // Left and right samples lie next to each other, so the loop goes by pairs. It counts the
    // frames where they are clearly apart; the same music copied to both channels would give 0.
    qsizetype unlike = 0;
    for (qsizetype i = 0; i + 1 < music.samples.size(); i += 2)
        unlike += std::abs(music.samples[i] - music.samples[i + 1]) > 500 ? 1 : 0;
    EXPECT_GT(unlike, music.frameCount() / 10) << "the two channels should differ";

    // Two calls must give equal bytes.
    EXPECT_EQ(LunarCalendarMusicWav(), LunarCalendarMusicWav());

    const PcmSound memoTune = Decoded(MemoReminderMusicWav());
    EXPECT_GE(memoTune.seconds(), 8.0);
    EXPECT_LE(memoTune.seconds(), 30.0);
    EXPECT_GT(Peak(memoTune), 20000);
}

TEST(WavFile, ReadsBackWhatItWritesAndRefusesWhatIsNot16BitPcm)
{
    PcmSound sound;
    sound.sampleRate = 11025;
    sound.channels = 2;
    // Three frames of two channels, 12 bytes after the 44-byte header. The values include both
    // ends of the range and small negative ones, which would betray a wrong byte order or a lost
    // sign.
    sound.samples = {0, -1, 32767, -32767, 1234, -4321};
    const QByteArray file = WavBytes(sound);
    EXPECT_EQ(file.size(), 44 + 12);
    const std::optional<PcmSound> back = ReadWav(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sampleRate, 11025);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->samples, sound.samples);

    EXPECT_FALSE(ReadWav(QByteArray()).has_value());
    // Cut after the name of the data chunk, before its length at byte 40.
    EXPECT_FALSE(ReadWav(file.left(40)).has_value()) << "a cut data chunk";
    // RIFX marks the big-endian form of the format. The change is made on a copy, so the good file
    // stays usable for the next cases.
    EXPECT_FALSE(ReadWav(QByteArray(file).replace(0, 4, "RIFX")).has_value());
    QByteArray eightBit = file;
    // The field is little-endian and its upper byte already 0, so setting this one byte turns 16
    // into 8. Everything else stays valid, so the refusal can only be due to it.
    eightBit[34] = 8; // bits per sample
    EXPECT_FALSE(ReadWav(eightBit).has_value());
    QByteArray compressed = file;
    compressed[20] = 2; // ADPCM
    EXPECT_FALSE(ReadWav(compressed).has_value());
}

TEST(Score, ReadsNotesChordsAndRestsAndRefusesAMisspeltScore)
{
    // C4 is MIDI note 60, D#5 is 75, and A3, E4 and Bb4 sound together as 57, 64 and 70. A note
    // without a length lasts one beat, the bar line adds nothing, and the rest has no notes but
    // still takes its time: 1 + 0.5 + 2 + 1.5 = 5 beats.
    const QList<ScoreNote> notes = ParseScore(u"C4 D#5:0.5 | R:2 A3+E4+Bb4:1.5");
    ASSERT_EQ(notes.size(), 4);
    EXPECT_EQ(notes[0].midiNotes, QList<int>{60});
    EXPECT_EQ(notes[0].beats, 1.0);
    EXPECT_EQ(notes[1].midiNotes, QList<int>{75});
    EXPECT_EQ(notes[1].beats, 0.5);
    EXPECT_TRUE(notes[2].midiNotes.isEmpty());
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(notes[3].midiNotes, (QList<int>{57, 64, 70}));
    EXPECT_EQ(ScoreBeats(notes), 5.0);

    // A typing slip must not silently shorten a tune: the whole score is refused.
    EXPECT_TRUE(ParseScore(u"C4 H4 D4").isEmpty());
    // The other ways to go wrong: a length of zero, a length that is no number, and a chord with
    // nothing after its plus sign.
    EXPECT_TRUE(ParseScore(u"C4 D4:0").isEmpty());
    EXPECT_TRUE(ParseScore(u"C4 D4:x").isEmpty());
    EXPECT_TRUE(ParseScore(u"C4+ D4").isEmpty());
}

TEST(ShippedMedia, LaysOutSkinsChimesRingtonesMusicAndTrayIcon)
{
    QTemporaryDir run;
    ASSERT_TRUE(run.isValid());
    QDir(run.path()).mkpath(QStringLiteral("sound"));
    QFile stale(run.filePath(QStringLiteral("sound/bs05.wav")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("an older chime");
    stale.close();

    QString error;
    ASSERT_TRUE(WriteShippedMedia(run.path(), &error)) << error.toStdString();

    auto read = [&run](const QString& relative) {
        QFile file(run.filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const Skin& skin : ShippedSkins())
        EXPECT_EQ(read(QStringLiteral("Skin/") + skin.fileName), skin.png)
            << skin.fileName.toStdString();
    EXPECT_EQ(QDir(run.filePath(QStringLiteral("Skin"))).entryList(QDir::Files).size(),
              ShippedSkins().size())
        << "the settings program lists every file of Skin";
    for (int hour = 0; hour < 24; ++hour) {
        const QString name = QStringLiteral("sound/bs%1.wav").arg(hour, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(read(name), ChimeWav(hour)) << name.toStdString();
    }
    for (const Ringtone& ringtone : ShippedRingtones())
        EXPECT_EQ(read(QStringLiteral("music/") + ringtone.fileName), ringtone.wav);
    EXPECT_EQ(read(QString::fromUtf16(kLunarCalendarMusicFile)), LunarCalendarMusicWav());
    EXPECT_EQ(read(QString::fromUtf16(kMemoReminderMusicFile)), MemoReminderMusicWav())
        << "the reminder plays its tune from the run directory";

    QImageReader icon(run.filePath(QStringLiteral("time.ico")));
    ASSERT_TRUE(icon.canRead()) << icon.errorString().toStdString();
    EXPECT_GE(icon.imageCount(), 3);
    QSet<int> sizes;
    for (int i = 0; i < icon.imageCount(); ++i) {
        ASSERT_TRUE(icon.jumpToImage(i));
        const QImage picture = icon.read();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), picture.height());
        EXPECT_EQ(Alpha(picture, 0, 0), 0) << "the corners of the round icon are see-through";
        EXPECT_EQ(Alpha(picture, picture.width() / 2, picture.height() / 2), 255);
        sizes.insert(picture.width());
    }
    EXPECT_EQ(sizes, (QSet<int>{16, 32, 48}));
}

TEST(ShippedMedia, ReportsARunDirectoryItCannotWriteInto)
{
    QTemporaryDir run;
    ASSERT_TRUE(run.isValid());
    QFile blocker(run.filePath(QStringLiteral("Skin"))); // a file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QString error;
    EXPECT_FALSE(WriteShippedMedia(run.path(), &error));
    // The message must name the folder that failed, so that the user can tell what stands in the
    // way.
    EXPECT_TRUE(error.contains(QStringLiteral("Skin"))) << error.toStdString();
}

TEST(IcoFile, KeepsEveryPictureAndItsTransparency)
{
    const QList<QImage> pictures = ProgramIconImages();
    const QByteArray bytes = IcoBytes(pictures);
    // The buffer takes a pointer to changeable bytes, so it gets a copy that lives as long as the
    // reader. The reader opens the buffer itself.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), pictures.size());
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        // Both sides are brought to one pixel format, since images of different formats do not
        // compare equal even when they look the same.
        const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(read, pictures[i].convertToFormat(QImage::Format_ARGB32))
            << "size " << pictures[i].width();
    }
}

TEST(HelpFile, DocumentsEveryMenuItemAndTheMouse)
{
    QFile file(QStringLiteral(ZORVANE_SOURCE_DIR "/data/使用说明.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));

    // The menu's texts as the menu shows them, the access key's "&" gone.
    const QStringList items
        = {"帮助[P]", "数字时钟[S]",   "保持最前[Q]", "隐藏时钟[Y]", "镶嵌到桌面",
           "设置[O]", "日历[R]",       "公历",        "农历[N]",     "整点报时",
           "闹铃",    "备忘录提醒[B]", "定时关机[D]", "关于[G]",     "退出 (X)"};
    for (const QString& item : items)
        EXPECT_TRUE(html.contains(item)) << item.toStdString();
    for (const QString& mouse :
         {QStringLiteral("左键单击托盘图标"), QStringLiteral("右键单击托盘图标"),
          QStringLiteral("双击"), QStringLiteral("拖动")})
        EXPECT_TRUE(html.contains(mouse)) << mouse.toStdString();
}

TEST(Pictures, HaveTheSizesTheirWindowsPlaceThemAt)
{
    EXPECT_EQ(ArrowPicture(true).size(), QSize(10, 30));
    EXPECT_EQ(ArrowPicture(false).size(), QSize(10, 30));
    EXPECT_EQ(AboutBanner().size(), QSize(336, 72));
    EXPECT_FALSE(ShutdownWindowPicture().isNull());

    const QList<QImage> frames = WarningAnimationFrames();
    ASSERT_GE(frames.size(), 2);
    // All frames need one size, or the picture would jump while the animation plays.
    for (const QImage& frame : frames)
        EXPECT_EQ(frame.size(), QSize(128, 128));
    EXPECT_NE(frames[0], frames[1]) << "an animation needs frames that differ";

    EXPECT_EQ(MemoReminderBackground().size(), QSize(443, 335));
    const QList<QImage> bell = MemoBellAnimationFrames();
    ASSERT_EQ(bell.size(), 8);
    for (const QImage& frame : bell)
        EXPECT_EQ(frame.size(), QSize(60, 53));
    EXPECT_NE(bell[0], bell[2]);

    QList<QImage> buttons;
    // Each state is compared with the next one only: normal with hovered, hovered with pressed.
    for (const int state : {CloseButtonNormal, CloseButtonHovered, CloseButtonPressed}) {
        buttons.append(CloseButtonPicture(state));
        EXPECT_EQ(buttons.last().size(), QSize(14, 14));
    }
    EXPECT_NE(buttons[0], buttons[1]);
    EXPECT_NE(buttons[1], buttons[2]);

    QSet<int> sizes;
    for (const QImage& icon : ProgramIconImages()) {
        EXPECT_EQ(icon.width(), icon.height());
        sizes.insert(icon.width());
    }
    // Asks only that these three sizes are present, so further ones do no harm here.
    EXPECT_TRUE(sizes.contains(16) && sizes.contains(32) && sizes.contains(48));
}

TEST(Pictures, ArrowsPointTheWayTheyAreAskedTo)
{
    // The triangle's broad end lies opposite its tip: in a row near the end, the
    // white pixels sit on the left of an arrow pointing right, and the other way round.
    auto whiteColumns = [](const QImage& arrow, int row) {
        // White means above 230 in all three channels, which lets in the softened edge pixels only
        // when they are nearly white. The columns come in rising order, so first() is the leftmost
        // and last() the rightmost.
        QList<int> columns;
        for (int x = 0; x < arrow.width(); ++x) {
            const QColor c = arrow.pixelColor(x, row);
            if (c.red() > 230 && c.green() > 230 && c.blue() > 230)
                columns.append(x);
        }
        return columns;
    };
    // Both arrows are read in the same row, so only the direction can make the difference.
    const QList<int> right = whiteColumns(ArrowPicture(false), 11);
    const QList<int> left = whiteColumns(ArrowPicture(true), 11);
    ASSERT_FALSE(right.isEmpty());
    ASSERT_FALSE(left.isEmpty());
    // The picture is 10 pixels wide, so a column below 5 is in its left half, where the broad end
    // of an arrow to the right lies.
    EXPECT_LT(right.first(), 5);
    EXPECT_GT(left.last(), 5);

    // A point of the strip above the triangle. Green has to lead red and blue by more than 40, so
    // grey or white fails while the exact shade stays free.
    const QColor strip = ArrowPicture(false).pixelColor(5, 3);
    EXPECT_GT(strip.green(), strip.red() + 40);
    EXPECT_GT(strip.green(), strip.blue() + 40);
}
