#pragma once

#include <QString>

class QLabel;
class QMessageBox;
class QPoint;
class QWidget;

// Texts from outside the program (a file, a store, a path, the user, a server's reply)
// are shown exactly as they are stored. Qt guesses rich text in labels, tips and message
// boxes: a text taken for HTML would be drawn as HTML, lose what follows a "<!--", or
// have an image tag's file read (a FIFO blocks for ever, an endless device fills the
// memory). Every window shows such texts through these helpers.

// The label shows whatever text it is given as those very characters.
QLabel* PlainTextLabel(QLabel* label);
// The box shows its text as those very characters.
void UsePlainText(QMessageBox& box);

// Tips have no text format of their own: the text is escaped into rich text that draws
// exactly its characters, its blanks and its lines (nothing in it can be a tag).
QString PlainTipText(const QString& text);
void SetPlainToolTip(QWidget& widget, const QString& text);
void ShowPlainToolTip(const QPoint& globalPosition, const QString& text, QWidget* widget);
