#pragma once

#include "platform/named_widget.h"

namespace zuruzo {

// The height of the settings window's tab row: the pages' places are given from the
// top of the tab control.
inline constexpr int kTabRowHeight = 24;

} // namespace zuruzo
