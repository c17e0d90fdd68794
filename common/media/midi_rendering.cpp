#include "midi_rendering.h"

#include "fluidsynth_library.h"
#include "wav_file.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace media {

namespace {

constexpr int kSampleRate = 32000;
constexpr int kBlockFrames = 1024;
// Below this a sample is silence (about -66 dB).
constexpr int kSilentSample = 16;
// What is kept of the silence after the last sound, so that it does not end abruptly.
constexpr qsizetype kSilentTailFrames = kSampleRate / 10;
// How loud the loudest moment is made, of full scale; the synthesiser renders a single
// voice quietly, leaving room for dense orchestral files.
constexpr double kPeak = 0.7;
// No more than this, so that a nearly silent file is not blown up into noise.
constexpr double kGreatestGain = 8.0;

// Where the installed General MIDI sound fonts lie, the system's choice first.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

quint32 U32At(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 U16At(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

// The synthesiser skips a file it cannot parse without a word, so the chunk layout is
// checked here: a header of at least six bytes naming one track or more, and that many
// track chunks, each within the file.
bool IsWholeMidiFile(const QByteArray& midi)
{
    if (midi.size() < 14 || !LooksLikeMidi(midi))
        return false;
    const quint32 headerLength = U32At(midi, 4);
    if (headerLength < 6 || headerLength > quint32(midi.size() - 8))
        return false;
    const quint16 tracks = U16At(midi, 10);
    if (tracks == 0)
        return false;
    qsizetype at = 8 + qsizetype(headerLength);
    int found = 0;
    while (found < tracks && at + 8 <= midi.size()) {
        const quint32 length = U32At(midi, at + 4);
        if (length > quint32(midi.size() - at - 8))
            return false;
        if (midi.mid(at, 4) == "MTrk")
            ++found;
        at += 8 + qsizetype(length);
    }
    return found == tracks;
}

struct Synthesiser {
    const FluidSynthLibrary& f;
    FluidSynthLibrary::Settings* settings = nullptr;
    FluidSynthLibrary::Synth* synth = nullptr;
    FluidSynthLibrary::Player* player = nullptr;

    ~Synthesiser()
    {
        if (player)
            f.deletePlayer(player);
        if (synth)
            f.deleteSynth(synth);
        if (settings)
            f.deleteSettings(settings);
    }
};

bool LoadSoundFont(const FluidSynthLibrary& f, FluidSynthLibrary::Synth* synth)
{
    for (const char* path : kSoundFonts) {
        if (QFileInfo::exists(QString::fromLatin1(path))
            && f.loadSoundFont(synth, path, 1) != FluidSynthLibrary::kFailed)
            return true;
    }
    return false;
}

// The player lingers for some seconds after the song's last event; the ringer should end
// when the music does.
void TrimTrailingSilence(PcmSound& sound)
{
    qsizetype end = sound.samples.size();
    while (end > 0 && std::abs(int(sound.samples[end - 1])) <= kSilentSample)
        --end;
    end = std::min(sound.samples.size(), end + kSilentTailFrames * sound.channels);
    end -= end % sound.channels;
    sound.samples.resize(end);
}

void Amplify(PcmSound& sound)
{
    int loudest = 0;
    for (const qint16 sample : sound.samples)
        loudest = std::max(loudest, std::abs(int(sample)));
    if (loudest == 0)
        return;
    const double gain = std::min(kGreatestGain, kPeak * 32767.0 / loudest);
    for (qint16& sample : sound.samples)
        sample = qint16(std::lround(sample * gain));
}

} // namespace

bool LooksLikeMidi(const QByteArray& head)
{
    return head.startsWith("MThd");
}

MidiRendering RenderMidiAsWav(const QByteArray& midi)
{
    if (!IsWholeMidiFile(midi))
        return {{}, QStringLiteral("MIDI 文件已损坏")};
    const std::optional<FluidSynthLibrary>& library = LoadFluidSynth();
    if (!library)
        return {{}, QStringLiteral("没有安装 MIDI 合成器 (FluidSynth)")};
    const FluidSynthLibrary& f = *library;

    Synthesiser s{f};
    s.settings = f.newSettings();
    if (!s.settings)
        return {{}, QStringLiteral("MIDI 合成器无法启动")};
    f.settingsSetNumber(s.settings, "synth.sample-rate", kSampleRate);
    // Louder than the default 0.2, so that the loudness brought up afterwards keeps its
    // precision; a ringtone's few voices do not clip at this.
    f.settingsSetNumber(s.settings, "synth.gain", 0.6);
    // Rendered ahead of playback, the song's clock must be the count of samples written,
    // not the wall clock.
    f.settingsSetString(s.settings, "player.timing-source", "sample");
    s.synth = f.newSynth(s.settings);
    if (!s.synth)
        return {{}, QStringLiteral("MIDI 合成器无法启动")};
    if (!LoadSoundFont(f, s.synth))
        return {{}, QStringLiteral("没有安装 MIDI 音色库")};
    s.player = f.newPlayer(s.synth);
    if (!s.player || f.playerAddMemory(s.player, midi.constData(), std::size_t(midi.size())) != 0
        || f.playerPlay(s.player) != 0)
        return {{}, QStringLiteral("MIDI 合成器无法播放此文件")};

    PcmSound sound;
    sound.sampleRate = kSampleRate;
    sound.channels = 2;
    constexpr qsizetype kLongestFrames = qsizetype(kLongestMidiSeconds) * kSampleRate;
    auto stillPlaying = [&] {
        const int status = f.playerStatus(s.player);
        return status == FluidSynthLibrary::kPlayerPlaying
            || status == FluidSynthLibrary::kPlayerStopping;
    };
    while (sound.frameCount() < kLongestFrames && stillPlaying()) {
        const qsizetype at = sound.samples.size();
        sound.samples.resize(at + 2 * kBlockFrames);
        qint16* block = sound.samples.data() + at;
        if (f.writeS16(s.synth, kBlockFrames, block, 0, 2, block, 1, 2) != 0)
            return {{}, QStringLiteral("MIDI 合成器无法播放此文件")};
    }
    TrimTrailingSilence(sound);
    Amplify(sound);
    return {WavBytes(sound), {}};
}

} // namespace media
