#include "core_log.h"

Q_LOGGING_CATEGORY(lcCore, "zorvane.core")
