#pragma once

#include "idle_run_directory.h"

// The clock around its hourly chimes, on $DISPLAY: started through libfaketime 20 s
// before an hour, then put 5 s before each next hour, and read 2 s before each chime
// and 30 s after it. Prints the readings; returns the program's exit status.
int RunChimeCost(const IdleRunDirectory& run, int chimes);
