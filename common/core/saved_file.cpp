#include "saved_file.h"

#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
QString SystemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// Why the opened temporary file does not hold exactly the bytes; empty when it does.
// Synced first, so that space the file system grants only when it writes the blocks out
// is counted too.
QString DifferenceOnDisk(int descriptor, const QByteArray& bytes)
{
    if (::fdatasync(descriptor) != 0)
        return SystemError("sync");
    struct stat info { };
    if (::fstat(descriptor, &info) != 0)
        return SystemError("stat");
    if (info.st_size != bytes.size())
        return QStringLiteral("%1 of %2 bytes reached the disk")
            .arg(info.st_size)
            .arg(bytes.size());
    constexpr qsizetype kChunk = 64 * 1024;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (qsizetype offset = 0; offset < bytes.size();) {
        const qsizetype want = std::min(kChunk, bytes.size() - offset);
        const ssize_t got = ::pread(descriptor, chunk.data(), static_cast<size_t>(want), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? SystemError("read back") : QStringLiteral("the file ended early");
        if (std::memcmp(chunk.constData(), bytes.constData() + offset, static_cast<size_t>(got))
            != 0)
            return QStringLiteral("the bytes read back differ from those written");
        offset += got;
    }
    return {};
}
#endif

} // namespace

bool SaveFileBytes(const QString& path, const QByteArray& bytes, QString* failure)
{
    const auto fail = [failure](const QString& cause) {
        if (failure != nullptr)
            *failure = cause;
        return false;
    };
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    // Each step is checked here, before commit(): the file is moved into place only by a
    // commit that follows them all. Leaving without commit() removes the temporary file.
    if (out.write(bytes) != bytes.size() || !out.flush())
        return fail(out.errorString());
#ifdef Q_OS_UNIX
    if (const QString difference = DifferenceOnDisk(out.handle(), bytes); !difference.isEmpty())
        return fail(difference);
#endif
    if (!out.commit())
        return fail(out.errorString());
    return true;
}
