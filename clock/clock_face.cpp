#include "clock_face.h"

#include "clock_log.h"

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
    // A skin that is no picture leaves the face white under its hands, and says so.
    if (!skin_.loadFromData(bytes) && !bytes.isEmpty())
        qCWarning(lcClock, "the skin (%lld bytes) is no picture the clock can show",
                  static_cast<long long>(bytes.size()));
    scaleSkin();
    update();
}

void ClockFace::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scaleSkin();
}

// Skins are drawn for the largest face; smaller faces show the whole skin scaled down.
// The skin is laid on the face's white once here, as an opaque picture of the face's
// size, so that every second's paint is a plain copy of it.
void ClockFace::scaleSkin()
{
    if (skin_.isNull() || size().isEmpty()) {
        scaledSkin_ = QPixmap();
        return;
    }
    QImage face(size(), QImage::Format_RGB32);
    face.fill(Qt::white);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, skin_.size() != size());
    painter.drawPixmap(face.rect(), skin_);
    painter.end();
    scaledSkin_ = QPixmap::fromImage(face);
}

void ClockFace::drawHands(const FaceDrawing& drawing, const HandColours& colours)
{
    drawing_ = drawing;
    colours_ = colours;
    brushBeforeTick_ = canvasBrush_;
    canvasBrush_ = colours.second;
    update();
}

void ClockFace::moveHandsTo(const FaceDrawing& drawing)
{
    drawing_ = drawing;
    update();
}

// Hands laid out for another size (none before the first tick) are left out: the face
// then shows its skin alone, whole, at its own size.
FaceDrawing ClockFace::drawingToPaint() const
{
    if (drawing_.faceWidth == width() && drawing_.faceHeight == height())
        return drawing_;
    return FaceDrawing{width(), height(), {}};
}

void ClockFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFace(painter, scaledSkin_, drawingToPaint(), colours_, brushBeforeTick_);
}

QImage ClockFace::picture() const
{
    QImage image(size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    PaintFace(painter, scaledSkin_, drawingToPaint(), colours_, brushBeforeTick_);
    return image;
}
