#pragma once

#include <QByteArray>
#include <QString>

namespace media {

// Whether a file's first bytes are those of a Standard MIDI File ("MThd").
bool LooksLikeMidi(const QByteArray& head);

struct MidiRendering {
    QByteArray wav; // a 16-bit stereo PCM WAV file; empty when rendering failed
    QString failure; // why, in the words the player shows; empty on success
};

// The whole MIDI file played through a General MIDI sound font into a WAV, ahead of
// playback, so that the media player plays it as any other sound: brought up to a
// loudness fit for an alarm, ending shortly after its last sound. A song longer than
// kLongestMidiSeconds is cut there.
MidiRendering RenderMidiAsWav(const QByteArray& midi);

inline constexpr int kLongestMidiSeconds = 600;

} // namespace media
