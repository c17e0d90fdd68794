#include "farlow_pictures.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace farlow {

namespace {

constexpr int kFrameCount = 8;

// The power symbol: an open ring with a bar through its gap, centred on centre.
void DrawPowerSymbol(QPainter& painter, QPointF centre, double radius, const QPen& pen)
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // The gap of 60 degrees is at the top; Qt counts angles in 1/16 degree from 3 o'clock.
    painter.drawArc(ring, 120 * 16, 300 * 16);
    painter.drawLine(centre - QPointF(0, radius * 1.15), centre - QPointF(0, radius * 0.25));
}

QImage DrawWarningFrame(int frame)
{
    QImage image(114, 110, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xfd, 0xf6, 0xe3));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(57, 55);
    // A glow that swells and fades once per turn of the frames.
    const double phase = std::sin(frame * 2 * std::numbers::pi / kFrameCount);
    const double glow = 38 + 8 * phase;
    QRadialGradient halo(centre, glow);
    halo.setColorAt(0.55, QColor(0xff, 0x60, 0x20, 200));
    halo.setColorAt(1.0, QColor(0xff, 0x60, 0x20, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, glow, glow);

    painter.setBrush(QColor(0xd0, 0x20, 0x18));
    painter.drawEllipse(centre, 30, 30);
    DrawPowerSymbol(painter, centre, 16, QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));

    // A dot running round the rim shows the time passing.
    const double angle = frame * 2 * std::numbers::pi / kFrameCount;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd0, 0x40));
    painter.drawEllipse(centre + QPointF(34 * std::sin(angle), -34 * std::cos(angle)), 4, 4);
    return image;
}

QPixmap DrawIconPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(QColor(0x70, 0x10, 0x08), 1));
    painter.setBrush(QColor(0xd0, 0x20, 0x18));
    painter.drawEllipse(QPointF(16, 16), 15, 15);
    DrawPowerSymbol(painter, QPointF(16, 16.5), 8.5, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    return picture;
}

QByteArray EncodeMonoWav(const QList<qint16>& samples, int sampleRate)
{
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate)
        << quint32(sampleRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (const qint16 sample : samples)
        out << sample;
    return wav;
}

} // namespace

QList<QImage> DrawWarningFrames()
{
    QList<QImage> frames;
    for (int frame = 0; frame < kFrameCount; ++frame)
        frames.append(DrawWarningFrame(frame));
    return frames;
}

QIcon DrawWarningIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 256})
        icon.addPixmap(DrawIconPicture(size));
    return icon;
}

QByteArray MakeWarningSoundWav()
{
    constexpr int kRate = 22050;
    struct Tone {
        double hertz;
        double seconds;
    };
    QList<qint16> samples;
    for (const Tone tone : {Tone{880, 0.25}, Tone{660, 0.35}}) {
        const int count = static_cast<int>(tone.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            // Short ramps at both ends keep the tones from clicking.
            const double ramp = std::min({1.0, i / 200.0, (count - i) / 200.0});
            const double value = 9000 * ramp * std::sin(2 * std::numbers::pi * tone.hertz * i / kRate);
            samples.append(static_cast<qint16>(value));
        }
    }
    return EncodeMonoWav(samples, kRate);
}

} // namespace farlow
