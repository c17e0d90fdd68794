#pragma once

#include <QImage>
#include <QList>

// The pictures of the programs' windows, drawn by our own code. Every function is
// pure: the same picture on every call. Those with text (the about banner) need a
// QGuiApplication for its fonts; the others need none.

// The digital clock's widen/narrow button: 10 x 30, a green strip with a white
// triangle pointing left (shown while the window is wide) or right.
QImage ArrowPicture(bool pointsLeft);

// The shutdown warning's animated picture, 128 x 128 frames with a transparent
// background, shown one after another every kWarningAnimationFrameMs, looping.
QList<QImage> WarningAnimationFrames();
inline constexpr int kWarningAnimationFrameMs = 120;

// The decoration on the left of the timed-shutdown window: 112 x 150, a night sky
// over a screen with the power sign.
QImage ShutdownWindowPicture();

// The about window's banner, 336 x 72, with the program's name "多功能Zorvane"; the
// bottom right is kept quiet for the version label laid over it.
QImage AboutBanner();

// The alarm ringer's 14 x 14 close button in its three states.
enum CloseButtonState {
    CloseButtonNormal = 0,
    CloseButtonHovered = 1,
    CloseButtonPressed = 2
};
QImage CloseButtonPicture(int state);

// The memo reminder's background, 443 x 335: a pinned note card on the left, where the
// window lays the memo's date, time and text, and quiet space on the right for the
// animated bell and the "我知道了" button.
QImage MemoReminderBackground();

// The memo reminder's swinging bell, eight 60 x 53 frames with a transparent
// background, shown one after another every kMemoBellFrameMs, looping.
QList<QImage> MemoBellAnimationFrames();
inline constexpr int kMemoBellFrameMs = 100;

// The clock as an icon, square, `size` pixels a side.
QImage ClockIconPicture(int size);

// The programs' icon in the sizes a desktop asks for (16, 24, 32, 48, 64, 128, 256),
// ready for QIcon::addPixmap.
QList<QImage> ProgramIconImages();

// The pictures of the tray icon file "\time.ico": 16, 32 and 48 pixels.
QList<QImage> TrayIconImages();
