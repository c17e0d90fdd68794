#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QDialog;
class QWidget;

// What the windows of every program rely on beyond plain Qt widgets.

// Waits that long while events, timers included, go on running.
void Delay(int milliseconds);
// Lets pending window events run.
void ProcessEvents();

// Shows the window modally; returns when it has closed. Timers of other windows go on.
int LoadWindow(QDialog& window);

// Shows the window and returns when it has finished, like LoadWindow, but leaves the
// program's other windows (its tray icon above all) open to the user meanwhile.
int HoldWindowOpen(QDialog& window);

// Runs a program whose life is its startup window: shows the window and dispatches
// events until it is closed, which destroys it; returns the exit code for main.
int RunStartupWindow(QWidget* window);

// Alpha 0..255, 255 opaque. Changes the window only when the value differs.
void SetWindowTransparency(QWidget& window, int alpha);
// The round outline (the circle filling the window) or the plain rectangle;
// the mask is touched only when the outline changes.
void SetRoundOutline(QWidget& window, bool round);
// Changes the flag only when it differs (changing it re-creates the native window).
void SetAlwaysOnTop(QWidget& window, bool onTop);

// Keeps the window below all others, on the desktop, or frees it; changes it only when
// it differs.
void SetStaysOnDesktop(QWidget& window, bool onDesktop);

// Esc pressed anywhere in the window closes it.
void CloseOnEscape(QWidget& window);

// Lets the user drag a window by any point of the widgets it watches.
class WindowDragger : public QObject {
    Q_OBJECT
public:
    explicit WindowDragger(QWidget& window);
    void watch(QWidget& widget);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    bool enabled_ = true;
    bool dragging_ = false;
    QPoint grabOffset_;
};
