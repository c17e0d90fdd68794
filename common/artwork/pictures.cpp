/*
 * Paints the programs' window pictures, animation frames and icons with QPainter, from shapes,
 * gradients and text set in code. Each picture starts from an image that is cleared or filled edge
 * to edge, is painted from back to front, and is returned once its painter has ended. Both
 * animations work out every position from the frame number, so nothing carries over between
 * frames. The sign, star and crescent helpers save and restore the painter, so callers keep their
 * pen and brush. Only the clock icon scales with a size; the about banner and both icon lists
 * reuse it.
 */
#include "pictures.h"

#include "dial_drawing.h"
#include "gradients.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QImage Transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before antialiased edges
    // blend with it.
    image.fill(Qt::transparent);
    return image;
}

// The power sign: a ring open at the top with a bar through the opening.
void DrawPowerSign(QPainter& painter, QPointF centre, qreal radius, qreal width,
                   const QColor& colour)
{
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // drawArc takes sixteenths of a degree, counter-clockwise from three o'clock. The arc starts
    // at 125 degrees and sweeps 290, ending at 55, which leaves a gap of 70 degrees centred on the
    // top.
    painter.drawArc(ring, (90 + 35) * 16, (360 - 70) * 16);
    painter.drawLine(centre - QPointF(0, radius * 1.15), centre - QPointF(0, radius * 0.25));
    painter.restore();
}

// Stars from a fixed generator: the same sky on every call.
void DrawStars(QPainter& painter, const QRectF& area, int count, quint32 seed)
{
    quint32 state = seed;
    auto next = [&state]() {
        // The unsigned state wraps modulo 2^32. Its top 24 bits divided by 2^24 give a number from
        // 0 up to but not including 1.
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    };
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Four numbers go into each star: two for its place, one for its radius (0.4 to just under
        // 1.2) and one for its alpha (90 to 249). Adding or dropping a call shifts the rest of the
        // sky.
        const QPointF at(area.left() + next() * area.width(), area.top() + next() * area.height());
        const qreal size = 0.4 + next() * 0.8;
        painter.setBrush(QColor(255, 255, 240, 90 + int(next() * 160)));
        painter.drawEllipse(at, size, size);
    }
    painter.restore();
}

// Cuts a second circle out of the first. The bite is 0.9 times as large and moved right and up, so
// it crosses the moon's edge and leaves a crescent lit at the lower left.
void DrawCrescent(QPainter& painter, QPointF centre, qreal radius, const QColor& colour)
{
    QPainterPath moon;
    moon.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.3), radius * 0.9, radius * 0.9);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(moon.subtracted(bite));
    painter.restore();
}

// The families are tried in order and the style hint guides the choice if none is installed. The
// size is in pixels, not points, so the text suits its fixed boxes at any screen density.
QFont BannerFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Microsoft YaHei"), QStringLiteral("SimHei")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QImage ArrowPicture(bool pointsLeft)
{
    QImage image = Transparent(10, 30);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const auto green = TwoStops(QLinearGradient(0, 0, 10, 0), QColor(0x6c, 0xd4, 0x6c),
                                QColor(0x24, 0x86, 0x2c));
    painter.setPen(QPen(QColor(0x1a, 0x5e, 0x20), 1.0));
    painter.setBrush(green);
    // Edges set half a pixel in let the 1-pixel pen cover whole pixels: the outline spans exactly
    // 0 to 10 and 0 to 30.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 9.0, 29.0), 2.0, 2.0);

    QPolygonF triangle{{3.0, 10.0}, {3.0, 20.0}, {7.5, 15.0}};
    if (pointsLeft)
        triangle = QPolygonF{{7.0, 10.0}, {7.0, 20.0}, {2.5, 15.0}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(triangle);
    painter.end();
    return image;
}

QList<QImage> WarningAnimationFrames()
{
    constexpr int kFrames = 8;
    const QPointF centre(64.0, 64.0);
    QList<QImage> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        QImage image = Transparent(128, 128);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);

        // Two ripples run outwards and fade, half a cycle apart.
        for (int ripple = 0; ripple < 2; ++ripple) {
            // At frame 2 the phases are 0.25 and 0.75, so the ripples have radii 47 and 57 and
            // alphas 150 and 50. fmod wraps the second ripple back to its start at frame 4. A
            // ninth frame would equal the first, so the loop has no jump.
            const qreal phase = std::fmod(double(frame) / kFrames + ripple * 0.5, 1.0);
            painter.setPen(QPen(QColor(0xff, 0x5a, 0x36, int(200 * (1.0 - phase))), 3.0));
            painter.setBrush(Qt::NoBrush);
            const qreal radius = 42.0 + phase * 20.0;
            painter.drawEllipse(centre, radius, radius);
        }

        // One sine wave spans the eight frames: the radius is 41.5 at frame 2 and 38.5 at frame 6.
        const qreal pulse = 40.0 + 1.5 * std::sin(2.0 * std::numbers::pi * frame / kFrames);
        const auto red = TwoStops(QRadialGradient(centre, pulse, centre - QPointF(12, 14)),
                                  QColor(0xff, 0x7a, 0x5c), QColor(0xc0, 0x1e, 0x18));
        painter.setPen(QPen(QColor(0x80, 0x10, 0x0c), 1.5));
        painter.setBrush(red);
        painter.drawEllipse(centre, pulse, pulse);
        DrawPowerSign(painter, centre + QPointF(0, 3), 18.0, 7.0, Qt::white);
        painter.end();
        frames.append(image);
    }
    return frames;
}

