#include "midi_file_reading.h"

#include "media_log.h"
#include "midi_song.h"
#include "player_status.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace media {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Up to `count` bytes from where the descriptor stands; fewer only at the file's end.
bool ReadUpTo(int fd, QByteArray& into, qint64 count)
{
    const qsizetype start = into.size();
    into.resize(start + qsizetype(count));
    qsizetype done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, into.data() + start + done, size_t(count - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            into.resize(start + done);
            return false;
        }
        if (got == 0)
            break;
        done += got;
    }
    into.resize(start + done);
    return true;
}

} // namespace

MidiFileContent ReadMidiFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status { };
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        qCWarning(lcMedia, "cannot open \"%ls\": %s", qUtf16Printable(path), strerror(errno));
        return {false, {}, FailureReason(QMediaPlayer::ResourceError)};
    }
    if (!S_ISREG(status.st_mode)) {
        qCWarning(lcMedia, "\"%ls\" is no regular file: not opened", qUtf16Printable(path));
        return {false, {}, QStringLiteral("找不到文件")};
    }
    QByteArray bytes;
    if (!ReadUpTo(file.get(), bytes, 4) || !LooksLikeMidi(bytes))
        return {};
    if (status.st_size > kLargestMidiBytes) {
        qCWarning(lcMedia, "\"%ls\" is too large for a MIDI file (%lld bytes)",
                  qUtf16Printable(path), qint64(status.st_size));
        return {true, {}, QStringLiteral("MIDI 文件太大")};
    }
    if (!ReadUpTo(file.get(), bytes, qint64(status.st_size) - bytes.size())) {
        qCWarning(lcMedia, "cannot read \"%ls\": %s", qUtf16Printable(path), strerror(errno));
        return {true, {}, FailureReason(QMediaPlayer::ResourceError)};
    }
    return {true, std::move(bytes), {}};
}

} // namespace media
