#pragma once

#include <QWidget>

// A transparent widget laid over a window's picture that catches the mouse there: a
// right press, every move and a double click are signals; a left press and drag go on
// to the window's WindowDragger, which watches it.
class MouseArea : public QWidget {
    Q_OBJECT
public:
    explicit MouseArea(QWidget* parent);

signals:
    void rightPressed();
    void moved();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
