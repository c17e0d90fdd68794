#include "skin_size_table.h"

#include "values.h"

namespace zuruzo {

int ClockSizeOfStep(int step)
{
    return ToWhole(step * 14.3);
}

int PreviewPlaceOfStep(int step)
{
    // The frame's margin at the largest size, and the shift of the steps 9 … 6.
    constexpr double kShifts[] = {28.6, 21.45, 14.3, 7.15, 0.0};
    if (step < 6 || step > 10)
        return -1;
    return ToWhole(20 + kShifts[step - 6]);
}

} // namespace zuruzo
