#pragma once

#include <QByteArray>

namespace media {

// Whether a file's first bytes are those of a Standard MIDI File ("MThd").
bool LooksLikeMidi(const QByteArray& head);

// The chunk layout of a Standard MIDI File: a header of at least six bytes naming one
// track or more, and that many track chunks, each within the file. The synthesiser skips
// a file it cannot parse without a word, so this is checked before it is asked.
bool IsWholeMidiFile(const QByteArray& midi);

// How long the song plays, in milliseconds: from its start to its last note's
// start or end, read through the tempo changes of every track as the synthesiser
// reads them. A track whose events break off counts up to its last whole event. Only
// for a file that IsWholeMidiFile accepts.
qint64 MidiSongMilliseconds(const QByteArray& midi);

} // namespace media
