#include "wav_file.h"

#include "little_endian.h"

#include <QtEndian>

namespace {

quint16 U16At(const QByteArray& in, qsizetype at)
{
    return qFromLittleEndian<quint16>(in.constData() + at);
}

quint32 U32At(const QByteArray& in, qsizetype at)
{
    return qFromLittleEndian<quint32>(in.constData() + at);
}

constexpr quint16 kPcmFormat = 1;
constexpr quint16 kBitsPerSample = 16;

} // namespace

QByteArray WavBytes(const PcmSound& sound)
{
    const auto channels = quint16(sound.channels);
    const auto rate = quint32(sound.sampleRate);
    const quint16 blockAlign = quint16(channels * kBitsPerSample / 8);
    const auto dataBytes = quint32(sound.samples.size() * 2);

    QByteArray out;
    out.reserve(qsizetype(44 + dataBytes));
    out.append("RIFF", 4);
    AppendU32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    AppendU32(out, 16);
    AppendU16(out, kPcmFormat);
    AppendU16(out, channels);
    AppendU32(out, rate);
    AppendU32(out, rate * blockAlign);
    AppendU16(out, blockAlign);
    AppendU16(out, kBitsPerSample);
    out.append("data", 4);
    AppendU32(out, dataBytes);
    for (const qint16 sample : sound.samples)
        AppendU16(out, quint16(sample));
    return out;
}

std::optional<PcmSound> ReadWav(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;

    PcmSound sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = U32At(file, at + 4);
        const qsizetype body = at + 8;
        if (size > file.size() - body)
            return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || U16At(file, body) != kPcmFormat
                || U16At(file, body + 14) != kBitsPerSample)
                return std::nullopt;
            sound.channels = U16At(file, body + 2);
            sound.sampleRate = int(U32At(file, body + 4));
            if (sound.channels < 1 || sound.sampleRate < 1)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            sound.samples.resize(size / 2);
            for (qsizetype i = 0; i < sound.samples.size(); ++i)
                sound.samples[i] = qint16(U16At(file, body + 2 * i));
            return sound;
        }
        at = body + size + (size & 1); // chunks are padded to even lengths
    }
    return std::nullopt;
}
