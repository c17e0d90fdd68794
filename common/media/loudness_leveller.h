#pragma once

#include <QtGlobal>

namespace media {

// Brings a sound up to a loudness fit for an alarm while it is being made, block by
// block: the gain puts the loudest sample met so far at kPeak of full scale, is never
// raised again, and is lowered before a louder block is let through, so nothing clips.
// A quiet start is therefore as loud as the loudest moment before it.
class LoudnessLeveller {
public:
    // How loud the loudest moment is made, of full scale.
    static constexpr double kPeak = 0.7;
    // No more than this, so that a nearly silent song is not blown up into noise.
    static constexpr double kGreatestGain = 8.0;

    void level(qint16* samples, qsizetype count);
    double gain() const { return gain_; }

private:
    int loudest_ = 0;
    double gain_ = kGreatestGain;
};

} // namespace media
