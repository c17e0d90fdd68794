#pragma once

#include "loudness_leveller.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace media {

inline constexpr int kMidiSampleRate = 32000;
inline constexpr int kMidiChannels = 2;
// A song longer than this is cut there.
inline constexpr int kLongestMidiSeconds = 600;
// What follows the song's last event, so that its last notes die away rather than stop.
inline constexpr int kMidiTailMilliseconds = 500;

// The frames a rendered song has: the song, its tail, at most kLongestMidiSeconds.
qint64 RenderedMidiFrames(qint64 songMilliseconds);

// A MIDI file played through a General MIDI sound font, as many frames at a time as its
// reader asks for: 16-bit stereo at kMidiSampleRate, brought up to a loudness fit for an
// alarm, and ending RenderedMidiFrames after its start with a short fade. Not tied to a
// thread, but used by one at a time.
class MidiRenderer {
public:
    // The synthesiser with its sound font, ready at the song's first frame; nothing, with
    // the reason in the words the player shows, when it cannot play this file.
    static std::unique_ptr<MidiRenderer> Start(const QByteArray& midi, QString& failure);
    ~MidiRenderer();
    MidiRenderer(const MidiRenderer&) = delete;
    MidiRenderer& operator=(const MidiRenderer&) = delete;

    qint64 framesLeft() const { return totalFrames_ - framesDone_; }
    // Writes up to `frames` interleaved frames; how many it wrote, 0 at the end, nothing
    // when the synthesiser failed.
    std::optional<int> render(qint16* interleaved, int frames);

private:
    struct Synthesiser;
    MidiRenderer(std::unique_ptr<Synthesiser> synthesiser, qint64 totalFrames);
    void fadeOut(qint16* interleaved, int frames) const;

    std::unique_ptr<Synthesiser> synthesiser_;
    LoudnessLeveller leveller_;
    qint64 totalFrames_;
    qint64 framesDone_ = 0;
};

} // namespace media