QImage ShutdownWindowPicture()
{
    QImage image(112, 150, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const auto sky = TwoStops(QLinearGradient(0, 0, 0, 150), QColor(0x0e, 0x1a, 0x3a),
                              QColor(0x3a, 0x4f, 0x8a));
    // This fill covers every pixel, so the image needs no clearing, but it has to come first.
    painter.fillRect(image.rect(), sky);
    DrawStars(painter, QRectF(0, 0, 112, 66), 40, 1110u);
    DrawCrescent(painter, QPointF(84, 28), 12.0, QColor(0xf6, 0xec, 0xba));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2a, 0x2f, 0x38));
    painter.drawRoundedRect(QRectF(16, 70, 80, 56), 4, 4);
    painter.drawPolygon(QPolygonF{{50, 126}, {62, 126}, {68, 138}, {44, 138}});
    painter.drawRoundedRect(QRectF(34, 137, 44, 5), 2, 2);
    const auto screen = TwoStops(QLinearGradient(0, 76, 0, 120), QColor(0x3a, 0x8c, 0xf0),
                                 QColor(0x17, 0x4a, 0x9c));
    painter.setBrush(screen);
    painter.drawRect(QRectF(22, 76, 68, 44));
    // Centred one pixel below the screen's middle, 98, because the bar rises higher than the ring
    // reaches down: with the pen's width the sign spans 86 to 110.5.
    DrawPowerSign(painter, QPointF(56, 99), 10.0, 3.0, Qt::white);
    painter.end();
    return image;
}

QImage AboutBanner()
{
    QImage image(336, 72, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const auto blue = TwoStops(QLinearGradient(0, 0, 336, 0), QColor(0x1a, 0x4a, 0x95),
                               QColor(0x3d, 0x8a, 0xe0));
    painter.fillRect(image.rect(), blue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 28));
    painter.drawEllipse(QRectF(-40, -60, 420, 96)); // a sheen over the upper half

    painter.drawImage(QPointF(10, 8), ClockIconPicture(56));

    const QString name = QStringLiteral("多功能Zorvane");
    painter.setFont(BannerFont(24, true));
    const QRectF nameBox(78, 6, 250, 36);
    painter.setPen(QColor(0, 0, 0, 90));
    // The shadow goes down first, one pixel right and down, and the white name over it. Both need
    // the same box size and flags to stay aligned.
    painter.drawText(nameBox.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.setPen(Qt::white);
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, name);

    painter.setFont(BannerFont(12, false));
    painter.setPen(QColor(0xdc, 0xe9, 0xff));
    painter.drawText(QRectF(80, 44, 170, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("桌面时钟 · 报时 · 闹铃 · 备忘"));
    painter.end();
    return image;
}

QImage CloseButtonPicture(int state)
{
    QImage image = Transparent(14, 14);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // These colours are the normal state; a value that is neither hovered nor pressed also keeps
    // them.
    QColor fill(0xe6, 0xe6, 0xe6);
    QColor border(0xa0, 0xa0, 0xa0);
    QColor cross(0x40, 0x40, 0x40);
    qreal shift = 0.0;
    if (state == CloseButtonHovered) {
        fill = QColor(0xe0, 0x43, 0x43);
        border = QColor(0xa8, 0x22, 0x22);
        cross = Qt::white;
    } else if (state == CloseButtonPressed) {
        fill = QColor(0xb0, 0x2a, 0x2a);
        border = QColor(0x78, 0x14, 0x14);
        cross = Qt::white;
        shift = 1.0; // a pressed button's sign sinks in
    }
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 13.0, 13.0), 2.5, 2.5);
    painter.setPen(QPen(cross, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4.0 + shift, 4.0 + shift), QPointF(10.0 + shift, 10.0 + shift));
    painter.drawLine(QPointF(10.0 + shift, 4.0 + shift), QPointF(4.0 + shift, 10.0 + shift));
    painter.end();
    return image;
}

