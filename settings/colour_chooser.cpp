#include "colour_chooser.h"

#include <QColorDialog>

namespace zuruzo {

namespace {

class DialogColourChooser final : public ColourChooser {
public:
    std::optional<QColor> ChooseColour(QWidget* parent, const QColor& current) override
    {
        const QColor chosen = QColorDialog::getColor(current, parent);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }
};

} // namespace

ColourChooser& DesktopColourChooser()
{
    static DialogColourChooser chooser;
    return chooser;
}

} // namespace zuruzo
