#pragma once

#include <QColor>

// A gradient running from one colour to another, the kind most of the pictures use.
template <typename Gradient>
Gradient TwoStops(Gradient gradient, const QColor& start, const QColor& end)
{
    gradient.setColorAt(0.0, start);
    gradient.setColorAt(1.0, end);
    return gradient;
}
