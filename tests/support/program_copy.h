#pragma once

#include "temp_run_directory.h"

#include <QString>

// Copies a built program (from the build's run directory) into a test's run directory,
// where it finds its data: programs look beside their own file, which a symbolic link
// would resolve back to the build. Returns the copy's path, empty on failure.
QString CopyProgramInto(const TempRunDirectory& run, const QString& programName);
