#pragma once

#include "platform/named_widget.h"

#include <QRect>

namespace zuruzo {

// The height of the settings window's tab row: the pages' places are given from the
// top of the tab control.
inline constexpr int kTabRowHeight = 24;

// A page's place as the design gives it, from the top of the tab control.
inline QRect OnPage(int x, int y, int width, int height)
{
    return QRect(x, y - kTabRowHeight, width, height);
}

} // namespace zuruzo
