#include "small_tmpfs_rerun.h"

#include <QCoreApplication>
#include <QTemporaryDir>

SmallTmpfsRun RerunOnSmallTmpfs(const char* folderVariable, qint64 sizeBytes, const QString& filter,
                                QProcessEnvironment environment)
{
    QTemporaryDir mountPoint;
    if (!mountPoint.isValid())
        return {QStringLiteral("no temporary folder to mount on"), -1, {}};
    environment.insert(QString::fromLatin1(folderVariable), mountPoint.path());
    return RunOnSmallTmpfs(mountPoint.path(), sizeBytes, QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--gtest_filter=") + filter}, environment);
}
