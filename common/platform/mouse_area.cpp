#include "mouse_area.h"

#include <QMouseEvent>

MouseArea::MouseArea(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
}

void MouseArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit rightPressed();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MouseArea::mouseMoveEvent(QMouseEvent* event)
{
    emit moved();
    QWidget::mouseMoveEvent(event);
}

void MouseArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    event->accept();
}
