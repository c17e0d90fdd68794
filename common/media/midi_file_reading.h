#pragma once

#include <QByteArray>
#include <QString>

namespace media {

struct MidiFileContent {
    bool isMidi = false;
    QByteArray bytes; // the whole file, when it is a MIDI file
    QString failure; // why it could not be read, in the words the player shows
};

// A MIDI file is read by the program itself: opened only when it is a regular file (a
// FIFO, device or folder in its place is said as a missing file, never waited on), and
// read whole only when its first bytes say MIDI and it is no larger than kLargestMidiBytes.
MidiFileContent ReadMidiFile(const QString& path);

inline constexpr qint64 kLargestMidiBytes = 16 * 1024 * 1024;

} // namespace media
