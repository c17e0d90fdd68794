#include "plain_text.h"

#include <QLabel>
#include <QMessageBox>
#include <QToolTip>

QLabel* PlainTextLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}

void UsePlainText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
}

QString PlainTipText(const QString& text)
{
    // An empty tip stays empty: it hides the tip rather than showing an empty box.
    if (text.isEmpty())
        return text;
    // The paragraph makes Qt take the whole as rich text; "pre" keeps blanks and line
    // breaks as they are and wraps nothing, as a plain tip would.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped()
        + QStringLiteral("</p>");
}

void SetPlainToolTip(QWidget& widget, const QString& text)
{
    widget.setToolTip(PlainTipText(text));
}

void ShowPlainToolTip(const QPoint& globalPosition, const QString& text, QWidget* widget)
{
    QToolTip::showText(globalPosition, PlainTipText(text), widget);
}
