#pragma once

#include "run_directory.h"

#include <QString>
#include <QTemporaryDir>

// A throw-away run directory for the idle-cost benchmark: the build's programs and
// shipped files, fresh stores, and the clock set to start nothing but itself (memo and
// alarm off),
// showing its digital strip in place of the face when asked. The programs come from the
// build's run directory, or from another build's to read the two against each other.
class IdleRunDirectory {
public:
    explicit IdleRunDirectory(QString programsFrom = QStringLiteral(ZORVANE_RUN_DIR));

    bool prepare(bool digitalStrip, QString* error);
    QString path() const { return directory_.path(); }
    QString file(QStringView relative) const { return runDirectory_.file(relative); }

private:
    QString programsFrom_;
    QTemporaryDir directory_;
    RunDirectory runDirectory_;
};
