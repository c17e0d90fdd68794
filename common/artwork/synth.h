#pragma once

#include "wav_file.h"

#include <QList>

#include <vector>

// A small additive synthesiser: every note is a sum of sine partials, each with its own
// exponential decay, so bells, plucked strings and soft pads all come from one routine.
// Everything is plain arithmetic on doubles: the same notes give the same samples on
// every run, which keeps the shipped files identical from build to build.

struct Partial {
    double ratio = 1.0; // frequency as a multiple of the note's pitch
    double amplitude = 1.0;
    double decaySeconds = 0.0; // time constant of the fall; 0 holds the partial until release
};

struct Voice {
    QList<Partial> partials;
    double attackSeconds = 0.005;
    double releaseSeconds = 0.05;
    double vibratoHz = 0.0; // 0: no vibrato
    double vibratoDepth = 0.0; // as a fraction of the pitch
};

// A mono or stereo buffer of a fixed length that notes are added into.
class Mixdown {
public:
    Mixdown(int sampleRate, int channels, double seconds);

    int sampleRate() const { return sampleRate_; }
    double seconds() const { return double(left_.size()) / sampleRate_; }

    // One note of `voice` starting `at` seconds in, held for `hold` seconds and then
    // released. pan runs from -1 (left) to 1 (right); a mono buffer ignores it.
    void AddNote(const Voice& voice, double at, double hold, double hz, double gain,
                 double pan = 0.0);

    // A burst of white noise falling off over `seconds`: the knock of a striker.
    void AddKnock(double at, double seconds, double gain, quint32 seed, double pan = 0.0);

    // The mix scaled so that its loudest sample reaches `peak` (0..1 of full scale),
    // faded to silence over its last `fadeSeconds`, rounded to 16 bits.
    PcmSound ToPcm(double peak, double fadeSeconds) const;

private:
    struct Pan {
        double left;
        double right;
    };
    Pan PanOf(double pan) const;
    void Add(qsizetype frame, double value, Pan pan);

    int sampleRate_;
    int channels_;
    std::vector<double> left_;
    std::vector<double> right_;
};

// The pitch of a MIDI note number: 69 is A4 = 440 Hz.
double MidiHz(double midiNote);
