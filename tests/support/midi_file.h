#pragma once

#include <QByteArray>
#include <QList>

// A Standard MIDI File (format 0, one track) that plays `notes` one after the other on a
// piano, each for `noteMilliseconds`, for tests that play real MIDI ringtones.
QByteArray MelodyMidi(const QList<int>& notes, int noteMilliseconds);

// A format 1 file of `tracks` tracks, each an instrument of its own (the tenth channel
// drums, the first track also the tempo), that plays for about `seconds`: each instrument a busy
// line of eighth notes over two octaves, so that every track sounds all along, as a long arranged
// ringtone does.
QByteArray SongMidi(int tracks, int seconds);
