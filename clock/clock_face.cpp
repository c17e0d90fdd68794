#include "clock_face.h"

#include <QImage>
#include <QPainter>

ClockFace::ClockFace(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ClockFace::setSkin(const QByteArray& bytes)
{
    skinBytes_ = bytes;
    skin_ = QPixmap();
    skin_.loadFromData(bytes);
    scaleSkin();
    update();
}

void ClockFace::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scaleSkin();
}

// Skins are drawn for the largest face; smaller faces show the whole skin scaled down.
void ClockFace::scaleSkin()
{
    if (skin_.isNull() || skin_.size() == size())
        scaledSkin_ = skin_;
    else
        scaledSkin_ = skin_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ClockFace::drawHands(const FaceDrawing& drawing, const HandColours& colours)
{
    drawing_ = drawing;
    colours_ = colours;
    brushBeforeTick_ = canvasBrush_;
    canvasBrush_ = colours.second;
    update();
}

void ClockFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFace(painter, scaledSkin_, drawing_, colours_, brushBeforeTick_);
}

QImage ClockFace::picture() const
{
    QImage image(size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    PaintFace(painter, scaledSkin_, drawing_, colours_, brushBeforeTick_);
    return image;
}
