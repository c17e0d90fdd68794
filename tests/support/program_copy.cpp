#include "program_copy.h"

#include <QDir>
#include <QFile>

namespace {

// The sound player the programs start beside themselves.
void CopySoundPlayerInto(const TempRunDirectory& run)
{
    const QDir built(QStringLiteral(ZORVANE_RUN_DIR));
    for (const QString& name : built.entryList({QStringLiteral("*zorvane_sound*")}, QDir::Files)) {
        const QString copy = run.file(name);
        if (!QFile::exists(copy))
            QFile::copy(built.filePath(name), copy);
    }
}

} // namespace

QString CopyProgramInto(const TempRunDirectory& run, const QString& programName)
{
    const QString built = RunDirectory(QStringLiteral(ZORVANE_RUN_DIR)).file(programName);
    const QString copy = run.file(programName);
    if (!QFile::copy(built, copy))
        return {};
    QFile::setPermissions(copy, QFile::permissions(built));
    CopySoundPlayerInto(run);
    return copy;
}
