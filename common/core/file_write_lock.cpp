#include "file_write_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

// A write takes milliseconds: another writer is tried again this often.
constexpr unsigned long kRetryMs = 1;
// A program that writes again right after its own write steps back this long first, so
// that another program waiting for the lock gets its turn: locks are not queued, and a
// waiter that looks only now and then would otherwise lose every time.
constexpr qint64 kTurnMs = 3;

// When this program last let go of a lock, on the monotonic clock (ms); -1 never.
qint64& LastRelease()
{
    static qint64 last = -1;
    return last;
}

void LeaveATurnToOthers()
{
    if (LastRelease() < 0)
        return;
    const qint64 since = QDeadlineTimer::current().deadline() - LastRelease();
    if (since >= 0 && since < kTurnMs)
        QThread::msleep(static_cast<unsigned long>(kTurnMs - since));
}

} // namespace

struct FileWriteLock::Fallback {
    explicit Fallback(const QString& path)
        : file(path)
    {
    }
    QLockFile file;
};

FileWriteLock::FileWriteLock(const QString& file)
    : lockPath_(file + QStringLiteral(".lock"))
{
}

#ifdef Q_OS_UNIX

bool FileWriteLock::lock(std::chrono::milliseconds wait)
{
    failure_.clear();
    LeaveATurnToOthers();
    const QByteArray path = QFile::encodeName(lockPath_);
    const QDeadlineTimer deadline(wait);
    for (;;) {
        // Without waiting: a FIFO in the lock's place must not hold the writer up.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
        if (fd < 0) {
            failure_ = qt_error_string(errno);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us may have removed the file after we opened it: our
            // lock is then on a file nobody else will find. Only the file at the path
            // counts.
            struct stat held { };
            struct stat named { };
            if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0
                && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                descriptor_ = fd;
                return true;
            }
        }
        ::close(fd);
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMs);
    }
}

FileWriteLock::~FileWriteLock()
{
    if (descriptor_ >= 0) {
        // Removed while still held, so the next writer makes a fresh one.
        ::unlink(QFile::encodeName(lockPath_).constData());
        ::close(descriptor_);
        LastRelease() = QDeadlineTimer::current().deadline();
    }
    delete fallback_;
}

#else

bool FileWriteLock::lock(std::chrono::milliseconds wait)
{
    failure_.clear();
    fallback_ = new Fallback(lockPath_);
    fallback_->file.setStaleLockTime(std::chrono::seconds(2));
    const QDeadlineTimer deadline(wait);
    while (!fallback_->file.tryLock(0)) {
        if (fallback_->file.error() != QLockFile::LockFailedError) {
            failure_ = QStringLiteral("the lock file cannot be made");
            return false;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMs);
    }
    return true;
}

FileWriteLock::~FileWriteLock()
{
    delete fallback_;
}

#endif
