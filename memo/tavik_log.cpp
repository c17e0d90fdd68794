#include "tavik_log.h"

Q_LOGGING_CATEGORY(lcTavik, "zorvane.tavik")
