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
    QString tail = relative.toString();
    tail.replace(u'\\', u'/');
    while (tail.startsWith(u'/'))
        tail.remove(0, 1);
    return QDir::toNativeSeparators(QDir::fromNativeSeparators(directory_) + u'/' + tail);
}

QString RunDirectory::program(QStringView relativeExe) const
{
    QString name = relativeExe.toString();
#ifndef Q_OS_WIN
    if (name.endsWith(u".exe", Qt::CaseInsensitive))
        name.chop(4);
#endif
    return file(name);
}
