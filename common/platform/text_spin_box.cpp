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
}

QString TextSpinBox::text() const
{
    return lineEdit()->text();
}

void TextSpinBox::setText(const QString& text)
{
    lineEdit()->setText(text);
}

void TextSpinBox::setMaxLength(int length)
{
    lineEdit()->setMaxLength(length);
}

void TextSpinBox::stepBy(int steps)
{
    const int value = static_cast<int>(ToNumber(text()));
    setText(QString::number(std::clamp(value + steps, minimum_, maximum_)));
}

QValidator::State TextSpinBox::validate(QString&, int&) const
{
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
