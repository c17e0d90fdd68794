#include "balloon_tip.h"

namespace zuruzo {

BalloonTip::BalloonTip(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMargin(6);
    setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid "
                                 "#767676; border-radius: 6px; }"));
}

void BalloonTip::showAt(QWidget* target, const QString& text)
{
    target_ = target;
    setText(text);
    adjustSize();
    const QPoint anchor = target->mapToGlobal(target->rect().center());
    move(anchor.x() - width() / 2, anchor.y());
    show();
}

void BalloonTip::mousePressEvent(QMouseEvent*)
{
    hide();
}

} // namespace zuruzo
