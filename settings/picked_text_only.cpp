#include "picked_text_only.h"

#include <QComboBox>
#include <QLineEdit>

namespace zuruzo {

PickedTextOnly::PickedTextOnly(QComboBox& box, std::function<void()> chosen)
    : QObject(&box)
    , box_(box)
    , chosen_(std::move(chosen))
    , shown_(box.currentText())
{
    QLineEdit* edit = box.lineEdit();
    // A typed change says textEdited before textChanged; a text set by the program says
    // only textChanged.
    connect(edit, &QLineEdit::textEdited, this, [this] { editing_ = true; });
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (editing_) {
            editing_ = false;
            typed_ = true;
            return;
        }
        shown_ = text;
        typed_ = false;
    });
    connect(edit, &QLineEdit::editingFinished, this, &PickedTextOnly::settleTypedText);
}

void PickedTextOnly::settleTypedText()
{
    if (!typed_)
        return;
    const QString typed = box_.currentText();
    const int entry = box_.findText(typed, Qt::MatchExactly);
    if (entry < 0 || typed == shown_) {
        dropTypedText();
        return;
    }
    typed_ = false;
    box_.setEditText(box_.itemText(entry));
    if (chosen_)
        chosen_();
}

void PickedTextOnly::dropTypedText()
{
    if (!typed_)
        return;
    typed_ = false;
    box_.setEditText(shown_);
}

} // namespace zuruzo
