/*
 * Defines the logging category "zorvane.clock" for the clock's messages.
 */
#include "clock_log.h"

Q_LOGGING_CATEGORY(lcClock, "zorvane.clock")
