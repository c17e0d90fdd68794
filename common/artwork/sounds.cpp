#include "sounds.h"

#include "score.h"
#include "synth.h"
#include "voices.h"
#include "wav_file.h"

namespace {

constexpr int kChimeRate = 22050;
constexpr int kRingtoneRate = 22050;
constexpr int kLunarRate = 11025; // keeps the 55-second stereo piece small
constexpr double kPeak = 0.85; // a little headroom below full scale

constexpr double kChimeLead = 0.15; // silence before the first strike
constexpr double kChimeTail = 2.4; // the last strike rings out this long
constexpr double kChimeBellHz = 262.0;

QByteArray MorningTune()
{
    // Grieg's "Morning Mood" (public domain) in 6/8, one beat an eighth: the flute
    // melody over broken chords on a marimba, stated twice, the second time a fourth up.
    const QString melody
        = QStringLiteral("G5:2 E5 D5:2 C5 | D5:2 E5 G5:2 E5 | D5:2 C5 D5 E5 D5 | E5:2 G5 E5:2 G5 | "
                         "A5:2 E5 A5:2 G5 | E5:2 D5 C5:3");
    const QString chords = QStringLiteral(
        "C3 G3 C4 E4 C4 G3 | C3 G3 C4 E4 C4 G3 | G2 D3 G3 B3 G3 D3 | C3 G3 C4 E4 C4 G3 | "
        "A2 E3 A3 C4 A3 E3 | G2 D3 G3 C3:3");
    const double eighth = 0.27;
    Mixdown mix(kRingtoneRate, 1, 0.3 + 2 * ScoreBeats(ParseScore(melody)) * eighth + 2.3);
    Playing tune{.startSeconds = 0.3, .secondsPerBeat = eighth, .gain = 0.55, .legato = 0.95};
    Playing backing = tune;
    backing.gain = 0.3;
    for (const int transpose : {0, 5}) {
        tune.transpose = backing.transpose = transpose;
        PlayScore(mix, MarimbaVoice(), chords, backing);
        tune.startSeconds = backing.startSeconds = PlayScore(mix, SoftPadVoice(), melody, tune);
    }
    mix.AddNote(MusicBoxVoice(), tune.startSeconds, 2.0, MidiHz(72 + 5),
                0.4); // the new key's tonic
    return WavBytes(mix.ToPcm(kPeak, 0.8));
}

QByteArray RingingTune()
{
    // A telephone-like ring: a quick trill, a pause, then a rising call, over and over.
    const QString ring = QStringLiteral("E6:0.5 C6:0.5 E6:0.5 C6:0.5 E6:0.5 C6:0.5 R:1 | E6:0.5 "
                                        "C6:0.5 E6:0.5 C6:0.5 E6:0.5 C6:0.5 R:1 | "
                                        "C6:0.5 E6:0.5 G6:0.5 C7:1 R:0.5 G6:0.5 C7:1.5 R:1");
    const double beat = 0.16;
    const double roundSeconds = ScoreBeats(ParseScore(ring)) * beat;
    const int rounds = 6;
    Mixdown mix(kRingtoneRate, 1, 0.1 + rounds * roundSeconds + 0.8);
    Playing playing{.startSeconds = 0.1, .secondsPerBeat = beat, .gain = 0.5, .legato = 0.8};
    for (int i = 0; i < rounds; ++i)
        playing.startSeconds = PlayScore(mix, BeepVoice(), ring, playing);
    return WavBytes(mix.ToPcm(kPeak, 0.3));
}

QByteArray MusicBoxTune()
{
    // The opening of Beethoven's "Für Elise" (public domain), one beat a sixteenth,
    // both hands an octave up where a music box sings, played twice.
    const QString right = QStringLiteral(
        "E5 D#5 E5 D#5 E5 B4 D5 C5 | A4:2 R C4 E4 A4 | B4:2 R E4 G#4 B4 | C5:2 R E4 E5 D#5 | "
        "E5 D#5 E5 B4 D5 C5 | A4:2 R C4 E4 A4 | B4:2 R E4 C5 B4 | A4:4");
    const QString left = QStringLiteral("R:8 | A2 E3 A3 R:3 | E2 E3 G#3 R:3 | A2 E3 A3 R:3 | "
                                        "R:6 | A2 E3 A3 R:3 | E2 E3 G#3 R:3 | A2+E3+A3:4");
    const double sixteenth = 0.2;
    Mixdown mix(kRingtoneRate, 1, 0.2 + 2 * ScoreBeats(ParseScore(right)) * sixteenth + 1.8);
    Playing melody{.startSeconds = 0.2,
                   .secondsPerBeat = sixteenth,
                   .gain = 0.6,
                   .legato = 1.0,
                   .transpose = 12};
    Playing bass = melody;
    bass.gain = 0.35;
    for (int i = 0; i < 2; ++i) {
        PlayScore(mix, MusicBoxVoice(), left, bass);
        melody.startSeconds = bass.startSeconds = PlayScore(mix, MusicBoxVoice(), right, melody);
    }
    return WavBytes(mix.ToPcm(kPeak, 1.0));
}

} // namespace

