#include "skin_picture_box.h"

#include <QPainter>

namespace zuruzo {

SkinPictureBox::SkinPictureBox(QWidget* parent)
    : QWidget(parent)
{
}

void SkinPictureBox::setPicture(const QByteArray& bytes)
{
    bytes_ = bytes;
    pixmap_ = QPixmap();
    pixmap_.loadFromData(bytes);
    update();
}

void SkinPictureBox::paintEvent(QPaintEvent*)
{
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, pixmap_.size() != size());
    painter.drawPixmap(rect(), pixmap_);
}

} // namespace zuruzo
