#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

// The text drawn in an area of a screenshot, as separate shapes: a drawn Chinese glyph
// breaks into several strokes, while the box of a missing character is one outline.
struct TextShapes {
    int pixels = 0; // pixels of the text's colour
    int shapes = 0; // their 8-connected groups of at least two pixels
};

TextShapes CountTextShapes(const QImage& image, const QRect& area,
                           const std::function<bool(const QColor&)>& isText);

// Orange (255, 128, 0) and its blends with a light background.
bool IsOrangeText(const QColor& pixel);
// Black and dark greys.
bool IsDarkText(const QColor& pixel);
