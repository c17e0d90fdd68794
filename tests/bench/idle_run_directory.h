#pragma once

#include "run_directory.h"

#include <QString>
#include <QTemporaryDir>

// A throw-away run directory for the idle-cost benchmark: the build's programs and
// shipped files, fresh stores, and the clock set to start nothing but itself (memo off),
// showing its digital strip in place of the face when asked.
class IdleRunDirectory {
public:
    IdleRunDirectory();

    bool prepare(bool digitalStrip, QString* error);
    QString path() const { return directory_.path(); }
    QString file(QStringView relative) const { return runDirectory_.file(relative); }

private:
    QTemporaryDir directory_;
    RunDirectory runDirectory_;
};
