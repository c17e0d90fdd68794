#include "midi_file.h"

namespace {

// 480 ticks a quarter note at the default 120 beats a minute: a tick is 500/480 ms.
constexpr int kTicksPerQuarter = 480;
constexpr int kMillisecondsPerQuarter = 500;

void AppendBigEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
}

// A delta time as the file's variable-length number: seven bits a byte, high bit set
// on every byte but the last.
void AppendDelta(QByteArray& out, quint32 ticks)
{
    QByteArray reversed;
    reversed.append(char(ticks & 0x7f));
    while ((ticks >>= 7) != 0)
        reversed.append(char(0x80 | (ticks & 0x7f)));
    for (qsizetype i = reversed.size() - 1; i >= 0; --i)
        out.append(reversed[i]);
}

void AppendEvent(QByteArray& out, quint32 delta, std::initializer_list<int> bytes)
{
    AppendDelta(out, delta);
    for (const int byte : bytes)
        out.append(char(byte));
}

void AppendHeader(QByteArray& file, int format, int tracks)
{
    file.append("MThd");
    AppendBigEndian(file, 6, 4);
    AppendBigEndian(file, quint32(format), 2);
    AppendBigEndian(file, quint32(tracks), 2);
    AppendBigEndian(file, kTicksPerQuarter, 2);
}

void AppendTrack(QByteArray& file, const QByteArray& track)
{
    file.append("MTrk");
    AppendBigEndian(file, quint32(track.size()), 4);
    file.append(track);
}

} // namespace

QByteArray MelodyMidi(const QList<int>& notes, int noteMilliseconds)
{
    const auto noteTicks = quint32(noteMilliseconds * kTicksPerQuarter / kMillisecondsPerQuarter);
    QByteArray track;
    AppendEvent(track, 0, {0xff, 0x51, 0x03, 0x07, 0xa1, 0x20}); // tempo: 500000 µs a quarter
    AppendEvent(track, 0, {0xc0, 0x00}); // channel 1: acoustic grand piano
    for (const int note : notes) {
        AppendEvent(track, 0, {0x90, note, 100});
        AppendEvent(track, noteTicks, {0x80, note, 0});
    }
    AppendEvent(track, 0, {0xff, 0x2f, 0x00}); // end of track

    QByteArray file;
    AppendHeader(file, 0, 1);
    AppendTrack(file, track);
    return file;
}

QByteArray SongMidi(int tracks, int seconds)
{
    constexpr quint32 kEighth = kTicksPerQuarter / 2;
    const int eighths = seconds * 1000 / (kMillisecondsPerQuarter / 2);
    QByteArray file;
    AppendHeader(file, 1, tracks);
    for (int t = 0; t < tracks; ++t) {
        const int channel = t % 16;
        const bool drums = channel == 9;
        QByteArray track;
        if (t == 0)
            AppendEvent(track, 0, {0xff, 0x51, 0x03, 0x07, 0xa1, 0x20}); // 120 a minute
        AppendEvent(track, 0, {0xc0 | channel, drums ? 0 : (t * 11) % 96}); // its own instrument
        for (int i = 0; i < eighths; ++i) {
            const int note = drums ? 35 + (i % 12) : 48 + (t * 5 + i * 7) % 24;
            AppendEvent(track, 0, {0x90 | channel, note, 70 + (i % 4) * 10});
            AppendEvent(track, kEighth, {0x80 | channel, note, 0});
        }
        AppendEvent(track, 0, {0xff, 0x2f, 0x00});
        AppendTrack(file, track);
    }
    return file;
}
