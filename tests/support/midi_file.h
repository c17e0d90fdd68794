#pragma once

#include <QByteArray>
#include <QList>

// A Standard MIDI File (format 0, one track) that plays `notes` one after the other on a
// piano, each for `noteMilliseconds`, for tests that play real MIDI ringtones.
QByteArray MelodyMidi(const QList<int>& notes, int noteMilliseconds);
