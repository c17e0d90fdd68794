#pragma once

#include "file_write_lock.h"

#include <QString>

#include <chrono>
#include <memory>

class RunDirectory;

// One watcher per run directory: two would show every memo twice and race on its
// deletion. It holds the lock "Tavik.lock", which dies with its process however it ends.
//
// A new watcher waits a while for the old one's lock: the clock starts a new one whenever
// its memo option is switched on, also within a tick of switching it off, and the old one
// may then have read "假" and be on its way out (it leaves at its next tick, 500 ms).
inline constexpr std::chrono::milliseconds kOldWatcherWait{3000};

enum class WatcherLock {
    Held,
    // Another watcher runs on: this one has nothing to do.
    AnotherRuns,
    // The lock file cannot be made, so no watcher can run: said in the log and a box.
    CannotBeMade,
};

struct OnlyWatcher {
    std::unique_ptr<FileWriteLock> lock;
    WatcherLock state = WatcherLock::AnotherRuns;
    // For CannotBeMade: the text of the box, naming the file and the system's reason.
    QString failureText;
};

OnlyWatcher LockTheOnlyWatcher(const RunDirectory& runDirectory);
