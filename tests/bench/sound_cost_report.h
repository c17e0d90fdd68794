#pragma once

#include "process_usage.h"

#include <QList>
#include <QString>

// One reading of a program around its sounds: when it was taken and what /proc said.
struct SoundCostSample {
    QString moment; // e.g. "before chime 1", "30 s after chime 1"
    ProcessUsage usage;
};

// A table of the readings: resident memory and threads at each, and the CPU used since
// the one before, the program's own and its players' (children it waited for).
void PrintSoundCostReport(const QString& title, const QList<SoundCostSample>& samples);
