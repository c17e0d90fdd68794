#include "shown_text.h"

#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

QString ShownText(const QString& text, Qt::TextFormat format)
{
    const bool rich
        = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString ShownText(const QLabel& label)
{
    return ShownText(label.text(), label.textFormat());
}

QString ShownTipText()
{
    return ShownText(QToolTip::text(), Qt::AutoText);
}
