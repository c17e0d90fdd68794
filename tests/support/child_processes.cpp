#include "child_processes.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray ReadProcFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QList<qint64> ChildProcesses(qint64 pid)
{
    QList<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 other = entry.toLongLong(&number);
        if (!number)
            continue;
        // "pid (comm) state ppid …": the name may hold spaces, so count from the last ')'.
        const QByteArray stat = ReadProcFile(QStringLiteral("/proc/%1/stat").arg(other));
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == pid)
            children.append(other);
    }
    return children;
}

QString CommandLineOf(qint64 pid)
{
    QByteArray line = ReadProcFile(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (line.endsWith('\0'))
        line.chop(1);
    return QString::fromLocal8Bit(line.replace('\0', ' '));
}
