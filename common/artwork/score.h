#pragma once

#include "synth.h"

#include <QList>
#include <QStringView>

// Tunes written as text, one token a note: a pitch name with its octave and an
// optional length in beats after a colon, "E5:1.5"; "R" is a rest; pitches joined by
// "+" sound together, "C4+E4+G4:2"; "|" marks a bar and is skipped. A note without a
// length lasts one beat.
struct ScoreNote {
    QList<int> midiNotes; // empty for a rest
    double beats = 1.0;
};

// The notes of a score; a token that is no note makes the whole score invalid (empty).
QList<ScoreNote> ParseScore(QStringView score);

// Length of a parsed score in beats.
double ScoreBeats(const QList<ScoreNote>& notes);

struct Playing {
    double startSeconds = 0.0;
    double secondsPerBeat = 0.5;
    double gain = 1.0;
    double pan = 0.0;
    double legato = 0.9; // share of each note's length that it is held
    int transpose = 0; // semitones
};

// Plays the score into the mix; returns the time at which its last note ends.
double PlayScore(Mixdown& mix, const Voice& voice, QStringView score, const Playing& playing);
