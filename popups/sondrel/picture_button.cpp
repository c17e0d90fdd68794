#include "picture_button.h"

#include <QPainter>

namespace sondrel {

PictureButton::PictureButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void PictureButton::setPicture(PictureButtonState state, const QPixmap& picture)
{
    pictures_[static_cast<int>(state)] = picture;
    update();
}

PictureButtonState PictureButton::state() const
{
    if (isDown())
        return PictureButtonState::Pressed;
    return hovered_ ? PictureButtonState::Hover : PictureButtonState::Normal;
}

QSize PictureButton::sizeHint() const
{
    return pictures_[0].isNull() ? QSize(14, 14) : pictures_[0].deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), pictures_[static_cast<int>(state())]);
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace sondrel
