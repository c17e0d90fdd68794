#include "only_watcher.h"

#include "file_write_lock.h"
#include "run_directory.h"
#include "tavik_log.h"

#include <QDir>

OnlyWatcher LockTheOnlyWatcher(const RunDirectory& runDirectory)
{
    OnlyWatcher watcher;
    watcher.lock = std::make_unique<FileWriteLock>(runDirectory.file(u"Tavik"));
    if (watcher.lock->lock(kOldWatcherWait)) {
        watcher.state = WatcherLock::Held;
        return watcher;
    }
    if (watcher.lock->failure().isEmpty()) {
        qCInfo(lcTavik) << "another memo watcher runs in" << runDirectory.path();
        return watcher;
    }
    const QString path = QDir::toNativeSeparators(watcher.lock->lockPath());
    qCWarning(lcTavik).noquote() << "the lock file" << path
                                 << "cannot be made:" << watcher.lock->failure();
    watcher.state = WatcherLock::CannotBeMade;
    watcher.failureText = QStringLiteral("无法建立文件 %1（%2），备忘录提醒不能运行。")
                              .arg(path, watcher.lock->failure());
    return watcher;
}
