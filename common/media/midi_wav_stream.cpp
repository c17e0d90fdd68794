#include "midi_wav_stream.h"

#include "media_log.h"
#include "midi_rendering.h"
#include "midi_song.h"
#include "wav_file.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace media {

namespace {

constexpr int kBlockFrames = 1024;
constexpr qint64 kBytesPerFrame = kMidiChannels * qint64(sizeof(qint16));

// The header of a 16-bit stereo WAV file of that many frames.
QByteArray WavHeader(qint64 frames)
{
    PcmSound empty;
    empty.sampleRate = kMidiSampleRate;
    empty.channels = kMidiChannels;
    QByteArray header = WavBytes(empty);
    const auto dataBytes = quint32(frames * kBytesPerFrame);
    qToLittleEndian<quint32>(quint32(header.size()) - 8 + dataBytes, header.data() + 4);
    qToLittleEndian<quint32>(dataBytes, header.data() + header.size() - 4);
    return header;
}

} // namespace

MidiWavStream::MidiWavStream(const QByteArray& midi, QObject* parent)
    : QIODevice(parent)
{
    // The length is known before a note is rendered: the header can go out at once.
    const qint64 frames
        = IsWholeMidiFile(midi) ? RenderedMidiFrames(MidiSongMilliseconds(midi)) : 0;
    buffered_ = WavHeader(frames);
    wavSize_ = buffered_.size() + frames * kBytesPerFrame;
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    worker_ = std::thread([this, midi] { render(midi); });
}

MidiWavStream::~MidiWavStream()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    roomMade_.notify_all();
    worker_.join();
}

void MidiWavStream::render(QByteArray midi)
{
    QString failure;
    const std::unique_ptr<MidiRenderer> renderer = MidiRenderer::Start(midi, failure);
    midi = QByteArray();
    if (!renderer) {
        fail(failure);
        return;
    }
    QList<qint16> block(kBlockFrames * kMidiChannels);
    while (true) {
        {
            std::unique_lock lock(mutex_);
            roomMade_.wait(
                lock, [this] { return stopping_ || buffered_.size() - readAt_ < kAheadBytes; });
            if (stopping_)
                return;
        }
        const std::optional<int> frames = renderer->render(block.data(), kBlockFrames);
        if (!frames) {
            fail(QStringLiteral("MIDI 合成器无法播放此文件"));
            return;
        }
        append(reinterpret_cast<const char*>(block.constData()), *frames * kBytesPerFrame);
        if (*frames == 0)
            return;
    }
}

void MidiWavStream::append(const char* bytes, qsizetype count)
{
    {
        const std::lock_guard lock(mutex_);
        // What has been read goes once it is half the buffer, so the buffer stays small.
        if (readAt_ > 0 && readAt_ >= buffered_.size() / 2) {
            buffered_.remove(0, readAt_);
            readAt_ = 0;
        }
        buffered_.append(bytes, count);
        if (count == 0)
            finished_ = true;
    }
    announce();
}

// readyRead on the stream's own thread, once for any number of blocks made meanwhile.
void MidiWavStream::announce()
{
    if (announcing_.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            announcing_ = false;
            emit readyRead();
        },
        Qt::QueuedConnection);
}

void MidiWavStream::fail(const QString& reason)
{
    qCWarning(lcMedia, "MIDI song not rendered: %ls", qUtf16Printable(reason));
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        buffered_.clear();
        readAt_ = 0;
    }
    QMetaObject::invokeMethod(
        this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
}

qint64 MidiWavStream::readData(char* data, qint64 maxSize)
{
    qsizetype count = 0;
    {
        const std::lock_guard lock(mutex_);
        count = qsizetype(std::min<qint64>(maxSize, buffered_.size() - readAt_));
        std::memcpy(data, buffered_.constData() + readAt_, size_t(count));
        readAt_ += count;
    }
    if (count > 0)
        roomMade_.notify_one();
    return count;
}

qint64 MidiWavStream::bytesAvailable() const
{
    const std::lock_guard lock(mutex_);
    return buffered_.size() - readAt_ + QIODevice::bytesAvailable();
}

bool MidiWavStream::atEnd() const
{
    const std::lock_guard lock(mutex_);
    return finished_ && readAt_ == buffered_.size();
}

qint64 MidiWavStream::size() const
{
    return wavSize_;
}

} // namespace media
