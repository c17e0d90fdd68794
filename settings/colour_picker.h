#pragma once

#include "colour_chooser.h"

#include <QAbstractButton>

namespace zuruzo {

// A small swatch of a hand colour; a click opens the colour dialog. The colour is kept
// as the settings record stores it: red in the lowest byte, green, then blue.
class ColourPicker : public QAbstractButton {
    Q_OBJECT
public:
    ColourPicker(ColourChooser& chooser, QWidget* parent = nullptr);

    int storedColour() const { return stored_; }
    void setStoredColour(int stored);
    QColor colour() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();

    ColourChooser& chooser_;
    int stored_ = 0;
};

} // namespace zuruzo
