#pragma once

#include "run_directory.h"

#include <QString>

// The passwords of the two record files are settings of the programs, installed in
// "\Data\passwords.ini" beside the stores, never part of the programs' logic.
QString SettingsPassword(const RunDirectory& runDirectory);
QString MemoPassword(const RunDirectory& runDirectory);
