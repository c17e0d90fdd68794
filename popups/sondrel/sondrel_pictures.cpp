#include "sondrel_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace sondrel {

QPixmap DrawCloseButtonPicture(PictureButtonState state)
{
    struct Look {
        QColor background;
        QColor cross;
    };
    const Look look = [state]() -> Look {
        switch (state) {
        case PictureButtonState::Hover:
            return {QColor(0xe8, 0x3a, 0x2e), Qt::white};
        case PictureButtonState::Pressed:
            return {QColor(0x9c, 0x1e, 0x16), QColor(0xf0, 0xd0, 0xd0)};
        case PictureButtonState::Normal:
            break;
        }
        return {QColor(0xdc, 0xdc, 0xdc), QColor(0x40, 0x40, 0x40)};
    }();

    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.cross.darker(130), 1));
    painter.setBrush(look.background);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 2, 2);
    painter.setPen(QPen(look.cross, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4, 4), QPointF(10, 10));
    painter.drawLine(QPointF(10, 4), QPointF(4, 10));
    return picture;
}

namespace {

QPixmap DrawBell(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    QPainterPath bell;
    bell.moveTo(16, 4);
    bell.cubicTo(9, 4, 8, 11, 8, 16);
    bell.lineTo(5, 24);
    bell.lineTo(27, 24);
    bell.lineTo(24, 16);
    bell.cubicTo(24, 11, 23, 4, 16, 4);
    QLinearGradient gold(0, 4, 32, 24);
    gold.setColorAt(0, QColor(0xff, 0xe0, 0x70));
    gold.setColorAt(1, QColor(0xd0, 0x90, 0x10));
    painter.setPen(QPen(QColor(0x80, 0x50, 0x00), 1.2));
    painter.setBrush(gold);
    painter.drawPath(bell);
    painter.setBrush(QColor(0x80, 0x50, 0x00));
    painter.drawEllipse(QPointF(16, 26.5), 3, 3);
    painter.drawEllipse(QPointF(16, 3.5), 1.5, 1.5);
    return picture;
}

} // namespace

QIcon DrawRingerIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 256})
        icon.addPixmap(DrawBell(size));
    return icon;
}

} // namespace sondrel
