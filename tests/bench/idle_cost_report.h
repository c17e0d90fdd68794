#pragma once

#include "process_usage.h"

#include <QList>
#include <QString>

// One program's cost over the sampling window.
struct IdleCost {
    QString process;
    double cpuMs = 0.0; // user plus system time, counted in clock ticks
    double onCpuMs = 0.0; // the same from the scheduler's nanoseconds, summed over threads
    double residentMb = 0.0; // at the window's end
    double peakResidentMb = 0.0; // the largest of the samples
    double wakeupsPerSecond = 0.0;
    QList<ThreadUsage> threads; // what each thread used within the window
};

// The side-by-side table, the clock's ratios to the minimal clock, then where each
// program's wake-ups and time go, thread by thread.
void PrintIdleCostReport(const QString& display, double seconds, const IdleCost& clock,
                         const IdleCost& minimal);
