#include "sondrel_pictures.h"

#include "pictures.h"

namespace sondrel {

QPixmap DrawCloseButtonPicture(PictureButtonState state)
{
    switch (state) {
    case PictureButtonState::Hover:
        return QPixmap::fromImage(CloseButtonPicture(CloseButtonHovered));
    case PictureButtonState::Pressed:
        return QPixmap::fromImage(CloseButtonPicture(CloseButtonPressed));
    case PictureButtonState::Normal:
        break;
    }
    return QPixmap::fromImage(CloseButtonPicture(CloseButtonNormal));
}

} // namespace sondrel
