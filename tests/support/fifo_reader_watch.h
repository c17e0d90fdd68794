#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A FIFO that notices whoever opens it to read. Opening a FIFO to read blocks until a
// writer comes; the watch is that writer: it tries every few milliseconds, without
// blocking, to open the FIFO to write, which succeeds only while a reader waits, then
// closes it at once, so the reader reads an empty file and goes on. A test thus never
// hangs on a fault, and still sees it.
class FifoReaderWatch {
public:
    // Makes the FIFO (it must not exist) and starts watching.
    explicit FifoReaderWatch(const QString& path);
    // Stops watching; the FIFO stays.
    ~FifoReaderWatch();
    FifoReaderWatch(const FifoReaderWatch&) = delete;
    FifoReaderWatch& operator=(const FifoReaderWatch&) = delete;

    bool made() const { return made_; }
    // True once anybody opened the FIFO to read.
    bool readerSeen() const { return readerSeen_; }

private:
    void watch();

    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerSeen_{false};
    std::thread watcher_;
};
