#pragma once

#include <QRect>
#include <QString>

namespace zuruzo {

// A control under its design name at its design place, for building a window in a few
// lines per control.
template <typename Control>
Control* Placed(Control* control, const QString& name, const QRect& place)
{
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

} // namespace zuruzo
