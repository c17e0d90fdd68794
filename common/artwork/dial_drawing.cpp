/*
 * Places ticks and numerals around a clock dial. HourDirection turns an hour into a unit vector,
 * and the other functions scale it by a distance from the centre; the numeral functions shorten
 * that distance by the numeral's size, so that its box stays inside a circle or a square.
 */
#include "dial_drawing.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

// Clockwise from 12 with y growing downward: 12 gives (0, -1) and 3 gives (1, 0), up to rounding.
// Fractions of an hour work too.
QPointF HourDirection(qreal hour)
{
    const qreal angle = hour / 12.0 * 2.0 * std::numbers::pi;
    return {std::sin(angle), -std::cos(angle)};
}

void DrawTickRing(QPainter& painter, QPointF centre, const TickRing& ring)
{
    painter.save();
    if (ring.dots) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ring.colour);
    } else {
        painter.setPen(QPen(ring.colour, ring.width, Qt::SolidLine, Qt::FlatCap));
    }
    for (int i = 0; i < ring.count; ++i) {
        // With count 60 and skipEvery 5, ticks 0, 5, 10 and so on are left out, which leaves 48
        // and frees the hour places.
        if (ring.skipEvery > 0 && i % ring.skipEvery == 0)
            continue;
        const QPointF direction = HourDirection(12.0 * i / ring.count);
        if (ring.dots) {
            // Moved inward by its radius, so the dot's rim touches the outer circle.
            const QPointF at = centre + direction * (ring.outer - ring.width / 2.0);
            painter.drawEllipse(at, ring.width / 2.0, ring.width / 2.0);
        } else {
            painter.drawLine(centre + direction * ring.outer,
                             centre + direction * (ring.outer - ring.length));
        }
    }
    painter.restore();
}

void DrawNumeralInCircle(QPainter& painter, QPointF centre, qreal edge, int hour,
                         NumeralStyle style, qreal height, qreal stroke, const QColor& colour)
{
    const QSizeF size = NumeralSize(hour, style, height);
    const QPointF direction = HourDirection(hour);
    // The box's half extent along the direction, plus the pen, keeps wide numerals
    // such as 10, 11 and 12 off the ring as well as narrow ones.
    const qreal reach = std::abs(direction.x()) * size.width() / 2.0
        + std::abs(direction.y()) * size.height() / 2.0 + stroke / 2.0;
    DrawNumeral(painter, hour, style, centre + direction * (edge - reach), height, stroke, colour);
}

void DrawNumeralsInCircle(QPainter& painter, QPointF centre, qreal edge, NumeralStyle style,
                          qreal height, qreal stroke, const QColor& colour)
{
    for (int hour = 1; hour <= 12; ++hour)
        DrawNumeralInCircle(painter, centre, edge, hour, style, height, stroke, colour);
}

// Finds how far the box can move along the hour's ray before it meets a side of the square. With
// edge 100 and a 20 by 20 box, hour 1 allows 180 sideways but about 104 upward; the smaller wins
// and the box touches the top.
QPointF BoxInSquare(QPointF centre, qreal edge, qreal hour, QSizeF size)
{
    const QPointF direction = HourDirection(hour);
    qreal t = 1e9;
    // At 12, 3, 6 and 9 one component is zero but for rounding; skipping it avoids dividing by
    // almost nothing, and the other one sets t.
    if (std::abs(direction.x()) > 1e-9)
        t = std::min(t, (edge - size.width() / 2.0) / std::abs(direction.x()));
    if (std::abs(direction.y()) > 1e-9)
        t = std::min(t, (edge - size.height() / 2.0) / std::abs(direction.y()));
    return centre + direction * t;
}

void DrawNumeralsInSquare(QPainter& painter, QPointF centre, qreal edge, NumeralStyle style,
                          qreal height, qreal stroke, const QColor& colour)
{
    for (int hour = 1; hour <= 12; ++hour) {
        const QSizeF size = NumeralSize(hour, style, height) + QSizeF(stroke, stroke);
        DrawNumeral(painter, hour, style, BoxInSquare(centre, edge, hour, size), height, stroke,
                    colour);
    }
}
