#include "stroke_numerals.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

namespace {

constexpr qreal kDigitWidth = 0.55;
constexpr qreal kGap = 0.14; // between the characters of one numeral
constexpr qreal kRomanGap = 0.26;

void Line(QPainterPath& path, qreal x1, qreal y1, qreal x2, qreal y2)
{
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
}

QPainterPath ArabicDigit(int digit)
{
    QPainterPath p;
    switch (digit) {
    case 0:
        p.addEllipse(QRectF(0.02, 0.0, 0.51, 1.0));
        break;
    case 1:
        p.moveTo(0.12, 0.22);
        p.lineTo(0.34, 0.0);
        p.lineTo(0.34, 1.0);
        break;
    case 2:
        p.arcMoveTo(QRectF(0.03, 0.0, 0.49, 0.5), 160);
        p.arcTo(QRectF(0.03, 0.0, 0.49, 0.5), 160, -200);
        p.lineTo(0.03, 1.0);
        p.lineTo(0.53, 1.0);
        break;
    case 3:
        p.arcMoveTo(QRectF(0.06, 0.0, 0.44, 0.46), 150);
        p.arcTo(QRectF(0.06, 0.0, 0.44, 0.46), 150, -240);
        p.arcTo(QRectF(0.02, 0.46, 0.5, 0.54), 90, -240);
        break;
    case 4:
        p.moveTo(0.42, 1.0);
        p.lineTo(0.42, 0.0);
        p.lineTo(0.0, 0.68);
        p.lineTo(0.55, 0.68);
        break;
    case 5:
        p.moveTo(0.5, 0.0);
        p.lineTo(0.1, 0.0);
        p.lineTo(0.06, 0.46);
        p.arcTo(QRectF(0.02, 0.36, 0.5, 0.64), 140, -270);
        break;
    case 6:
        p.addEllipse(QRectF(0.03, 0.42, 0.49, 0.58));
        p.moveTo(0.47, 0.06);
        p.cubicTo(0.3, -0.04, 0.03, 0.08, 0.03, 0.71);
        break;
    case 7:
        p.moveTo(0.02, 0.0);
        p.lineTo(0.53, 0.0);
        p.lineTo(0.18, 1.0);
        break;
    case 8:
        p.addEllipse(QRectF(0.07, 0.0, 0.41, 0.45));
        p.addEllipse(QRectF(0.02, 0.45, 0.51, 0.55));
        break;
    case 9: // a six turned half round
        p = QTransform(-1, 0, 0, -1, kDigitWidth, 1.0).map(ArabicDigit(6));
        break;
    default:
        break;
    }
    return p;
}

// The characters of the Chinese numerals, each in a unit square.
QPainterPath ChineseCharacter(int value)
{
    QPainterPath p;
    switch (value) {
    case 1:
        Line(p, 0.05, 0.52, 0.95, 0.48);
        break;
    case 2:
        Line(p, 0.18, 0.22, 0.82, 0.2);
        Line(p, 0.05, 0.82, 0.95, 0.8);
        break;
    case 3:
        Line(p, 0.15, 0.12, 0.85, 0.1);
        Line(p, 0.25, 0.5, 0.75, 0.48);
        Line(p, 0.05, 0.9, 0.95, 0.88);
        break;
    case 4:
        p.moveTo(0.08, 0.95);
        p.lineTo(0.08, 0.12);
        p.lineTo(0.92, 0.12);
        p.lineTo(0.92, 0.95);
        Line(p, 0.08, 0.86, 0.92, 0.86);
        p.moveTo(0.38, 0.12);
        p.quadTo(0.38, 0.5, 0.2, 0.66);
        p.moveTo(0.62, 0.12);
        p.lineTo(0.62, 0.55);
        p.quadTo(0.62, 0.64, 0.8, 0.62);
        break;
    case 5:
        Line(p, 0.12, 0.08, 0.88, 0.08);
        Line(p, 0.46, 0.08, 0.36, 0.9);
        p.moveTo(0.18, 0.46);
        p.lineTo(0.74, 0.46);
        p.lineTo(0.7, 0.9);
        Line(p, 0.04, 0.9, 0.96, 0.9);
        break;
    case 6:
        Line(p, 0.46, 0.0, 0.56, 0.16);
        Line(p, 0.05, 0.32, 0.95, 0.32);
        Line(p, 0.36, 0.52, 0.12, 0.92);
        Line(p, 0.64, 0.52, 0.9, 0.9);
        break;
    case 7:
        Line(p, 0.04, 0.5, 0.96, 0.38);
        p.moveTo(0.4, 0.04);
        p.lineTo(0.4, 0.78);
        p.quadTo(0.4, 0.92, 0.56, 0.92);
        p.lineTo(0.92, 0.92);
        p.lineTo(0.95, 0.76);
        break;
    case 8:
        p.moveTo(0.38, 0.16);
        p.quadTo(0.34, 0.62, 0.06, 0.92);
        p.moveTo(0.6, 0.12);
        p.quadTo(0.64, 0.6, 0.96, 0.9);
        break;
    case 9:
        p.moveTo(0.44, 0.04);
        p.lineTo(0.44, 0.36);
        p.quadTo(0.36, 0.72, 0.06, 0.94);
        p.moveTo(0.1, 0.34);
        p.lineTo(0.68, 0.34);
        p.lineTo(0.68, 0.82);
        p.quadTo(0.68, 0.92, 0.8, 0.92);
        p.lineTo(0.96, 0.92);
        p.lineTo(0.98, 0.76);
        break;
    case 10:
        Line(p, 0.04, 0.46, 0.96, 0.46);
        Line(p, 0.5, 0.04, 0.5, 0.98);
        break;
    default:
        break;
    }
    return p;
}

// Roman letters: I, V and X of unit height; an I is a bare stroke of no width.
QPainterPath RomanLetter(QChar letter, qreal* width)
{
    QPainterPath p;
    if (letter == u'I') {
        Line(p, 0.0, 0.0, 0.0, 1.0);
        *width = 0.0;
    } else if (letter == u'V') {
        p.moveTo(0.0, 0.0);
        p.lineTo(0.26, 1.0);
        p.lineTo(0.52, 0.0);
        *width = 0.52;
    } else {
        Line(p, 0.0, 0.0, 0.52, 1.0);
        Line(p, 0.52, 0.0, 0.0, 1.0);
        *width = 0.52;
    }
    return p;
}

const char* RomanText(int number)
{
    static const char* const texts[]
        = {"", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    return texts[number];
}

// Lays the characters side by side with kGap between them.
QPainterPath Row(const QList<QPair<QPainterPath, qreal>>& characters, qreal* width)
{
    QPainterPath row;
    qreal x = 0.0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (i > 0)
            x += kGap;
        row.addPath(characters[i].first.translated(x, 0.0));
        x += characters[i].second;
    }
    *width = x;
    return row;
}

} // namespace

