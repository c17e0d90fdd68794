#pragma once

#include <QString>

// The memo watcher as the clock starts it: a process of its own, not a child of the test.

// The PID of the process running exactly that program file (no arguments), or 0.
qint64 WatcherPid(const QString& programPath);
// True while the process lives and is not a zombie.
bool IsProcessRunning(qint64 pid);

// Kills the process, if still running, when this object goes.
class WatcherGuard {
public:
    explicit WatcherGuard(qint64 pid)
        : pid_(pid)
    {
    }
    ~WatcherGuard();
    WatcherGuard(const WatcherGuard&) = delete;
    WatcherGuard& operator=(const WatcherGuard&) = delete;

private:
    qint64 pid_;
};
