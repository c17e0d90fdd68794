#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The seven segments of an LED digit, one bit each: a top, b upper right, c lower right,
// d bottom, e lower left, f upper left, g middle.
enum LedSegment : unsigned {
    kSegmentA = 1u << 0,
    kSegmentB = 1u << 1,
    kSegmentC = 1u << 2,
    kSegmentD = 1u << 3,
    kSegmentE = 1u << 4,
    kSegmentF = 1u << 5,
    kSegmentG = 1u << 6,
};

// The lit segments of a character: the digits 0-9 and "-"; any other character, and
// the empty text, lights none.
unsigned LedSegments(QChar character);

// One seven-segment digit drawn to fill the widget: lit segments bright, the others
// faintly, as a real LED display shows its unlit bars. It shows one character.
class LedDigitLabel : public QWidget {
    Q_OBJECT
public:
    explicit LedDigitLabel(QWidget* parent = nullptr);

    // The text as given; only its first character is drawn.
    QString text() const { return text_; }
    void setText(const QString& text);

    void setColours(const QColor& lit, const QColor& unlit);

    QSize sizeHint() const override { return {16, 23}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor lit_ = QColor(0x4d, 0xff, 0x88);
    QColor unlit_ = QColor(0x4d, 0xff, 0x88, 0x22);
};

// Shows the one character it is given on the digit.
void SetLedText(LedDigitLabel& label, const QString& text);
