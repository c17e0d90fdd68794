#include "special_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

const QList<SpecialFileKind>& SpecialFileKinds()
{
    static const QList<SpecialFileKind> kinds = {
        {SpecialFile::Fifo, "a FIFO", "a FIFO, not a regular file"},
        {SpecialFile::CharacterDevice, "a link to /dev/zero",
         "a character device, not a regular file"},
        {SpecialFile::Folder, "a folder", "a folder, not a regular file"},
    };
    return kinds;
}

bool PutSpecialFile(const QString& path, SpecialFile kind)
{
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        if (!RemoveSpecialFile(path))
            return false;
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    switch (kind) {
    case SpecialFile::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case SpecialFile::CharacterDevice:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case SpecialFile::Folder:
        return QDir().mkdir(path);
    }
    return false;
}

bool RemoveSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() ? QDir().rmdir(path) : QFile::remove(path);
}
