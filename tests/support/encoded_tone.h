#pragma once

#include <QString>

// The compressed kinds of ringtone a test makes from a generated tone with GStreamer's
// own encoders (gst-launch-1.0), so that no test needs downloaded media.
enum class ToneEncoding {
    Mp3, // lamemp3enc
    Wma, // avenc_wmav2 in an ASF file
};

// Encodes the WAV at wavPath into outPath; on failure, the reason (the encoder's own
// words included) is in *error.
bool EncodeTone(const QString& wavPath, ToneEncoding encoding, const QString& outPath,
                QString* error);
