#pragma once

#include "record_file.h"
#include "run_directory.h"

#include <QTemporaryDir>

// A fresh run directory for one test: both record files and their passwords as the build
// makes them (by the build's own tool), nothing else.
class TempRunDirectory {
public:
    TempRunDirectory();

    const RunDirectory& runDirectory() const { return runDirectory_; }
    QString file(QStringView relative) const { return runDirectory_.file(relative); }

    // Opens the settings file of this directory (a second handle, like another program).
    bool openSettings(RecordFile& file) const;
    // The clock's options for a start with its strip and its memo watcher, or without:
    // the hourly chime and the alarm off, so that no sound or ringer comes of the test.
    bool setClockOptions(bool digitalClock, bool memoWatcher) const;

private:
    QTemporaryDir directory_;
    RunDirectory runDirectory_;
};
