/*
 * Builds a WAV header and its sine samples in memory, then writes them out whole on request.
 */
#include "tone_wav.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <cmath>
#include <numbers>

QByteArray ToneWav(int milliseconds, int hertz)
{
    constexpr quint32 kRate = 22050;
    // 64 bits, since the product would outgrow 32 after about 195 seconds.
    const auto samples = static_cast<quint32>(static_cast<qint64>(kRate) * milliseconds / 1000);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // 36 is the rest of the header: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // head; one second of sound adds 44100.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << kRate << quint32(kRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        out << static_cast<qint16>(6000 * std::sin(2 * std::numbers::pi * hertz * i / kRate));
    return wav;
}

bool WriteToneWav(const QString& path, int milliseconds, int hertz)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ToneWav(milliseconds, hertz)) >= 0;
}