int ChimeStrikeCount(int hour)
{
    const int onDial = ((hour % 12) + 12) % 12;
    return onDial == 0 ? 12 : onDial;
}

QByteArray ChimeWav(int hour)
{
    const int strikes = ChimeStrikeCount(hour);
    Mixdown mix(kChimeRate, 1, kChimeLead + (strikes - 1) * kChimeStrikeSpacing + kChimeTail);
    const Voice bell = BellVoice();
    for (int i = 0; i < strikes; ++i) {
        const double at = kChimeLead + i * kChimeStrikeSpacing;
        mix.AddNote(bell, at, mix.seconds(), kChimeBellHz, 1.0);
        mix.AddKnock(at, 0.03, 0.4, quint32(1000 + i));
    }
    return WavBytes(mix.ToPcm(kPeak, 0.6));
}

QList<Ringtone> ShippedRingtones()
{
    return {
        {QStringLiteral("晨曲.wav"), MorningTune()},
        {QStringLiteral("铃声.wav"), RingingTune()},
        {QStringLiteral("八音盒.wav"), MusicBoxTune()},
    };
}

QByteArray FarlowWarningWav()
{
    // Two falling beeps: urgent without being shrill.
    Mixdown mix(kChimeRate, 1, 0.7);
    mix.AddNote(BeepVoice(), 0.02, 0.22, MidiHz(81), 0.5);
    mix.AddNote(BeepVoice(), 0.34, 0.26, MidiHz(76), 0.5);
    return WavBytes(mix.ToPcm(kPeak, 0.05));
}

