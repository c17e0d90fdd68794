#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace media {

// A MIDI song as a WAV file that is made while it is read: a worker thread renders a
// little ahead of the reader (kAheadBytes at most), so the first sound is there at
// once and memory stays small whatever the song's length. The WAV header names the
// whole length in advance, so the player that reads it ends where the song ends.
// Sequential: it cannot be sought; a player that plays it again opens a new one.
class MidiWavStream : public QIODevice {
    Q_OBJECT
public:
    // About two seconds of sound.
    static constexpr qsizetype kAheadBytes = 256 * 1024;

    // Open for reading at once; the synthesiser starts in the worker. A file that
    // IsWholeMidiFile refuses is said through failed() like any other failure.
    explicit MidiWavStream(const QByteArray& midi, QObject* parent = nullptr);
    ~MidiWavStream() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;
    // The whole WAV file's size, header included.
    qint64 size() const override;

signals:
    // The song cannot be rendered: why, in the words the player shows. Nothing more
    // comes after it.
    void failed(const QString& reason);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void render(QByteArray midi);
    void append(const char* bytes, qsizetype count);
    void announce();
    void fail(const QString& reason);

    mutable std::mutex mutex_;
    std::condition_variable roomMade_;
    QByteArray buffered_; // rendered and not yet read, from readAt_
    qsizetype readAt_ = 0;
    qint64 wavSize_;
    bool finished_ = false;
    bool stopping_ = false;
    std::atomic<bool> announcing_ = false;
    std::thread worker_;
};

} // namespace media
