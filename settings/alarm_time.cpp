#include "alarm_time.h"

#include "values.h"

AlarmTimeTexts AlarmTimeOfPosition(int position)
{
    if (position >= kAlarmSliderSteps)
        return {QStringLiteral("0"), QStringLiteral("00")};
    const int hour = position / 12;
    return {ToText(hour), ToText(5 * (position - 12 * hour))};
}
