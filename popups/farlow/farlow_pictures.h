#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace farlow {

// The warning's own pictures and sound, made in code so that the program needs no
// data files beside it.

inline constexpr int kWarningFrameMilliseconds = 120; // as the shared animation is drawn

// The frames of the animated warning picture, 114 × 110, shown in turn.
QList<QImage> DrawWarningFrames();

// A short two-tone warning, a whole mono 16-bit PCM WAV file under one second long.
QByteArray MakeWarningSoundWav();

} // namespace farlow
