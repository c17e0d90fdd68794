#include "sound_file.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest shipped sound, the lunar calendar's music, is under 10 MB.
constexpr qint64 kLargestSoundBytes = 64 * 1024 * 1024;

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

std::optional<PcmSound> ReadSoundFile(const QString& path, QString* error)
{
    // Non-blocking, so that a FIFO put in a sound's place cannot hold the player.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = SystemError();
        return std::nullopt;
    }
    QByteArray bytes;
    struct stat status { };
    if (::fstat(fd, &status) != 0) {
        *error = SystemError();
    } else if (!S_ISREG(status.st_mode)) {
        *error = QStringLiteral("not a regular file");
    } else if (status.st_size > kLargestSoundBytes) {
        *error = QStringLiteral("too large for a sound");
    } else {
        bytes.resize(static_cast<qsizetype>(status.st_size));
        qsizetype read = 0;
        while (read < bytes.size()) {
            const ssize_t now
                = ::read(fd, bytes.data() + read, static_cast<size_t>(bytes.size() - read));
            if (now < 0 && errno == EINTR)
                continue;
            if (now <= 0)
                break;
            read += now;
        }
        if (read != bytes.size())
            *error = QStringLiteral("cannot read it whole");
    }
    ::close(fd);
    if (!error->isEmpty())
        return std::nullopt;
    std::optional<PcmSound> sound = ReadWav(bytes);
    if (!sound)
        *error = QStringLiteral("not a 16-bit PCM WAV file");
    return sound;
}
