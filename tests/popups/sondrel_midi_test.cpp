// MIDI ringtones rendered to a WAV through the FluidSynth synthesiser, and the check
// that turns a broken MIDI file away with a reason.
#include "midi_file.h"
#include "midi_rendering.h"
#include "wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace media;

TEST(SondrelMidi, RendersTheWholeSongAsAnAudibleWav)
{
    const MidiRendering rendering = RenderMidiAsWav(MelodyMidi({60, 64, 67, 72}, 250));
    ASSERT_TRUE(rendering.failure.isEmpty()) << rendering.failure.toStdString();
    const std::optional<PcmSound> sound = ReadWav(rendering.wav);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->channels, 2);
    // Four notes of a quarter second, then half a second for the last one to die away.
    EXPECT_GE(sound->seconds(), 1.0);
    EXPECT_LE(sound->seconds(), 1.0 + 0.5 + 0.1);
    const auto loudest
        = std::max_element(sound->samples.begin(), sound->samples.end(),
                           [](qint16 a, qint16 b) { return std::abs(int(a)) < std::abs(int(b)); });
    EXPECT_GT(std::abs(int(*loudest)), 1000) << "the notes are not heard";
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
        const MidiRendering rendering = RenderMidiAsWav(c.midi);
        EXPECT_TRUE(rendering.wav.isEmpty()) << c.what;
        EXPECT_EQ(rendering.failure, QStringLiteral("MIDI 文件已损坏")) << c.what;
    }
}

TEST(SondrelMidi, IsKnownByItsFirstBytes)
{
    EXPECT_TRUE(LooksLikeMidi(QByteArray("MThd\0\0\0\6", 8)));
    for (const QByteArray& other : {QByteArray("RIFF"), QByteArray("MTh"), QByteArray("mthd"),
                                    QByteArray(), QByteArray("ID3\3")})
        EXPECT_FALSE(LooksLikeMidi(other)) << other.toStdString();
}
