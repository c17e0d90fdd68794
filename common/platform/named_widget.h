#pragma once

#include <QRect>
#include <QString>

// The widget with its control name (what tests find it by) and its place in its parent.
template <typename Widget>
Widget* Named(Widget* widget, const QString& name, const QRect& place)
{
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name, const QRect& place)
{
    return Named(widget, QString::fromUtf8(name), place);
}
