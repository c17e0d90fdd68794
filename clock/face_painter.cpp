#include "face_painter.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

QColor ColourOf(ColourRole role, const HandColours& colours, QColor canvasBrush)
{
    switch (role) {
    case ColourRole::HourHand:
        return colours.hour;
    case ColourRole::MinuteHand:
        return colours.minute;
    case ColourRole::SecondHand:
        return colours.second;
    case ColourRole::Shadow:
        return ColourFromStored(kShadowColour);
    case ColourRole::CanvasBrush:
        break;
    }
    return canvasBrush;
}

QPen PenOf(int width, QColor colour)
{
    // Round caps end the thick parts softly at the tips; a thin pen draws its last
    // pixel with any cap but the flat one, so the tips reach their exact points.
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Under the round outline every row of the face is a span of its own, and Qt hands a
// picture of more than about a hundred spans to worker threads, waking two threads
// every second for a copy of microseconds. Bands of fewer rows stay on this thread.
void DrawInBands(QPainter& painter, const QPixmap& picture)
{
    constexpr int kBandRows = 64;
    for (int top = 0; top < picture.height(); top += kBandRows) {
        const QRect band(0, top, picture.width(), std::min(kBandRows, picture.height() - top));
        painter.drawPixmap(band.topLeft(), picture, band);
    }
}

} // namespace

void PaintFace(QPainter& painter, const QPixmap& skin, const FaceDrawing& drawing,
               const HandColours& colours, QColor canvasBrush)
{
    painter.save();
    const QRect face(0, 0, drawing.faceWidth, drawing.faceHeight);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // An opaque skin covers the whole face: no white beneath it to paint first.
    if (skin.isNull() || skin.hasAlphaChannel())
        painter.fillRect(face, Qt::white);
    if (skin.size() == face.size()) {
        DrawInBands(painter, skin);
    } else if (!skin.isNull()) {
        // The skin follows the face size, so a smaller clock shows the whole picture.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawPixmap(face, skin);
    }

    for (const FaceOperation& operation : drawing.operations) {
        if (const auto* line = std::get_if<FaceLine>(&operation)) {
            painter.setPen(PenOf(line->penWidth, ColourOf(line->colour, colours, canvasBrush)));
            painter.drawLine(line->x1, line->y1, line->x2, line->y2);
        } else {
            const auto& ellipse = std::get<FaceEllipse>(operation);
            painter.setPen(PenOf(ellipse.penWidth, ColourOf(ellipse.pen, colours, canvasBrush)));
            painter.setBrush(ColourOf(ellipse.brush, colours, canvasBrush));
            painter.drawEllipse(QRect(ellipse.left, ellipse.top, ellipse.right - ellipse.left,
                                      ellipse.bottom - ellipse.top));
        }
    }
    painter.restore();
}
