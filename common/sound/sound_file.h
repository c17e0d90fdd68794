#pragma once

#include "wav_file.h"

#include <QString>

#include <optional>

// The sound of one of the suite's WAV files, read whole. Only a regular file is opened,
// and without waiting on it; nothing, with the reason in *error, for a missing,
// unreadable, oversized or special file, or one that is no 16-bit PCM WAV.
std::optional<PcmSound> ReadSoundFile(const QString& path, QString* error);
