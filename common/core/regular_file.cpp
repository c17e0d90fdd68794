#include "regular_file.h"

#include "core_log.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

RegularFileCheck Refused(RegularFileCheck::Refusal refusal, QString cause)
{
    return {refusal, std::move(cause)};
}

#ifdef Q_OS_UNIX

QString KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a file");
}

// The descriptor of the regular file, opened for reading and blocking again; -1 with
// the refusal otherwise.
int OpenDescriptor(const QString& path, RegularFileCheck& check)
{
    // O_NONBLOCK: the open of a FIFO without a writer returns at once instead of waiting.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        check = Refused(error == ENOENT || error == ENOTDIR ? RegularFileCheck::Refusal::Missing
                                                            : RegularFileCheck::Refusal::Unreadable,
                        QString::fromLocal8Bit(std::strerror(error)));
        return -1;
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        check = Refused(RegularFileCheck::Refusal::NotRegular,
                        QStringLiteral("%1, not a regular file").arg(KindOf(info.st_mode)));
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never wait anyway; cleared so that nothing downstream
    // mistakes the file for a non-blocking stream.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    check = {};
    return fd;
}

#endif

RegularFileCheck OpenOnlyRegularFile(const QString& path, QFile& file)
{
#ifdef Q_OS_UNIX
    RegularFileCheck check;
    const int fd = OpenDescriptor(path, check);
    if (fd < 0)
        return check;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refused(RegularFileCheck::Refusal::Unreadable, file.errorString());
    }
    return check;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return Refused(RegularFileCheck::Refusal::Missing, QStringLiteral("no such file"));
    if (!info.isFile())
        return Refused(RegularFileCheck::Refusal::NotRegular, QStringLiteral("not a regular file"));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(RegularFileCheck::Refusal::Unreadable, file.errorString());
    return {};
#endif
}

} // namespace

RegularFileCheck OpenRegularFile(const QString& path, QFile& file)
{
    RegularFileCheck check = OpenOnlyRegularFile(path, file);
    // Said here, once for every caller: most of them then go on as without the file.
    if (check.refusal == RegularFileCheck::Refusal::NotRegular)
        qCWarning(lcCore, "%ls is not opened: %ls", qUtf16Printable(path),
                  qUtf16Printable(check.cause));
    return check;
}

RegularFileCheck CheckRegularFile(const QString& path)
{
    QFile file;
    return OpenRegularFile(path, file);
}
