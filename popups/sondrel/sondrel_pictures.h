#pragma once

#include "picture_button.h"

#include <QPixmap>

namespace sondrel {

// The ringer's own pictures, drawn in code so that the program needs no picture files.

// The 14 × 14 close cross for each state of the close button.
QPixmap DrawCloseButtonPicture(PictureButtonState state);

} // namespace sondrel
