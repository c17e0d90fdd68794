#include "farewell_sequence.h"

namespace farlow {

FarewellStep FarewellSequence::next()
{
    const int step = taken_++;
    if (step < kSlideLeftSteps)
        return {500 - step, std::nullopt};
    const int fadeStep = step - kSlideLeftSteps;
    return {50 + 2 * fadeStep, 254 - fadeStep};
}

} // namespace farlow
