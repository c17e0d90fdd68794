/*
 * Counts coloured pixels and their connected groups by flood fill, with the colour test passed in
 * as a function.
 */
#include "text_shapes.h"

#include <QList>
#include <QPoint>

#include <vector>

TextShapes CountTextShapes(const QImage& image, const QRect& area,
                           const std::function<bool(const QColor&)>& isText)
{
    // Clipping keeps reads inside the image; an area wholly outside gives an empty box and zero
    // counts.
    const QRect box = area.intersected(image.rect());
    std::vector<char> text(static_cast<size_t>(box.width()) * box.height(), 0);
    auto at = [&](int x, int y) -> char& {
        return text[static_cast<size_t>(y - box.top()) * box.width() + (x - box.left())];
    };
    TextShapes result;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (isText(image.pixelColor(x, y))) {
                // Marks: 0 is background, 1 text not yet grouped, 2 text already in a group.
                at(x, y) = 1;
                ++result.pixels;
            }
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (at(x, y) != 1)
                continue;
            int size = 0;
            QList<QPoint> pending{QPoint(x, y)};
            at(x, y) = 2;
            while (!pending.isEmpty()) {
                const QPoint point = pending.takeLast();
                ++size;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint next = point + QPoint(dx, dy);
                        if (box.contains(next) && at(next.x(), next.y()) == 1) {
                            // Marked when queued, not when taken, so no pixel is queued or counted
                            // twice.
                            at(next.x(), next.y()) = 2;
                            pending.append(next);
                        }
                    }
            }
            // A lone pixel adds nothing.
            result.shapes += size >= 2;
        }
    return result;
}

bool IsOrangeText(const QColor& pixel)
{
    // Text blended a quarter into white, about (255, 160, 64), still passes; half way, (255, 191,
    // 127), fails on green and blue.
    return pixel.red() > 180 && pixel.green() > 60 && pixel.green() < 190 && pixel.blue() < 110;
}

bool IsDarkText(const QColor& pixel)
{
    return pixel.red() < 90 && pixel.green() < 90 && pixel.blue() < 90;
}
