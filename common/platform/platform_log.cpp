#include "platform_log.h"

Q_LOGGING_CATEGORY(lcPlatform, "zorvane.platform")
