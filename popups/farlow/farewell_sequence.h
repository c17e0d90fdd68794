#pragma once

#include <optional>

namespace farlow {

// Where one step of the farewell puts the window: its left edge, and its opacity
// (0 … 255) from the moment the fading begins; none while it only slides.
struct FarewellStep {
    int left;
    std::optional<int> alpha;
};

// The warning's farewell, one step per 20 ms: 450 steps sliding left one pixel at a time
// from 500 to 51, fully opaque; then 255 steps sliding right two pixels at a time from
// 50 to 558 while the opacity falls by one from 254 to 0. About 14 seconds in all.
class FarewellSequence {
public:
    static constexpr int kStepMilliseconds = 20;
    static constexpr int kSlideLeftSteps = 450;
    static constexpr int kFadeSteps = 255;
    static constexpr int kSteps = kSlideLeftSteps + kFadeSteps;

    bool atEnd() const { return taken_ >= kSteps; }
    int stepsTaken() const { return taken_; }

    // The next step; only while not at the end.
    FarewellStep next();

private:
    int taken_ = 0;
};

} // namespace farlow
