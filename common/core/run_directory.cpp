/*
 * Stores one cleaned native folder path and joins relative names onto it; program names go through
 * the same join.
 */
#include "run_directory.h"

#include <QCoreApplication>
#include <QDir>

RunDirectory::RunDirectory(QString directory)
{
    directory_ = QDir::toNativeSeparators(QDir::cleanPath(directory));
}

RunDirectory RunDirectory::OfThisProgram()
{
    return RunDirectory(QCoreApplication::applicationDirPath());
}

QString RunDirectory::file(QStringView relative) const
{
    // QDir joins with forward slashes, hence the conversions; an absolute argument ignores the
    // directory.
    return QDir::toNativeSeparators(QDir::cleanPath(
        QDir(QDir::fromNativeSeparators(directory_)).filePath(relative.toString())));
}

QString RunDirectory::program(QStringView relativeExe) const
{
    QString name = relativeExe.toString();
#ifndef Q_OS_WIN
    // Off Windows, "Tavik.EXE" becomes "Tavik".
    if (name.endsWith(u".exe", Qt::CaseInsensitive))
        name.chop(4);
#endif
    return file(name);
}
