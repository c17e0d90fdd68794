#include "edit_text_from_start.h"

#include <QComboBox>
#include <QLineEdit>

void SetEditTextFromStart(QComboBox& box, const QString& text)
{
    box.setEditText(text);
    if (QLineEdit* edit = box.lineEdit())
        edit->setCursorPosition(0);
}
