#include "image_files.h"

#include "little_endian.h"

#include <QBuffer>
#include <QtEndian>

namespace {

void AppendU8(QByteArray& out, int value)
{
    out.append(char(quint8(value)));
}

// The bitmap of one icon entry: a header that states twice the height (picture and
// mask), the BGRA rows bottom-up, then the mask rows bottom-up, each padded to 32 bits.
QByteArray IconBitmap(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int maskStride = ((width + 31) / 32) * 4;

    QByteArray out;
    AppendU32(out, 40);
    AppendU32(out, quint32(width));
    AppendU32(out, quint32(2 * height));
    AppendU16(out, 1); // planes
    AppendU16(out, 32); // bits per pixel
    AppendU32(out, 0); // no compression
    AppendU32(out, quint32(width * height * 4 + maskStride * height));
    AppendU32(out, 0);
    AppendU32(out, 0);
    AppendU32(out, 0);
    AppendU32(out, 0);

    for (int y = height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            AppendU8(out, qBlue(row[x]));
            AppendU8(out, qGreen(row[x]));
            AppendU8(out, qRed(row[x]));
            AppendU8(out, qAlpha(row[x]));
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray mask(maskStride, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) == 0)
                mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(mask);
    }
    return out;
}

} // namespace

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray IcoBytes(const QList<QImage>& images)
{
    QList<QByteArray> bitmaps;
    for (const QImage& image : images)
        bitmaps.append(IconBitmap(image));

    QByteArray out;
    AppendU16(out, 0); // reserved
    AppendU16(out, 1); // an icon, not a cursor
    AppendU16(out, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A side of 256 is written as 0: the field has one byte.
        AppendU8(out, images[i].width() >= 256 ? 0 : images[i].width());
        AppendU8(out, images[i].height() >= 256 ? 0 : images[i].height());
        AppendU8(out, 0); // no palette
        AppendU8(out, 0);
        AppendU16(out, 1);
        AppendU16(out, 32);
        AppendU32(out, quint32(bitmaps[i].size()));
        AppendU32(out, offset);
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray& bitmap : bitmaps)
        out.append(bitmap);
    return out;
}
