#include "colour_picker.h"

#include "settings_record.h"

#include <QPainter>

namespace zuruzo {

ColourPicker::ColourPicker(ColourChooser& chooser, QWidget* parent)
    : QAbstractButton(parent)
    , chooser_(chooser)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, &ColourPicker::choose);
}

void ColourPicker::setStoredColour(int stored)
{
    // Only the three colour bytes are a colour; higher bits of a stored value are dropped.
    stored_ = stored & 0xFFFFFF;
    update();
}

QColor ColourPicker::colour() const
{
    return QColor(stored_ & 0xFF, (stored_ >> 8) & 0xFF, (stored_ >> 16) & 0xFF);
}

QSize ColourPicker::sizeHint() const
{
    return {48, 16};
}

void ColourPicker::choose()
{
    if (const std::optional<QColor> chosen = chooser_.ChooseColour(this, colour()))
        setStoredColour(StoredRgb(chosen->red(), chosen->green(), chosen->blue()));
}

void ColourPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(isDown() || hasFocus() ? QPalette::Highlight : QPalette::Mid));
    painter.setBrush(colour());
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace zuruzo
