#include "midi_song.h"

#include <QtEndian>

#include <algorithm>
#include <map>
#include <optional>

namespace media {

namespace {

quint32 U32At(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 U16At(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

constexpr quint32 kDefaultTempo = 500000; // µs a quarter note: 120 beats a minute
constexpr quint8 kMetaEvent = 0xff;
constexpr quint8 kTempoMeta = 0x51;
constexpr quint8 kSysEx = 0xf0;
constexpr quint8 kSysExContinued = 0xf7;
constexpr quint8 kNoteOff = 0x80;
constexpr quint8 kNoteOn = 0x90;

// The events of one track chunk, read one after the other.
class TrackReader {
public:
    TrackReader(const QByteArray& midi, qsizetype begin, qsizetype end)
        : midi_(midi)
        , at_(begin)
        , end_(end)
    {
    }

    // A variable-length number: seven bits a byte, the high bit on every byte but the
    // last; four bytes at most.
    std::optional<quint32> number()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i) {
            if (at_ >= end_)
                return std::nullopt;
            const auto byte = quint8(midi_[at_++]);
            value = (value << 7) | (byte & 0x7f);
            if ((byte & 0x80) == 0)
                return value;
        }
        return std::nullopt;
    }

    std::optional<quint8> byte()
    {
        if (at_ >= end_)
            return std::nullopt;
        return quint8(midi_[at_++]);
    }

    bool skip(quint32 count)
    {
        if (qsizetype(count) > end_ - at_)
            return false;
        at_ += qsizetype(count);
        return true;
    }

private:
    const QByteArray& midi_;
    qsizetype at_;
    qsizetype end_;
};

struct TrackTimes {
    qint64 lastSoundTick = 0;
    std::map<qint64, quint32> tempos; // tick → µs a quarter note
};

// Walks one track to its end or to the first event that breaks off.
void ReadTrack(TrackReader& track, TrackTimes& times)
{
    qint64 tick = 0;
    quint8 status = 0; // running status: a channel event may leave out its status byte
    while (true) {
        const std::optional<quint32> delta = track.number();
        std::optional<quint8> first = track.byte();
        if (!delta || !first)
            return;
        tick += *delta;
        if (*first == kMetaEvent) {
            const std::optional<quint8> type = track.byte();
            const std::optional<quint32> length = track.number();
            if (!type || !length)
                return;
            if (*type == kTempoMeta && *length == 3) {
                const std::optional<quint8> a = track.byte(), b = track.byte(), c = track.byte();
                if (!a || !b || !c)
                    return;
                times.tempos[tick] = (quint32(*a) << 16) | (quint32(*b) << 8) | *c;
            } else if (!track.skip(*length)) {
                return;
            }
            continue;
        }
        if (*first == kSysEx || *first == kSysExContinued) {
            const std::optional<quint32> length = track.number();
            if (!length || !track.skip(*length))
                return;
            continue;
        }
        quint32 dataBytes = 0;
        if (*first & 0x80) {
            status = *first;
            dataBytes = 0;
        } else if (status != 0) {
            dataBytes = 1; // the first data byte was read in place of the status
        } else {
            return;
        }
        const quint8 kind = status & 0xf0;
        const quint32 length = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
        if (!track.skip(length - dataBytes))
            return;
        // A note starts or ends a sound; a controller or program change after the last
        // note makes none.
        if (kind == kNoteOff || kind == kNoteOn)
            times.lastSoundTick = std::max(times.lastSoundTick, tick);
    }
}

} // namespace

bool LooksLikeMidi(const QByteArray& head)
{
    return head.startsWith("MThd");
}

bool IsWholeMidiFile(const QByteArray& midi)
{
    if (midi.size() < 14 || !LooksLikeMidi(midi))
        return false;
    const quint32 headerLength = U32At(midi, 4);
    if (headerLength < 6 || headerLength > quint32(midi.size() - 8))
        return false;
    const quint16 tracks = U16At(midi, 10);
    if (tracks == 0)
        return false;
    qsizetype at = 8 + qsizetype(headerLength);
    int found = 0;
    while (found < tracks && at + 8 <= midi.size()) {
        const quint32 length = U32At(midi, at + 4);
        if (length > quint32(midi.size() - at - 8))
            return false;
        if (midi.mid(at, 4) == "MTrk")
            ++found;
        at += 8 + qsizetype(length);
    }
    return found == tracks;
}

qint64 MidiSongMilliseconds(const QByteArray& midi)
{
    const quint32 headerLength = U32At(midi, 4);
    const quint16 tracks = U16At(midi, 10);
    const quint16 division = U16At(midi, 12);

    TrackTimes times;
    qsizetype at = 8 + qsizetype(headerLength);
    for (int found = 0; found < tracks && at + 8 <= midi.size();) {
        const qsizetype end = at + 8 + qsizetype(U32At(midi, at + 4));
        if (midi.mid(at, 4) == "MTrk") {
            TrackReader track(midi, at + 8, end);
            ReadTrack(track, times);
            ++found;
        }
        at = end;
    }

    // Time code division: frames a second (the high byte, negative) times ticks a frame.
    if (division & 0x8000) {
        const int framesPerSecond = -qint8(division >> 8);
        const int ticksPerFrame = division & 0xff;
        const qint64 ticksPerSecond = qint64(framesPerSecond) * ticksPerFrame;
        return ticksPerSecond > 0 ? times.lastSoundTick * 1000 / ticksPerSecond : 0;
    }
    const qint64 ticksPerQuarter = division;
    if (ticksPerQuarter == 0)
        return 0;
    // The song's time, tempo span by tempo span, in µs × ticks a quarter until the end.
    qint64 scaledMicroseconds = 0;
    qint64 tick = 0;
    quint32 tempo = kDefaultTempo;
    for (const auto& [changeTick, newTempo] : times.tempos) {
        if (changeTick >= times.lastSoundTick)
            break;
        scaledMicroseconds += (changeTick - tick) * tempo;
        tick = changeTick;
        tempo = newTempo;
    }
    scaledMicroseconds += (times.lastSoundTick - tick) * tempo;
    return scaledMicroseconds / ticksPerQuarter / 1000;
}

} // namespace media