QPainterPath NumeralPath(int number, NumeralStyle style, qreal* width)
{
    QList<QPair<QPainterPath, qreal>> characters;
    switch (style) {
    case NumeralStyle::Arabic:
        for (const QChar c : QString::number(number))
            characters.append({ArabicDigit(c.digitValue()), kDigitWidth});
        return Row(characters, width);
    case NumeralStyle::Chinese:
        if (number > 10) {
            characters.append({ChineseCharacter(10), 1.0});
            characters.append({ChineseCharacter(number - 10), 1.0});
        } else {
            characters.append({ChineseCharacter(number), 1.0});
        }
        return Row(characters, width);
    case NumeralStyle::Roman: {
        // Wider gaps than other numerals: a row of I strokes must stay countable.
        QPainterPath letters;
        qreal x = 0.0;
        for (const char* c = RomanText(number); *c != '\0'; ++c) {
            if (c != RomanText(number))
                x += kRomanGap;
            qreal letterWidth = 0.0;
            letters.addPath(RomanLetter(QChar::fromLatin1(*c), &letterWidth).translated(x, 0.0));
            x += letterWidth;
        }
        *width = x;
        return letters;
    }
    }
    *width = 0.0;
    return {};
}

QSizeF NumeralSize(int number, NumeralStyle style, qreal height)
{
    qreal width = 0.0;
    NumeralPath(number, style, &width);
    return {width * height, height};
}

void DrawNumeral(QPainter& painter, int number, NumeralStyle style, QPointF centre, qreal height,
                 qreal strokeWidth, const QColor& colour)
{
    qreal width = 0.0;
    const QPainterPath path = NumeralPath(number, style, &width);
    painter.save();
    painter.translate(centre);
    painter.scale(height, height);
    painter.translate(-width / 2.0, -0.5);
    QPen pen(colour, strokeWidth / height, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}
