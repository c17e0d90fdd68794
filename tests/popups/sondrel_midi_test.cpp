// MIDI ringtones made into a WAV while they are read, through the FluidSynth synthesiser:
// the song's length read from the file, the loudness brought up as it goes, a broken or
// special file turned away with a reason, and a stream that stays only a little ahead.
#include "loudness_leveller.h"
#include "midi_file.h"
#include "midi_file_reading.h"
#include "midi_rendering.h"
#include "midi_song.h"
#include "midi_wav_stream.h"
#include "temp_run_directory.h"
#include "wav_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

using namespace media;

namespace {

// The whole stream, read as the player reads it: what is there, as it comes.
QByteArray ReadToEnd(MidiWavStream& stream, int timeoutMs)
{
    QByteArray whole;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            whole += stream.readAll();
            return stream.atEnd();
        },
        timeoutMs));
    return whole;
}

qint16 Loudest(const QList<qint16>& samples)
{
    qint16 loudest = 0;
    for (const qint16 sample : samples)
        loudest = qint16(std::max(std::abs(int(sample)), int(loudest)));
    return loudest;
}

QByteArray BytesOf(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (const int byte : bytes)
        out.append(char(byte));
    return out;
}

// A format 0 file with one track of these event bytes and that division.
QByteArray OneTrackMidi(const QByteArray& events, int division)
{
    QByteArray file = BytesOf({'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1});
    file += BytesOf({(division >> 8) & 0xff, division & 0xff});
    file += "MTrk";
    const auto length = quint32(events.size());
    file += BytesOf({int(length >> 24), int((length >> 16) & 0xff), int((length >> 8) & 0xff),
                     int(length & 0xff)});
    return file + events;
}

} // namespace

TEST(SondrelMidi, TheWholeSongComesAsAnAudibleWavOfTheLengthItsHeaderNames)
{
    MidiWavStream stream(MelodyMidi({60, 64, 67, 72}, 250));
    const QByteArray wav = ReadToEnd(stream, 10000);
    ASSERT_TRUE(stream.atEnd());
    EXPECT_EQ(wav.size(), stream.size());
    const std::optional<PcmSound> sound = ReadWav(wav);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->channels, 2);
    // Four notes of a quarter second, then half a second for the last one to die away.
    EXPECT_GE(sound->seconds(), 1.0);
    EXPECT_LE(sound->seconds(), 1.0 + 0.5 + 0.1);
    EXPECT_GT(Loudest(sound->samples), 1000) << "the notes are not heard";
    // It fades out rather than stopping on a sounding note.
    EXPECT_LT(std::abs(int(sound->samples.back())), 100);
}

TEST(SondrelMidi, ABrokenFileIsTurnedAwayWithAReason)
{
    const QByteArray good = MelodyMidi({60, 62}, 200);
    QByteArray noTracks = good;
    noTracks[11] = 0; // the header's track count
    QByteArray moreTracksThanThere = good;
    moreTracksThanThere[11] = 2;
    QByteArray trackPastTheEnd = good;
    trackPastTheEnd[18] = char(0x7f); // the track's length, now beyond the file
    const struct {
        const char* what;
        QByteArray midi;
    } cases[] = {
        {"only the tag", "MThd"},
        {"header cut short", good.left(12)},
        {"header without its track", good.left(14)},
        {"track cut short", good.left(good.size() - 3)},
        {"no tracks", noTracks},
        {"fewer tracks than the header names", moreTracksThanThere},
        {"track longer than the file", trackPastTheEnd},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(IsWholeMidiFile(c.midi)) << c.what;
        MidiWavStream stream(c.midi);
        QSignalSpy failed(&stream, &MidiWavStream::failed);
        ASSERT_TRUE(failed.wait(5000)) << c.what;
        EXPECT_EQ(failed.first().first().toString(), QStringLiteral("MIDI 文件已损坏")) << c.what;
        ReadToEnd(stream, 1000);
        EXPECT_TRUE(stream.atEnd()) << c.what;
    }
}

TEST(SondrelMidi, IsKnownByItsFirstBytes)
{
    EXPECT_TRUE(LooksLikeMidi(QByteArray("MThd\0\0\0\6", 8)));
    for (const QByteArray& other : {QByteArray("RIFF"), QByteArray("MTh"), QByteArray("mthd"),
                                    QByteArray(), QByteArray("ID3\3")})
        EXPECT_FALSE(LooksLikeMidi(other)) << other.toStdString();
}