QByteArray LunarCalendarMusicWav()
{
    // The folk song "茉莉花" (traditional) on a plucked zither, left of centre, with
    // open fifths held on a soft pad to the right and a plucked bass in the middle.
    const QString melody
        = QStringLiteral("E5 E5:0.5 G5:0.5 A5:0.5 C6:0.5 C6:0.5 A5:0.5 | G5 G5:0.5 A5:0.5 G5:2 | "
                         "E5 E5:0.5 G5:0.5 A5:0.5 C6:0.5 C6:0.5 A5:0.5 | G5 G5:0.5 A5:0.5 G5:2 | "
                         "G5 G5 G5 E5:0.5 G5:0.5 | A5 A5 G5:2 | "
                         "E5 D5:0.5 E5:0.5 G5 E5:0.5 D5:0.5 | C5 C5:0.5 D5:0.5 C5:2 | "
                         "E5:0.5 D5:0.5 C5:0.5 E5:0.5 D5:1.5 E5:0.5 | G5 A5:0.5 C6:0.5 G5:2 | "
                         "D5 E5:0.5 G5:0.5 D5:0.5 E5:0.5 C5:0.5 A4:0.5 | G4:4 | "
                         "A4 C5 D5:1.5 E5:0.5 | C5:0.5 D5:0.5 C5:0.5 A4:0.5 G4:2");
    const QString fifths
        = QStringLiteral("C4+G4:4 | C4+G4:4 | A3+E4:4 | G3+D4:4 | C4+G4:4 | A3+E4:4 | C4+G4:4 | "
                         "C4+G4:4 | A3+E4:4 | G3+D4:4 | G3+D4:4 | C4+G4:4 | A3+E4:4 | C4+G4:4");
    const QString bass = QStringLiteral(
        "C3 G3 C3 G3 | C3 G3 C3 G3 | A2 E3 A2 E3 | G2 D3 G2 D3 | C3 G3 C3 G3 | A2 E3 A2 E3 | "
        "C3 G3 C3 G3 | C3 G3 C3 G3 | A2 E3 A2 E3 | G2 D3 G2 D3 | G2 D3 G2 D3 | C3 G3 C3 G3 | "
        "A2 E3 A2 E3 | C3:4");
    const QString glissando
        = QStringLiteral("C5:0.25 D5:0.25 E5:0.25 G5:0.25 A5:0.25 C6:0.25 D6:0.25 E6:1");
    constexpr double kSeconds = 55.0;
    const double intro = 2.0;
    const double beat = (kSeconds - intro - 4.0) / ScoreBeats(ParseScore(melody));

    Mixdown mix(kLunarRate, 2, kSeconds);
    const int key = 2; // D major pentatonic sits well on the zither
    PlayScore(mix, ZitherVoice(), glissando,
              {.startSeconds = 0.1,
               .secondsPerBeat = 0.22,
               .gain = 0.35,
               .pan = 0.2,
               .legato = 1.0,
               .transpose = key});
    const Playing tune{.startSeconds = intro,
                       .secondsPerBeat = beat,
                       .gain = 0.6,
                       .pan = -0.35,
                       .legato = 1.0,
                       .transpose = key};
    Playing pad = tune;
    pad.gain = 0.12;
    pad.pan = 0.5;
    pad.legato = 0.97;
    Playing low = tune;
    low.gain = 0.3;
    low.pan = 0.0;
    const double end = PlayScore(mix, ZitherVoice(), melody, tune);
    PlayScore(mix, SoftPadVoice(), fifths, pad);
    PlayScore(mix, ZitherVoice(), bass, low);
    mix.AddNote(SoftPadVoice(), end, kSeconds - end - 0.5, MidiHz(62), 0.12, 0.5);
    return WavBytes(mix.ToPcm(kPeak, 2.5));
}

QByteArray MemoReminderMusicWav()
{
    // The theme of Beethoven's "Ode to Joy" (public domain) on a music box over a
    // marimba bass: friendly enough to hear every day.
    const QString melody
        = QStringLiteral("E4 E4 F4 G4 | G4 F4 E4 D4 | C4 C4 D4 E4 | E4:1.5 D4:0.5 D4:2 | "
                         "E4 E4 F4 G4 | G4 F4 E4 D4 | C4 C4 D4 E4 | D4:1.5 C4:0.5 C4:2");
    const QString bass = QStringLiteral("C3:2 G3:2 | G2:2 D3:2 | C3:2 G3:2 | G2:2 D3:2 | "
                                        "C3:2 G3:2 | G2:2 D3:2 | C3:2 G3:2 | G2:2 C3:2");
    const double beat = 0.42;
    Mixdown mix(kRingtoneRate, 1, 0.2 + ScoreBeats(ParseScore(melody)) * beat + 1.5);
    PlayScore(
        mix, MusicBoxVoice(), melody,
        {.startSeconds = 0.2, .secondsPerBeat = beat, .gain = 0.6, .legato = 1.0, .transpose = 12});
    PlayScore(mix, MarimbaVoice(), bass,
              {.startSeconds = 0.2, .secondsPerBeat = beat, .gain = 0.35, .legato = 1.0});
    return WavBytes(mix.ToPcm(kPeak, 1.0));
}
