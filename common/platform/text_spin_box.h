#pragma once

#include <QAbstractSpinBox>

// An edit box with spin buttons over a range that still takes any text typed, of any
// length: the memo checks, not the box, decide what a valid hour or minute is.
class TextSpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    TextSpinBox(int minimum, int maximum, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // How many characters may be typed; unlimited unless set. A text set by code is
    // taken whole, however long: the limit only stops typing that makes it longer.
    void setMaxLength(int length);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int minimum_;
    int maximum_;
    int maxLength_ = -1;
    // The text before the change being typed: the line edit already holds the new one.
    QString shownText_;
};
