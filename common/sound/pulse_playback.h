#pragma once

#include "wav_file.h"

#include <QString>

// Plays the sound to its end through the desktop's sound server (PulseAudio, or
// PipeWire's PulseAudio service) and returns then. Never starts a server of its own.
// Empty when it played; otherwise why it could not, such as no server to reach.
QString PlayThroughSoundServer(const PcmSound& sound);
