#pragma once

#include "stroke_numerals.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

class QPainter;

// Pieces shared by the clock faces. Hours are counted on the dial: 12 points up,
// 3 to the right, as the clock's hands do.

// The unit vector from the centre towards an hour mark (1 … 12), or a minute mark
// when given minutes / 5.
QPointF HourDirection(qreal hour);

// Marks along a circle: `count` strokes from `outer` inwards by `length`, skipping
// every `skipEvery`-th one (0 skips none) so that heavier hour marks can go there.
struct TickRing {
    int count = 60;
    qreal outer = 0.0;
    qreal length = 0.0;
    qreal width = 1.0;
    QColor colour;
    int skipEvery = 0;
    bool dots = false; // round dots of diameter `width` instead of strokes
};
void DrawTickRing(QPainter& painter, QPointF centre, const TickRing& ring);

// The numeral of an hour, pushed in along the hour's direction until its box lies
// inside the circle of radius `edge`.
void DrawNumeralInCircle(QPainter& painter, QPointF centre, qreal edge, int hour,
                         NumeralStyle style, qreal height, qreal stroke, const QColor& colour);

// All twelve of them.
void DrawNumeralsInCircle(QPainter& painter, QPointF centre, qreal edge, NumeralStyle style,
                          qreal height, qreal stroke, const QColor& colour);

// The same inside the square of half side `edge`, for square faces.
void DrawNumeralsInSquare(QPainter& painter, QPointF centre, qreal edge, NumeralStyle style,
                          qreal height, qreal stroke, const QColor& colour);

// Where a box of `size` touches the square of half side `edge` along an hour's direction.
QPointF BoxInSquare(QPointF centre, qreal edge, qreal hour, QSizeF size);
