#pragma once

#include <QString>

// The alarm slider: 0 … 144 in five-minute steps over twelve hours. Its end position
// names the same time as its start, hour "0", but with the minute written "00".
inline constexpr int kAlarmSliderSteps = 144;

struct AlarmTimeTexts {
    QString hour; // "0" … "11", the 设定时 text
    QString minute; // "0", "5", … "55", or "00" at the end, the 设定分 text
};

AlarmTimeTexts AlarmTimeOfPosition(int position);
