#include "read_only_folder.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Sets or clears the immutable flag; false when the file system or the process may not.
bool SetImmutable(const QString& path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(QString path)
    : path_(std::move(path))
    , permissions_(QFile::permissions(path_))
{
    QFile::setPermissions(path_,
                          permissions_
                              & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser
                                  | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    if (::geteuid() == 0)
        immutable_ = SetImmutable(path_, true);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (immutable_)
        SetImmutable(path_, false);
    QFile::setPermissions(path_, permissions_);
}

bool ReadOnlyFolder::holds() const
{
    return ::access(QFile::encodeName(path_).constData(), W_OK) != 0;
}
