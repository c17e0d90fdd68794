#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Pictures as the bytes of the files that ship.

// The PNG file of a picture.
QByteArray PngBytes(const QImage& image);

// An icon file (.ico) with one entry per picture, in the given order: each a 32-bit
// bitmap with its alpha channel and the 1-bit mask that older readers use. Pictures
// must be at most 256 pixels square. Written here because Qt's own writer puts only
// one picture in a file.
QByteArray IcoBytes(const QList<QImage>& images);