TEST(SondrelMidi, TheSongsLengthIsReadThroughItsTempoChanges)
{
    const QByteArray endOfTrack = BytesOf({0, 0xff, 0x2f, 0});
    // 480 ticks a quarter: at the default 120 a minute, 480 ticks are half a second.
    const QByteArray noteOnOff = BytesOf({0, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0});
    const struct {
        const char* what;
        QByteArray midi;
        qint64 milliseconds;
    } cases[] = {
        {"one quarter at the default tempo", OneTrackMidi(noteOnOff + endOfTrack, 480), 500},
        {"a tempo of 60 a minute first",
         OneTrackMidi(BytesOf({0, 0xff, 0x51, 3, 0x0f, 0x42, 0x40}) + noteOnOff + endOfTrack, 480),
         1000},
        {"a tempo change half way",
         OneTrackMidi(BytesOf({0, 0x90, 60, 100, 0x83, 0x60, 0xff, 0x51, 3, 0x0f, 0x42, 0x40, 0x83,
                               0x60, 0x80, 60, 0})
                          + endOfTrack,
                      480),
         1500},
        {"running status: the note off without its status byte",
         OneTrackMidi(BytesOf({0, 0x90, 60, 100, 0x83, 0x60, 60, 0}) + endOfTrack, 480), 500},
        {"a long silence before the end of the track does not count",
         OneTrackMidi(noteOnOff + BytesOf({0x87, 0x40, 0xff, 0x2f, 0}), 480), 500},
        {"a controller long after the last note does not count",
         OneTrackMidi(noteOnOff + BytesOf({0x87, 0x40, 0xb0, 123, 0}) + endOfTrack, 480), 500},
        {"system exclusive and program change between",
         OneTrackMidi(BytesOf({0, 0xf0, 2, 0x7e, 0xf7, 0, 0xc0, 5}) + noteOnOff + endOfTrack, 480),
         500},
        {"time code: 25 frames a second of 40 ticks",
         OneTrackMidi(BytesOf({0, 0x90, 60, 100, 0x87, 0x68, 0x80, 60, 0}) + endOfTrack,
                      (0x100 - 25) << 8 | 40),
         1000},
        {"a track that breaks off counts to its last whole event",
         OneTrackMidi(noteOnOff + BytesOf({0x83, 0x60, 0x90}), 480), 500},
        {"no events at all", OneTrackMidi(endOfTrack, 480), 0},
        {"the melody of the tests", MelodyMidi({60, 64, 67, 72}, 250), 1000},
        {"a six-track song of four minutes", SongMidi(6, 240), 240000},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(IsWholeMidiFile(c.midi)) << c.what;
        EXPECT_LE(std::abs(MidiSongMilliseconds(c.midi) - c.milliseconds), 1)
            << c.what << ": " << MidiSongMilliseconds(c.midi);
    }
    EXPECT_EQ(RenderedMidiFrames(1000), (1000 + kMidiTailMilliseconds) * kMidiSampleRate / 1000);
    EXPECT_EQ(RenderedMidiFrames(3600 * 1000), qint64(kLongestMidiSeconds) * kMidiSampleRate)
        << "a song longer than the longest is cut there";
}

TEST(SondrelMidi, TheLoudnessIsBroughtUpAsItGoesAndNeverClips)
{
    const struct {
        const char* what;
        QList<QList<qint16>> blocks;
        QList<qint16> loudestAfter; // of each block, once levelled
    } cases[] = {
        {"a quiet song is raised, but no more than eight times",
         {{100, -100}, {50, 0}},
         {800, 400}},
        {"a song's loudest moment goes to 0.7 of full scale", {{10000, -5000}}, {22937}},
        {"a louder block later lowers the gain before it is let through",
         {{1000, 0}, {32767, -32768}, {1000, 0}},
         {8000, 22937, 700}},
        {"silence stays silence", {{0, 0}}, {0}},
    };
    for (const auto& c : cases) {
        LoudnessLeveller leveller;
        for (qsizetype i = 0; i < c.blocks.size(); ++i) {
            QList<qint16> block = c.blocks[i];
            leveller.level(block.data(), block.size());
            EXPECT_NEAR(Loudest(block), c.loudestAfter[i], 1) << c.what << ", block " << i;
        }
    }
}

// However long the song, the stream renders only a little ahead of what has been read.
TEST(SondrelMidi, AStreamStaysOnlyALittleAheadOfItsReader)
{
    MidiWavStream stream(SongMidi(16, 600));
    EXPECT_EQ(stream.size(), 44 + RenderedMidiFrames(600 * 1000) * kMidiChannels * 2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stream.bytesAvailable() >= MidiWavStream::kAheadBytes; }, 10000));
    QTest::qWait(200);
    EXPECT_LE(stream.bytesAvailable(), MidiWavStream::kAheadBytes + 4096 + 44);
    // Read on: it renders more, still no further ahead.
    EXPECT_EQ(stream.read(MidiWavStream::kAheadBytes).size(), MidiWavStream::kAheadBytes);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stream.bytesAvailable() >= MidiWavStream::kAheadBytes; }, 10000));
    EXPECT_FALSE(stream.atEnd());
}

TEST(SondrelMidi, AMidiFileIsReadOnlyWhenItIsARegularFile)
{
    TempRunDirectory run;
    const QString midi = run.file(u"tune.mid");
    const QString wav = run.file(u"tone.wav");
    const QString fifo = run.file(u"pipe.mid");
    {
        QFile file(midi);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(MelodyMidi({60}, 100));
        QFile other(wav);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("RIFF\0\0\0\0WAVE", 12);
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const MidiFileContent song = ReadMidiFile(midi);
    EXPECT_TRUE(song.isMidi);
    EXPECT_EQ(song.bytes, MelodyMidi({60}, 100));
    EXPECT_TRUE(song.failure.isEmpty());

    const MidiFileContent other = ReadMidiFile(wav);
    EXPECT_FALSE(other.isMidi);
    EXPECT_TRUE(other.failure.isEmpty());

    // No writer ever opens the FIFO: opening it to wait for one would never return.
    QElapsedTimer clock;
    clock.start();
    const MidiFileContent pipe = ReadMidiFile(fifo);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(pipe.isMidi);
    EXPECT_EQ(pipe.failure, QStringLiteral("找不到文件"));

    EXPECT_FALSE(ReadMidiFile(run.file(u"gone.mid")).failure.isEmpty());
}
