#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QLineEdit;

// Controls placed at their design sizes, widened (at their place, to the right) only where
// the font in use needs more room than the design gave: a text is never cut.

// The line edit shows the widest text it is given whole.
void WidenToFit(QLineEdit& box, const QString& widestText);
// The label shows its text whole.
void WidenToFit(QLabel& label);
// The check box or radio button shows its indicator and text whole.
void WidenToFit(QAbstractButton& button);
