#include "widen_to_fit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace {

void WidenTo(QWidget& widget, int needed)
{
    if (needed > widget.width())
        widget.resize(needed, widget.height());
}

} // namespace

void WidenToFit(QLineEdit& box, const QString& widestText)
{
    // The text is drawn inside the style's contents rectangle less the text margins, and
    // Qt keeps two pixels free on either side of it.
    constexpr int kSideMargin = 2;
    box.ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame()
        ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box)
        : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 2 * kSideMargin;
    const int needed = box.fontMetrics().size(0, widestText).width();
    WidenTo(box, box.width() + needed - room);
}

void WidenToFit(QLabel& label)
{
    label.ensurePolished();
    WidenTo(label, label.sizeHint().width());
}

void WidenToFit(QAbstractButton& button)
{
    // The text (and icon) is drawn in the style's contents rectangle, right of the
    // indicator and its spacing.
    button.ensurePolished();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(&button)
        ? QStyle::SE_RadioButtonContents
        : QStyle::SE_CheckBoxContents;
    const int room = button.style()->subElementRect(contents, &option, &button).width();
    int needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    if (!button.icon().isNull())
        needed += button.iconSize().width() + 4;
    WidenTo(button, button.width() + needed - room);
}
