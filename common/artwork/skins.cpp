#include "skins.h"

#include "dial_drawing.h"
#include "gradients.h"
#include "image_files.h"

#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

// The faces are drawn at the clock's largest size. The hands are the clock's own, so
// each face keeps its middle free and puts its marks and numerals near the rim; the
// light faces leave the default dark hands easy to read.

namespace {

constexpr int kSide = 143;
constexpr qreal kEdge = kSide / 2.0;
const QPointF kCentre(kEdge, kEdge);

QImage BlankFace()
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void FillCircle(QPainter& painter, qreal radius, const QBrush& brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(kCentre, radius, radius);
}

void StrokeCircle(QPainter& painter, qreal radius, const QColor& colour, qreal width)
{
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kCentre, radius, radius);
}

// A round face keeps the corners transparent: outside the circle the clock's window
// is cut away anyway, and the settings program's preview shows its own background.
QByteArray RoundFacePng(const QImage& face)
{
    return PngBytes(face.convertToFormat(QImage::Format_ARGB32));
}

QByteArray SquareFacePng(const QImage& face)
{
    return PngBytes(face.convertToFormat(QImage::Format_RGB32));
}

// White enamel in a dark steel bezel, black Arabic numerals: the face a new clock wears.
QByteArray ClassicRoundFace()
{
    QImage face = BlankFace();
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient steel(0, 0, kSide, kSide);
    steel.setColorAt(0.0, QColor(0x8a, 0x90, 0x99));
    steel.setColorAt(0.5, QColor(0x4a, 0x4f, 0x57));
    steel.setColorAt(1.0, QColor(0x22, 0x25, 0x2a));
    FillCircle(painter, kEdge, steel);

    QRadialGradient enamel(kCentre, kEdge - 4.5, kCentre - QPointF(12, 16));
    enamel.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    enamel.setColorAt(0.8, QColor(0xf6, 0xf6, 0xf3));
    enamel.setColorAt(1.0, QColor(0xe4, 0xe4, 0xdf));
    FillCircle(painter, kEdge - 4.5, enamel);
    StrokeCircle(painter, kEdge - 4.5, QColor(0, 0, 0, 60), 1.0);

    DrawTickRing(painter, kCentre,
                 {.count = 60,
                  .outer = kEdge - 7.5,
                  .length = 3.5,
                  .width = 1.0,
                  .colour = QColor(0x50, 0x50, 0x50),
                  .skipEvery = 5});
    DrawTickRing(painter, kCentre,
                 {.count = 12,
                  .outer = kEdge - 7.5,
                  .length = 7.0,
                  .width = 2.4,
                  .colour = QColor(0x18, 0x18, 0x18)});
    DrawNumeralsInCircle(painter, kCentre, kEdge - 16.5, NumeralStyle::Arabic, 11.0, 1.6,
                         QColor(0x18, 0x18, 0x18));
    painter.end();
    return RoundFacePng(face);
}

// Cream dial, gilt rim, a railway minute track and Roman numerals with the watchmaker's IIII.
QByteArray RomanRoundFace()
{
    QImage face = BlankFace();
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);

    QConicalGradient gilt(kCentre, 45);
    gilt.setColorAt(0.0, QColor(0xf0, 0xd8, 0x8a));
    gilt.setColorAt(0.25, QColor(0x9c, 0x76, 0x2a));
    gilt.setColorAt(0.5, QColor(0xe6, 0xc8, 0x70));
    gilt.setColorAt(0.75, QColor(0x8a, 0x66, 0x20));
    gilt.setColorAt(1.0, QColor(0xf0, 0xd8, 0x8a));
    FillCircle(painter, kEdge, gilt);

    const auto cream = TwoStops(QRadialGradient(kCentre, kEdge - 5.0), QColor(0xfd, 0xf9, 0xee),
                                QColor(0xef, 0xe4, 0xc8));
    FillCircle(painter, kEdge - 5.0, cream);

    const QColor ink(0x3a, 0x2c, 0x1c);
    StrokeCircle(painter, kEdge - 8.0, ink, 0.8);
    StrokeCircle(painter, kEdge - 13.0, ink, 0.8);
    DrawTickRing(painter, kCentre,
                 {.count = 60, .outer = kEdge - 8.0, .length = 5.0, .width = 0.8, .colour = ink});
    DrawTickRing(painter, kCentre,
                 {.count = 12, .outer = kEdge - 8.0, .length = 5.0, .width = 2.2, .colour = ink});
    DrawNumeralsInCircle(painter, kCentre, kEdge - 16.0, NumeralStyle::Roman, 11.0, 1.4, ink);
    painter.end();
    return RoundFacePng(face);
}

