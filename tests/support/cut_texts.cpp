#include "cut_texts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// The widest line, as drawn: an "&" that marks a mnemonic takes no room.
int TextWidth(const QFontMetrics& metrics, const QString& text, bool mnemonics)
{
    return metrics.size(mnemonics ? int(Qt::TextShowMnemonic) : 0, text).width();
}

bool IsRichText(const QLabel& label)
{
    return label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

int LabelTextWidth(const QLabel& label)
{
    if (IsRichText(label)) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        return static_cast<int>(std::ceil(document.idealWidth()));
    }
    return TextWidth(label.fontMetrics(), label.text(), label.buddy() != nullptr);
}

int LabelRoom(const QLabel& label)
{
    int room = label.contentsRect().width() - 2 * label.margin();
    // A framed label indents its text by half an "x", less its margin, unless told otherwise.
    const int indent = label.indent() >= 0 ? label.indent()
        : label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(u'x') / 2 - label.margin()
                                 : 0;
    if (indent > 0)
        room -= indent;
    return room;
}

// The room the style gives a button's text and icon: its contents rectangle.
int ButtonRoom(const QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return button.style()->subElementRect(contents, &option, &button).width();
}

int ButtonTextWidth(const QAbstractButton& button)
{
    int width = TextWidth(button.fontMetrics(), button.text(), true);
    if (!button.icon().isNull())
        width += button.iconSize().width() + 4;
    return width;
}

// The room a line edit draws its text in: its contents less the style's frame, its text
// margins and the two pixels Qt keeps on either side.
int LineEditRoom(const QLineEdit& edit)
{
    constexpr int kSideMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame()
        ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
        : 0;
    const QRect contents
        = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kSideMargin;
}

// A box of its own; the boxes of combo and spin boxes scroll their texts.
bool IsStandAlone(const QLineEdit& edit)
{
    const QObject* owner = edit.parent();
    return qobject_cast<const QComboBox*>(owner) == nullptr
        && qobject_cast<const QAbstractSpinBox*>(owner) == nullptr;
}

QString Describe(const QWidget& widget, const QString& text, int needed, int room)
{
    return QStringLiteral("%1 %2 \"%3\": needs %4 px, has %5 px")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(), text)
        .arg(needed)
        .arg(room);
}

} // namespace

QStringList CutTexts(QWidget& window)
{
    window.ensurePolished();
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    QStringList cut;
    for (QWidget* widget : widgets) {
        if (widget != &window && !widget->isVisibleTo(&window))
            continue;
        widget->ensurePolished();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->wordWrap())
                continue;
            const int needed = LabelTextWidth(*label);
            const int room = LabelRoom(*label);
            if (needed > room)
                cut << Describe(*label, label->text(), needed, room);
            continue;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->text().isEmpty() || !IsStandAlone(*edit))
                continue;
            const int needed = TextWidth(edit->fontMetrics(), edit->text(), false);
            const int room = LineEditRoom(*edit);
            if (needed > room)
                cut << Describe(*edit, edit->text(), needed, room);
            continue;
        }
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button == nullptr || button->text().isEmpty())
            continue;
        QStyle::SubElement contents;
        if (qobject_cast<QPushButton*>(button))
            contents = QStyle::SE_PushButtonContents;
        else if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else
            continue;
        const int needed = ButtonTextWidth(*button);
        const int room = ButtonRoom(*button, contents);
        if (needed > room)
            cut << Describe(*button, button->text(), needed, room);
    }
    return cut;
}
