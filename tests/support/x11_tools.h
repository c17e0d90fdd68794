#pragma once

#include <QRect>
#include <QString>

// Looking at and driving other programs' windows on the test's X display (xdotool).

// The id of a mapped window of that process with exactly that title, or "".
QString FindWindow(qint64 pid, const QString& title);
// Whether the process shows any window now, whatever its title.
bool HasVisibleWindow(qint64 pid);
// Waits (events running) until such a window shows; "" if none did in time.
QString WaitForWindow(qint64 pid, const QString& title, int timeoutMs = 15000);
// Its place and size on the screen; an empty rectangle if it has gone.
QRect WindowGeometry(const QString& windowId);
void MoveWindow(const QString& windowId, int x, int y);
// The opacity the window asks the compositor for (_NET_WM_WINDOW_OPACITY), 0 … 1;
// 1 when it asks for none.
double WindowOpacity(const QString& windowId);
void ClickAt(int x, int y, int button);
// xdotool key names, e.g. "Down", "Return", "x".
void PressKeys(const QStringList& keys);
// The keys sent to that window alone, whichever window has the focus.
void PressKeysIn(const QString& windowId, const QStringList& keys);
// Asks the window to close as a window manager does when its close button is clicked
// (WM_DELETE_WINDOW): the display here has no window manager to do it. False when the
// request could not be sent.
bool AskWindowToClose(const QString& windowId);

// The clock's exit command from the digital clock strip's menu: a right click on the strip
// at its place (380,0, 200 × 80), then "退出 (&X)" by its access key.
void ChooseExitFromTheStripMenu();
