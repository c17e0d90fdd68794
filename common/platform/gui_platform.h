#pragma once

// Run before the QApplication is made. Every program places its own windows, which a
// Wayland session does not allow, so on Linux the X11 platform is used (XWayland on a
// Wayland desktop) unless the user chose one. Returns false, after printing one line,
// when there is no display to show a window on. Repaints go over the X connection
// rather than through shared memory (see the .cpp), unless the user chose otherwise.
bool PrepareGuiPlatform();
