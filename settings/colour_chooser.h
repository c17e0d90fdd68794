#pragma once

#include <QColor>

#include <optional>

class QWidget;

namespace zuruzo {

// The dialog in which a colour picker's colour is chosen.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    // The colour chosen, starting from the current one; nothing when the user cancels.
    virtual std::optional<QColor> ChooseColour(QWidget* parent, const QColor& current) = 0;
};

// The desktop's colour dialog. It keeps no state, so one serves every picker.
ColourChooser& DesktopColourChooser();

} // namespace zuruzo
