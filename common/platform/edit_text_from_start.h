#pragma once

#include <QString>

class QComboBox;

// Sets the text of an editable combo box and shows it from its start: a text longer than
// the box would otherwise show its end, where the cursor is left.
void SetEditTextFromStart(QComboBox& box, const QString& text);
