#pragma once

namespace zuruzo {

// The clock sizes of the skin size window's steps 6 … 10.

// The clock's width and height at a step: step × 14.3, truncated (143, 128, 114, 100, 85
// for 10 … 6).
int ClockSizeOfStep(int step);

// The left and top of the size preview inside its 183 × 183 frame: 20 at step 10 and
// half of 14.3 more per step below, truncated, so that the preview stays centred within
// a pixel. -1 for a step outside 6 … 10.
int PreviewPlaceOfStep(int step);

} // namespace zuruzo
