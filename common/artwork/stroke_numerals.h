#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

class QPainter;

// The hour numerals of the clock faces, drawn as pen strokes of our own rather than
// taken from a font: the shipped faces then come out the same, byte for byte, on any
// machine that builds them, with or without Chinese fonts installed.
enum class NumeralStyle {
    Arabic, // 1 … 12
    Roman, // I … XII, with the watchmaker's IIII for four
    Chinese, // 一 … 十二
};

// The strokes of a numeral 1 … 12 in a box one unit high, starting at x = 0;
// *width receives the box's width.
QPainterPath NumeralPath(int number, NumeralStyle style, qreal* width);

// The size in pixels of a numeral drawn `height` pixels high.
QSizeF NumeralSize(int number, NumeralStyle style, qreal height);

// Strokes the numeral centred on `centre`, `height` pixels high, with round pen ends.
void DrawNumeral(QPainter& painter, int number, NumeralStyle style, QPointF centre, qreal height,
                 qreal strokeWidth, const QColor& colour);