// Night blue with a scatter of stars, light marks and the four quarter numerals.
// (Dark: pair it with light hand colours.)
QByteArray NightSkyRoundFace()
{
    QImage face = BlankFace();
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);

    QRadialGradient sky(kCentre, kEdge, kCentre - QPointF(0, 25));
    sky.setColorAt(0.0, QColor(0x2c, 0x40, 0x6e));
    sky.setColorAt(0.7, QColor(0x16, 0x22, 0x42));
    sky.setColorAt(1.0, QColor(0x0a, 0x10, 0x22));
    FillCircle(painter, kEdge, sky);

    // The stars come from a fixed generator so the face is the same on every build.
    quint32 state = 20080101u;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    };
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const double radius = 16.0 + next() * (kEdge - 24.0);
        const double angle = next() * 2.0 * std::numbers::pi;
        const double size = 0.35 + next() * 0.7;
        painter.setBrush(QColor(0xff, 0xff, 0xf0, 80 + int(next() * 175)));
        painter.drawEllipse(kCentre + QPointF(std::cos(angle), std::sin(angle)) * radius, size,
                            size);
    }

    // A thin crescent low on the face, clear of the middle.
    QPainterPath moon;
    const QPointF moonCentre = kCentre + QPointF(0, 30);
    moon.addEllipse(moonCentre, 6.0, 6.0);
    QPainterPath bite;
    bite.addEllipse(moonCentre + QPointF(2.8, -1.8), 5.4, 5.4);
    painter.setBrush(QColor(0xf4, 0xe9, 0xb8));
    painter.drawPath(moon.subtracted(bite));

    const QColor light(0xe8, 0xee, 0xff);
    StrokeCircle(painter, kEdge - 1.2, QColor(0xa8, 0xb8, 0xdc, 190), 1.6);
    DrawTickRing(painter, kCentre,
                 {.count = 60,
                  .outer = kEdge - 6.0,
                  .width = 1.4,
                  .colour = QColor(0xc8, 0xd4, 0xf0, 200),
                  .skipEvery = 5,
                  .dots = true});
    DrawTickRing(painter, kCentre,
                 {.count = 12, .outer = kEdge - 5.0, .length = 7.0, .width = 2.2, .colour = light});
    for (const int hour : {12, 3, 6, 9})
        DrawNumeralInCircle(painter, kCentre, kEdge - 16.0, hour, NumeralStyle::Arabic, 11.0, 1.6,
                            light);
    painter.end();
    return RoundFacePng(face);
}

// Wood seen along its grain: wavy bands and a finer figure, the same pixels every build.
QImage WoodTexture(QColor base, QColor grain)
{
    QImage wood(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<QRgb*>(wood.scanLine(y));
        for (int x = 0; x < kSide; ++x) {
            const double u = x * 0.9 + 7.0 * std::sin(y * 0.045) + 3.0 * std::sin(y * 0.13 + 1.3);
            const double bands = std::sin(u * 0.55) * 0.5 + 0.5;
            const double figure = std::sin(u * 2.3 + std::sin(y * 0.5)) * 0.5 + 0.5;
            const double share = 0.35 * (0.65 * bands + 0.35 * figure);
            auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
            row[x] = qRgb(mix(base.red(), grain.red()), mix(base.green(), grain.green()),
                          mix(base.blue(), grain.blue()));
        }
    }
    return wood;
}

// A walnut frame round a pale maple panel, Chinese numerals 一 … 十二 in dark brown.
QByteArray WoodSquareFace()
{
    QImage face = WoodTexture(QColor(0x7a, 0x4a, 0x26), QColor(0x3e, 0x22, 0x0e))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF panel(9.0, 9.0, kSide - 18.0, kSide - 18.0);
    painter.setPen(QPen(QColor(0x2a, 0x16, 0x08, 200), 1.2));
    painter.setBrush(QBrush(WoodTexture(QColor(0xf0, 0xdc, 0xb4), QColor(0xc8, 0x9c, 0x62))));
    painter.drawRoundedRect(panel, 6.0, 6.0);
    painter.setPen(QPen(QColor(0xff, 0xf6, 0xe0, 110), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel.adjusted(1.5, 1.5, -1.5, -1.5), 5.0, 5.0);

    const QColor ink(0x4a, 0x28, 0x10);
    painter.setPen(Qt::NoPen);
    for (int minute = 0; minute < 60; ++minute) {
        const qreal radius = minute % 5 == 0 ? 1.6 : 0.8;
        painter.setBrush(ink);
        painter.drawEllipse(BoxInSquare(kCentre, 44.0, minute / 5.0, QSizeF(0, 0)), radius, radius);
    }
    DrawNumeralsInSquare(painter, kCentre, kEdge - 12.0, NumeralStyle::Chinese, 10.0, 1.4, ink);
    painter.end();
    return SquareFacePng(face);
}

// Pale grey, a hairline edge and twelve bars, the quarters longer: nothing else.
QByteArray MinimalSquareFace()
{
    QImage face = BlankFace();
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);

    const auto paper = TwoStops(QLinearGradient(0, 0, 0, kSide), QColor(0xfb, 0xfb, 0xf9),
                                QColor(0xe9, 0xe9, 0xe5));
    painter.fillRect(face.rect(), paper);
    painter.setPen(QPen(QColor(0xb8, 0xb8, 0xb8), 1.0));
    painter.drawRect(QRectF(0.5, 0.5, kSide - 1.0, kSide - 1.0));

    for (int hour = 1; hour <= 12; ++hour) {
        const bool quarter = hour % 3 == 0;
        const QPointF outer = BoxInSquare(kCentre, kEdge - 7.0, hour, QSizeF(0, 0));
        const QPointF inward
            = (kCentre - outer) / std::hypot(kCentre.x() - outer.x(), kCentre.y() - outer.y());
        painter.setPen(
            QPen(QColor(0x2b, 0x2b, 0x2b), quarter ? 3.6 : 2.2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(outer, outer + inward * (quarter ? 13.0 : 7.0));
    }
    painter.end();
    return SquareFacePng(face);
}

} // namespace

QList<Skin> ShippedSkins()
{
    return {
        {QStringLiteral("经典圆盘.png"), ClassicRoundFace()},
        {QStringLiteral("罗马圆盘.png"), RomanRoundFace()},
        {QStringLiteral("夜空圆盘.png"), NightSkyRoundFace()},
        {QStringLiteral("木纹方盘.png"), WoodSquareFace()},
        {QStringLiteral("简约方盘.png"), MinimalSquareFace()},
    };
}

QByteArray DefaultSkinPng()
{
    return ClassicRoundFace();
}
