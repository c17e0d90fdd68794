#pragma once

#include "synth.h"

// The instruments of the shipped sounds, as sets of partials.

// A struck bronze bell: the hum an octave below, the prime, the minor-third "tierce",
// the fifth and the nominal an octave above, plus a few upper partials that die fast,
// all slightly off the harmonic series as in a real bell.
Voice BellVoice();

// Plucked steel tongues: bright, quick attack, a clear decay.
Voice MusicBoxVoice();

// A wooden bar: the strong fundamental and the high, fast-dying fourth and tenth.
Voice MarimbaVoice();

// A plucked zither string, for the lunar calendar's music.
Voice ZitherVoice();

// A soft, sustained, slightly vibrating tone for melodies and held chords.
Voice SoftPadVoice();

// An electronic beep: a rounded square wave.
Voice BeepVoice();
