/*
 * Renders a single character for comparison, and saves a picture while reporting failure to the
 * running test.
 */
#include "screenshots.h"

#include <QPainter>

#include <gtest/gtest.h>

QImage Glyph(const QFont& font, char32_t character)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUcs4(&character, 1));
    return image;
}

QString SavePicture(const QImage& image, const QString& name)
{
    const QString path = QStringLiteral(ZORVANE_BINARY_DIR "/") + name;
    // A failed save marks the test failed but lets it continue, path included.
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return path;
}
