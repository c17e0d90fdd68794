#include "midi_rendering.h"

#include "fluidsynth_library.h"
#include "midi_song.h"

#include <QFileInfo>

#include <algorithm>

namespace media {

namespace {

// The fade over the last frames, so that a note still sounding does not end in a click.
constexpr int kFadeFrames = kMidiSampleRate / 20;

// Where the installed General MIDI sound fonts lie, the system's choice first.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

const QString kCannotStart = QStringLiteral("MIDI 合成器无法启动");
const QString kCannotPlay = QStringLiteral("MIDI 合成器无法播放此文件");

} // namespace

struct MidiRenderer::Synthesiser {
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

    bool loadSoundFont() const
    {
        for (const char* path : kSoundFonts) {
            if (QFileInfo::exists(QString::fromLatin1(path))
                && f.loadSoundFont(synth, path, 1) != FluidSynthLibrary::kFailed)
                return true;
        }
        return false;
    }
};

qint64 RenderedMidiFrames(qint64 songMilliseconds)
{
    const qint64 milliseconds
        = std::min<qint64>(songMilliseconds + kMidiTailMilliseconds, kLongestMidiSeconds * 1000);
    return milliseconds * kMidiSampleRate / 1000;
}

std::unique_ptr<MidiRenderer> MidiRenderer::Start(const QByteArray& midi, QString& failure)
{
    if (!IsWholeMidiFile(midi)) {
        failure = QStringLiteral("MIDI 文件已损坏");
        return nullptr;
    }
    const std::optional<FluidSynthLibrary>& library = LoadFluidSynth();
    if (!library) {
        failure = QStringLiteral("没有安装 MIDI 合成器 (FluidSynth)");
        return nullptr;
    }
    const FluidSynthLibrary& f = *library;

    auto s = std::make_unique<Synthesiser>(Synthesiser{f});
    s->settings = f.newSettings();
    if (!s->settings) {
        failure = kCannotStart;
        return nullptr;
    }
    f.settingsSetNumber(s->settings, "synth.sample-rate", kMidiSampleRate);
    // Louder than the default 0.2, so that the loudness brought up afterwards keeps its
    // precision; a ringtone's few voices do not clip at this.
    f.settingsSetNumber(s->settings, "synth.gain", 0.6);
    // Rendered as fast as its reader asks, the song's clock must be the count of samples
    // written, not the wall clock.
    f.settingsSetString(s->settings, "player.timing-source", "sample");
    // Memory that a ringtone has no use for: only the instruments the song plays are
    // loaded from the sound font, and half the default 256 voices are made ready, which
    // a ringtone's notes with their fading tails do not reach.
    f.settingsSetInteger(s->settings, "synth.dynamic-sample-loading", 1);
    f.settingsSetInteger(s->settings, "synth.polyphony", 128);
    s->synth = f.newSynth(s->settings);
    if (!s->synth) {
        failure = kCannotStart;
        return nullptr;
    }
    if (!s->loadSoundFont()) {
        failure = QStringLiteral("没有安装 MIDI 音色库");
        return nullptr;
    }
    s->player = f.newPlayer(s->synth);
    if (!s->player || f.playerAddMemory(s->player, midi.constData(), std::size_t(midi.size())) != 0
        || f.playerPlay(s->player) != 0) {
        failure = kCannotPlay;
        return nullptr;
    }
    return std::unique_ptr<MidiRenderer>(
        new MidiRenderer(std::move(s), RenderedMidiFrames(MidiSongMilliseconds(midi))));
}

MidiRenderer::MidiRenderer(std::unique_ptr<Synthesiser> synthesiser, qint64 totalFrames)
    : synthesiser_(std::move(synthesiser))
    , totalFrames_(totalFrames)
{
}

MidiRenderer::~MidiRenderer() = default;

std::optional<int> MidiRenderer::render(qint16* interleaved, int frames)
{
    const int count = int(std::min<qint64>(frames, framesLeft()));
    if (count <= 0)
        return 0;
    const FluidSynthLibrary& f = synthesiser_->f;
    if (f.writeS16(synthesiser_->synth, count, interleaved, 0, kMidiChannels, interleaved, 1,
                   kMidiChannels)
        != 0)
        return std::nullopt;
    leveller_.level(interleaved, qsizetype(count) * kMidiChannels);
    fadeOut(interleaved, count);
    framesDone_ += count;
    return count;
}

void MidiRenderer::fadeOut(qint16* interleaved, int frames) const
{
    for (int i = 0; i < frames; ++i) {
        const qint64 left = totalFrames_ - (framesDone_ + i);
        if (left >= kFadeFrames)
            continue;
        for (int c = 0; c < kMidiChannels; ++c) {
            qint16& sample = interleaved[qsizetype(i) * kMidiChannels + c];
            sample = qint16(sample * left / kFadeFrames);
        }
    }
}

} // namespace media
