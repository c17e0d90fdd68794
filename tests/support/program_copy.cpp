#include "program_copy.h"

#include <QFile>

QString CopyProgramInto(const TempRunDirectory& run, const QString& programName)
{
    const QString built = RunDirectory(QStringLiteral(ZORVANE_RUN_DIR)).file(programName);
    const QString copy = run.file(programName);
    if (!QFile::copy(built, copy))
        return {};
    QFile::setPermissions(copy, QFile::permissions(built));
    return copy;
}
