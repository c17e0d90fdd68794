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

private:
    QTemporaryDir directory_;
    RunDirectory runDirectory_;
};
