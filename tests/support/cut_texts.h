#pragma once

#include <QStringList>

class QWidget;

// Every label, push button, check box, radio button and line edit (one of its own, not
// the scrolling box of a combo or spin box) of the window (itself included)
// that is shown and draws a text wider than the room its box gives the text, in the font
// it draws with; one line each, naming the control, its text and both widths. Labels
// that wrap their words are left out: their lines break to fit.
QStringList CutTexts(QWidget& window);
