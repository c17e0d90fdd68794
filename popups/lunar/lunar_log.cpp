#include "lunar_log.h"

Q_LOGGING_CATEGORY(lcLunar, "zorvane.lunar")
