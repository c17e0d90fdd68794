#pragma once

#include <QtGlobal>

#include <vector>

// The pages of read-only files (libraries, fonts) that this process has mapped in, so that
// those a passing window brought in can be let go of once it has gone. A window drawn once
// in a while (a reminder) touches megabytes of drawing code and font pages that the idle
// program never reads again; they stay counted in its resident memory until the system runs
// short. Unmapping them is harmless: they stay in the system's page cache, shared and
// reclaimable, and a later window maps them again from there at a minor fault each.
//
// Only pages that still are the file's own are let go of (never a page the process wrote
// to, such as relocated data made read-only afterwards, nor any anonymous memory), and only
// in mappings that cannot be written. Reads /proc/self/pagemap; elsewhere than on Linux
// the set is empty and letting go does nothing.
class ResidentFilePages {
public:
    // The pages mapped in now.
    static ResidentFilePages Now();

    // Unmaps the pages mapped in since `earlier` was taken; returns their number.
    static qsizetype LetGoOfPagesSince(const ResidentFilePages& earlier);

    qsizetype size() const { return static_cast<qsizetype>(pages_.size()); }

private:
    std::vector<quintptr> pages_; // page addresses, ascending
};

// After a passing window has gone: its file pages as above, the pixmaps Qt keeps and the
// free heap handed back to the system.
void LetGoOfWhatAWindowLeft(const ResidentFilePages& beforeTheWindow);
