#include "sondrel_log.h"

Q_LOGGING_CATEGORY(lcSondrel, "zorvane.sondrel")
