#pragma once

#include <QString>

class QLabel;

// What a reader sees of a text: one that Qt takes for rich text as it is drawn (its tags
// read, its entities turned into their characters), any other as it is.
QString ShownText(const QString& text, Qt::TextFormat format);
// What the label shows.
QString ShownText(const QLabel& label);
// What the tip on screen shows; tips take a text for rich text when it looks like it.
QString ShownTipText();
