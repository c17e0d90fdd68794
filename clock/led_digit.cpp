#include "led_digit.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>

namespace {

// The segments of 0-9 as a seven-segment display lights them.
constexpr std::array<unsigned, 10> kDigitSegments = {
    kSegmentA | kSegmentB | kSegmentC | kSegmentD | kSegmentE | kSegmentF, // 0
    kSegmentB | kSegmentC, // 1
    kSegmentA | kSegmentB | kSegmentG | kSegmentE | kSegmentD, // 2
    kSegmentA | kSegmentB | kSegmentG | kSegmentC | kSegmentD, // 3
    kSegmentF | kSegmentG | kSegmentB | kSegmentC, // 4
    kSegmentA | kSegmentF | kSegmentG | kSegmentC | kSegmentD, // 5
    kSegmentA | kSegmentF | kSegmentG | kSegmentE | kSegmentC | kSegmentD, // 6
    kSegmentA | kSegmentB | kSegmentC, // 7
    kSegmentA | kSegmentB | kSegmentC | kSegmentD | kSegmentE | kSegmentF | kSegmentG, // 8
    kSegmentA | kSegmentB | kSegmentC | kSegmentD | kSegmentF | kSegmentG, // 9
};

// Lean of the digit, as on most LED displays: the top stands this much of the height
// further right than the bottom.
constexpr qreal kLean = 0.06;

// A bar with pointed ends from `from` to `to` (horizontal or vertical), `thickness` wide.
QPolygonF Bar(QPointF from, QPointF to, qreal thickness)
{
    const qreal half = thickness / 2;
    if (from.y() == to.y()) {
        return QPolygonF{{from.x(), from.y()},           {from.x() + half, from.y() - half},
                         {to.x() - half, to.y() - half}, {to.x(), to.y()},
                         {to.x() - half, to.y() + half}, {from.x() + half, from.y() + half}};
    }
    return QPolygonF{{from.x(), from.y()},           {from.x() + half, from.y() + half},
                     {to.x() + half, to.y() - half}, {to.x(), to.y()},
                     {to.x() - half, to.y() - half}, {from.x() - half, from.y() + half}};
}

// The seven bars laid out in a box, indexed like the segment bits.
std::array<QPolygonF, 7> SegmentBars(qreal width, qreal height)
{
    const qreal thickness = std::max(1.6, std::min(width, height * 0.7) * 0.18);
    const qreal margin = thickness * 0.3;
    // A hair between touching bars keeps the segments apart even at 10 pixels wide.
    const qreal gap = std::max(0.4, thickness * 0.15);
    const qreal half = thickness / 2;

    const qreal left = margin + half;
    const qreal right = width - margin - kLean * height - half;
    const qreal top = margin + half;
    const qreal bottom = height - margin - half;
    const qreal middle = (top + bottom) / 2;

    auto across = [&](qreal y) { return Bar({left + gap, y}, {right - gap, y}, thickness); };
    auto down = [&](qreal x, qreal from, qreal to) {
        return Bar({x, from + gap}, {x, to - gap}, thickness);
    };
    return {
        across(top), // a
        down(right, top, middle), // b
        down(right, middle, bottom), // c
        across(bottom), // d
        down(left, middle, bottom), // e
        down(left, top, middle), // f
        across(middle), // g
    };
}

} // namespace

unsigned LedSegments(QChar character)
{
    if (character >= u'0' && character <= u'9')
        return kDigitSegments[static_cast<std::size_t>(character.unicode() - u'0')];
    if (character == u'-')
        return kSegmentG;
    return 0;
}

LedDigitLabel::LedDigitLabel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void LedDigitLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    update();
}

void LedDigitLabel::setColours(const QColor& lit, const QColor& unlit)
{
    lit_ = lit;
    unlit_ = unlit;
    update();
}

void LedDigitLabel::paintEvent(QPaintEvent*)
{
    const unsigned lit = text_.isEmpty() ? 0u : LedSegments(text_.front());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(kLean * height(), 0);
    painter.shear(-kLean, 0);
    const std::array<QPolygonF, 7> bars = SegmentBars(width(), height());
    for (std::size_t segment = 0; segment < bars.size(); ++segment) {
        painter.setBrush((lit & (1u << segment)) ? lit_ : unlit_);
        painter.drawPolygon(bars[segment]);
    }
}

void SetLedText(LedDigitLabel& label, const QString& text)
{
    label.setText(text);
}
