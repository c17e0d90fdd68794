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

    QByteArray file("MThd");
    AppendBigEndian(file, 6, 4);
    AppendBigEndian(file, 0, 2); // format 0
    AppendBigEndian(file, 1, 2); // one track
    AppendBigEndian(file, kTicksPerQuarter, 2);
    file.append("MTrk");
    AppendBigEndian(file, quint32(track.size()), 4);
    file.append(track);
    return file;
}