QImage MemoReminderBackground()
{
    QImage image(443, 335, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const auto warm = TwoStops(QLinearGradient(0, 0, 443, 335), QColor(0xff, 0xf4, 0xd6),
                               QColor(0xf6, 0xd9, 0x9a));
    painter.fillRect(image.rect(), warm);
    // Soft rings in the lower right, like the sound of a bell spreading.
    painter.setBrush(Qt::NoBrush);
    // Radii grow from 40 to 152 while alpha falls from 70 to 30. The largest ring reaches x = 245,
    // inside the card's right edge at 260, so the card has to be painted later to cover it.
    for (int ring = 0; ring < 5; ++ring) {
        painter.setPen(QPen(QColor(0xff, 0xff, 0xff, 70 - ring * 10), 6.0));
        const qreal radius = 40.0 + ring * 28.0;
        painter.drawEllipse(QPointF(400, 300), radius, radius);
    }

    // The card: white, lightly ruled, a red margin and a pin at the top.
    const QRectF card(14, 16, 246, 304);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(card.translated(3, 4), 6, 6);
    painter.setBrush(QColor(0xff, 0xfe, 0xf8));
    painter.drawRoundedRect(card, 6, 6);
    painter.setPen(QPen(QColor(0x9c, 0xc0, 0xe8, 150), 1.0));
    for (qreal y = card.top() + 58; y < card.bottom() - 10; y += 22)
        painter.drawLine(QPointF(card.left() + 8, y), QPointF(card.right() - 8, y));
    painter.setPen(QPen(QColor(0xe0, 0x6a, 0x6a, 170), 1.2));
    painter.drawLine(QPointF(card.left() + 6, card.top() + 46),
                     QPointF(card.right() - 6, card.top() + 46));
    QRadialGradient pin(QPointF(card.center().x(), card.top() + 2), 8,
                        QPointF(card.center().x() - 2, card.top()));
    pin.setColorAt(0.0, QColor(0xff, 0x8a, 0x7a));
    pin.setColorAt(1.0, QColor(0xb8, 0x20, 0x18));
    painter.setPen(Qt::NoPen);
    painter.setBrush(pin);
    painter.drawEllipse(QPointF(card.center().x(), card.top() + 2), 7, 7);
    painter.end();
    return image;
}

QList<QImage> MemoBellAnimationFrames()
{
    constexpr int kFrames = 8;
    const QPointF pivot(30.0, 5.0);
    QList<QImage> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        const qreal swing = 18.0 * std::sin(2.0 * std::numbers::pi * frame / kFrames);
        QImage image = Transparent(60, 53);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);

        // Rings of sound on the side the bell swings to, while it is out there.
        if (std::abs(swing) > 9.0) {
            const qreal side = swing > 0 ? 1.0 : -1.0;
            painter.setPen(QPen(QColor(0xe0, 0x8a, 0x10, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
            for (int ring = 0; ring < 2; ++ring) {
                const qreal radius = 22.0 + ring * 5.0;
                const QRectF box(pivot.x() - radius, 24.0 - radius, 2 * radius, 2 * radius);
                painter.drawArc(box, int((side > 0 ? -25 : 155) * 16), 50 * 16);
            }
        }

        painter.translate(pivot);
        // QPainter turns clockwise for positive angles, so the minus sign carries the bell's mouth
        // to the right when swing is positive, the side the rings are on. From here the pivot is
        // the origin.
        painter.rotate(-swing);
        QPainterPath bell;
        // The outline runs down the left flank, along the lip at y = 38 and up the right flank.
        // The flanks mirror each other about x = 0, so a change to one needs its twin.
        bell.moveTo(-4, 4);
        bell.cubicTo(-14, 6, -13, 22, -15, 32);
        bell.quadTo(-17, 36, -20, 38);
        bell.lineTo(20, 38);
        bell.quadTo(17, 36, 15, 32);
        bell.cubicTo(13, 22, 14, 6, 4, 4);
        bell.closeSubpath();
        QLinearGradient gold(-20, 0, 20, 0);
        gold.setColorAt(0.0, QColor(0xc8, 0x8a, 0x10));
        gold.setColorAt(0.4, QColor(0xff, 0xd8, 0x50));
        gold.setColorAt(1.0, QColor(0xa8, 0x6a, 0x08));
        painter.setPen(QPen(QColor(0x80, 0x50, 0x04), 1.0));
        painter.setBrush(gold);
        painter.drawPath(bell);
        painter.setBrush(QColor(0x80, 0x50, 0x04));
        painter.drawEllipse(QPointF(0, 2), 3.5, 3.5); // the loop it hangs from
        painter.drawEllipse(QPointF(swing * 0.25, 41.0), 4.0, 4.0); // the clapper lags behind
        painter.end();
        frames.append(image);
    }
    return frames;
}

QImage ClockIconPicture(int size)
{
    QImage image = Transparent(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal s = size;
    const QPointF centre(s / 2.0, s / 2.0);
    const qreal outer = s / 2.0 - 0.5;
    // Small icons get relatively heavier lines, or they would vanish at 16 pixels.
    const qreal rim = std::max(1.6, s * 0.09);
    const qreal face = outer - rim;

    const auto blue
        = TwoStops(QLinearGradient(0, 0, s, s), QColor(0x5a, 0x9a, 0xee), QColor(0x1c, 0x48, 0x96));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawEllipse(centre, outer, outer);
    const auto white
        = TwoStops(QRadialGradient(centre, face, centre - QPointF(face * 0.3, face * 0.35)),
                   Qt::white, QColor(0xe2, 0xe6, 0xee));
    painter.setBrush(white);
    painter.drawEllipse(centre, face, face);

    const QColor ink(0x22, 0x26, 0x2c);
    // Below 24 pixels the marks are left out, so of the icon sizes only 16 goes without them.
    if (size >= 24)
        DrawTickRing(painter, centre,
                     {.count = 12,
                      .outer = face - s * 0.03,
                      .length = s * 0.08,
                      .width = std::max(1.0, s * 0.035),
                      .colour = ink});

    // Ten past ten, the hour every clock in a shop window shows.
    const qreal handWidth = std::max(1.5, s * 0.065);
    painter.setPen(QPen(ink, handWidth * 1.2, Qt::SolidLine, Qt::RoundCap));
    // The hands stand at eight minutes past ten. The hour hand has moved 8/60 of the way from 10
    // to 11, and the minute hand's 8 / 5 = 1.6 on the hour scale is 48 degrees clockwise from the
    // top.
    painter.drawLine(centre, centre + HourDirection(10.0 + 8.0 / 60.0) * face * 0.5);
    painter.setPen(QPen(ink, handWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + HourDirection(8.0 / 5.0) * face * 0.78);
    const QColor red(0xd8, 0x2a, 0x20);
    if (size >= 32) {
        painter.setPen(QPen(red, std::max(1.0, s * 0.025), Qt::SolidLine, Qt::RoundCap));
        // The second hand points at 7, or 35 seconds, with a short tail on the far side of the
        // centre.
        painter.drawLine(centre - HourDirection(7.0) * face * 0.18,
                         centre + HourDirection(7.0) * face * 0.82);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    const qreal dot = std::max(1.0, s * 0.05);
    painter.drawEllipse(centre, dot, dot);
    painter.end();
    return image;
}

QList<QImage> ProgramIconImages()
{
    QList<QImage> images;
    // Each size is drawn afresh, not scaled from a larger one, so the minimum widths and the size
    // checks take effect: 16 has neither marks nor second hand, 24 has marks only, and 32 upwards
    // has both.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        images.append(ClockIconPicture(size));
    return images;
}

QList<QImage> TrayIconImages()
{
    // The same drawing as the program icon, so a change to the clock shows in both.
    return {ClockIconPicture(16), ClockIconPicture(32), ClockIconPicture(48)};
}
