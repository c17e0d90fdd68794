#include "window_runtime.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

void Delay(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(std::max(0, milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
}

void ProcessEvents()
{
    QCoreApplication::processEvents();
}

int RunStartupWindow(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
    window->show();
    return QApplication::exec();
}

int LoadWindow(QDialog& window)
{
    window.setWindowModality(Qt::ApplicationModal);
    return window.exec();
}

int HoldWindowOpen(QDialog& window)
{
    QEventLoop loop;
    QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
    window.setWindowModality(Qt::NonModal);
    window.show();
    loop.exec();
    return window.result();
}

void SetWindowTransparency(QWidget& window, int alpha)
{
    const double opacity = std::clamp(alpha, 0, 255) / 255.0;
    if (std::fabs(window.windowOpacity() - opacity) > 1e-3)
        window.setWindowOpacity(opacity);
}

void SetRoundOutline(QWidget& window, bool round)
{
    // Making the circle costs far more than the rest of a tick: the mask already set
    // for this size is recognised by its bounds instead.
    const QRegion current = window.mask();
    if (!round) {
        if (!current.isEmpty())
            window.clearMask();
        return;
    }
    if (!current.isEmpty() && current.boundingRect() == window.rect())
        return;
    window.setMask(QRegion(window.rect(), QRegion::Ellipse));
}

namespace {

// Changing a window flag re-creates the native window, which hides it: show it again.
void SetWindowFlagIfDifferent(QWidget& window, Qt::WindowType flag, bool on)
{
    if (window.windowFlags().testFlag(flag) == on)
        return;
    const bool wasVisible = window.isVisible();
    window.setWindowFlag(flag, on);
    if (wasVisible)
        window.show();
}

} // namespace

void SetAlwaysOnTop(QWidget& window, bool onTop)
{
    SetWindowFlagIfDifferent(window, Qt::WindowStaysOnTopHint, onTop);
}

void SetStaysOnDesktop(QWidget& window, bool onDesktop)
{
    SetWindowFlagIfDifferent(window, Qt::WindowStaysOnBottomHint, onDesktop);
}

namespace {

// Sees the key on its way from the focused control up to the window.
class EscapeCloser final : public QObject {
public:
    explicit EscapeCloser(QWidget& window)
        : QObject(&window)
        , window_(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            window_.close();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

} // namespace

void CloseOnEscape(QWidget& window)
{
    window.installEventFilter(new EscapeCloser(window));
}

WindowDragger::WindowDragger(QWidget& window)
    : QObject(&window)
    , window_(&window)
{
}

void WindowDragger::watch(QWidget& widget)
{
    widget.installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event)
{
    if (!window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (enabled_ && mouse->button() == Qt::LeftButton) {
            dragging_ = true;
            grabOffset_ = mouse->globalPosition().toPoint() - window_->frameGeometry().topLeft();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragging_ && enabled_ && (mouse->buttons() & Qt::LeftButton))
            window_->move(mouse->globalPosition().toPoint() - grabOffset_);
        break;
    }
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
