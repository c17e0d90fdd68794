#include "fifo_reader_watch.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FifoReaderWatch::FifoReaderWatch(const QString& path)
    : path_(QFile::encodeName(path))
{
    made_ = ::mkfifo(path_.constData(), 0600) == 0;
    if (made_)
        watcher_ = std::thread([this] { watch(); });
}

FifoReaderWatch::~FifoReaderWatch()
{
    stop_ = true;
    if (watcher_.joinable())
        watcher_.join();
}

void FifoReaderWatch::watch()
{
    while (!stop_) {
        const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            readerSeen_ = true;
            ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
