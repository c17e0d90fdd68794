#include "platform/text_spin_box.h"

#include "values.h"

#include <QLineEdit>

#include <algorithm>

TextSpinBox::TextSpinBox(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent)
    , minimum_(minimum)
    , maximum_(maximum)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lineEdit()->setMaxLength(32767);
    connect(lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { shownText_ = text; });
}

QString TextSpinBox::text() const
{
    return lineEdit()->text();
}

void TextSpinBox::setText(const QString& text)
{
    // Known before the line edit validates it: a text set by code is always taken.
    shownText_ = text;
    lineEdit()->setText(text);
}

void TextSpinBox::setMaxLength(int length)
{
    // Not the line edit's own limit: it would cut a stored "010" to "01" as it is loaded.
    maxLength_ = length;
}

void TextSpinBox::stepBy(int steps)
{
    // Whole by the value rules, whatever the text holds ("1e300" is the largest whole),
    // and the step taken where it cannot overflow.
    const qint64 value = static_cast<qint64>(ToWhole(ToNumber(text()))) + steps;
    setText(QString::number(std::clamp<qint64>(value, minimum_, maximum_)));
}

QValidator::State TextSpinBox::validate(QString& input, int&) const
{
    // Any text may stand in the box; typing only may not make it longer than the limit.
    if (maxLength_ >= 0 && input.size() > maxLength_ && input.size() > shownText_.size())
        return QValidator::Invalid;
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TextSpinBox::stepEnabled() const
{
    const double value = ToNumber(text());
    StepEnabled enabled = StepNone;
    if (value < maximum_)
        enabled |= StepUpEnabled;
    if (value > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}
