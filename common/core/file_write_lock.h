#pragma once

#include <QString>

#include <chrono>

// Excludes the other programs' writers of one file for a read-modify-write. On POSIX it
// is an flock() on "<file>.lock", which the system lets go when its process ends in any
// way, so a writer killed at any moment can never wedge the others; the lock file is
// removed again by the writer that holds it. Elsewhere it is a QLockFile.
class FileWriteLock {
public:
    explicit FileWriteLock(const QString& file);
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    // Waits at most that long for another writer; false when it did not get the lock.
    bool lock(std::chrono::milliseconds wait);
    // Why the last lock() failed when the lock file could not be made (the system's
    // reason: no folder, no right to write there); empty when another writer held it.
    QString failure() const { return failure_; }
    QString lockPath() const { return lockPath_; }

private:
    QString lockPath_;
    QString failure_;
    int descriptor_ = -1;
    struct Fallback;
    Fallback* fallback_ = nullptr;
};
