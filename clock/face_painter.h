#pragma once

#include "face_geometry.h"

#include <QColor>

class QPainter;
class QPixmap;

// The three hand colours of one tick, as read from the settings record.
struct HandColours {
    QColor hour;
    QColor minute;
    QColor second;
};

// Draws one tick's face: the canvas is cleared to the skin (scaled to the face, over
// white where the skin is transparent or missing), then the operations in order, with
// antialiasing off so that every hand keeps its exact pixels. Thin lines include both
// end points; thick lines have round caps. canvasBrush is the brush the canvas holds
// before this tick (white on the first tick); afterwards the canvas's brush is
// colours.second, which the caller keeps for the next tick.
void PaintFace(QPainter& painter, const QPixmap& skin, const FaceDrawing& drawing,
               const HandColours& colours, QColor canvasBrush);
