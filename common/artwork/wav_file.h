#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>

// Uncompressed 16-bit PCM sound, the one kind of WAV file the suite ships and plays.
struct PcmSound {
    int sampleRate = 22050;
    int channels = 1;
    QList<qint16> samples; // interleaved: left, right, left, right … for two channels

    qsizetype frameCount() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return sampleRate > 0 ? double(frameCount()) / sampleRate : 0.0; }
};

// The whole file: a RIFF "WAVE" with one "fmt " chunk (PCM, 16 bits) and one "data" chunk.
QByteArray WavBytes(const PcmSound& sound);

// The sound of a 16-bit PCM WAV file; nothing for any other file, a truncated one
// included. Chunks other than "fmt " and "data" are skipped.
std::optional<PcmSound> ReadWav(const QByteArray& file);
