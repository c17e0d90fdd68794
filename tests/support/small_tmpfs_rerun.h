#pragma once

#include "small_tmpfs.h"

// This test program run again, only its tests that match the GoogleTest filter, over a
// small tmpfs of its own mounted on a temporary folder whose path the environment
// variable tells the child. A child test that finds the variable unset skips itself.
SmallTmpfsRun RerunOnSmallTmpfs(const char* folderVariable, qint64 sizeBytes, const QString& filter,
                                QProcessEnvironment environment
                                = QProcessEnvironment::systemEnvironment());
