#include "farlow_log.h"

Q_LOGGING_CATEGORY(lcFarlow, "zorvane.farlow")
