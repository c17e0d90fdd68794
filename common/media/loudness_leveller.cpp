#include "loudness_leveller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace media {

void LoudnessLeveller::level(qint16* samples, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        loudest_ = std::max(loudest_, std::abs(int(samples[i])));
    if (loudest_ > 0)
        gain_ = std::min(gain_, kPeak * std::numeric_limits<qint16>::max() / loudest_);
    for (qsizetype i = 0; i < count; ++i) {
        const long scaled = std::lround(samples[i] * gain_);
        samples[i] = qint16(std::clamp<long>(scaled, std::numeric_limits<qint16>::min(),
                                             std::numeric_limits<qint16>::max()));
    }
}

} // namespace media
