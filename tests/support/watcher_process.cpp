/*
 * Finds a process by its command line, reads its state from /proc and kills it on scope exit.
 */
#include "watcher_process.h"

#include "installed_program.h"

#include <QFile>
#include <QStringList>
#include <QTest>

#include <csignal>

qint64 WatcherPid(const QString& programPath)
{
    const QString found = RunCommand(QStringLiteral("pgrep"),
                                     {QStringLiteral("-x"), QStringLiteral("-f"), programPath});
    const QStringList pids = found.split(u'\n', Qt::SkipEmptyParts);
    // Several matches give 0 as well, as none can be singled out.
    return pids.size() == 1 ? pids.first().trimmed().toLongLong() : 0;
}

bool IsProcessRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) S ...": the state follows the name's closing parenthesis.
    const QByteArray line = stat.readAll();
    // The last parenthesis, because the name may contain some itself.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line.at(close + 2) != 'Z'
        && line.at(close + 2) != 'X';
}

WatcherGuard::~WatcherGuard()
{
    // This also stops a pid of 0, with which kill would signal the test's own process group.
    if (!IsProcessRunning(pid_))
        return;
    ::kill(static_cast<pid_t>(pid_), SIGKILL);
    const bool ended = QTest::qWaitFor([&] { return !IsProcessRunning(pid_); }, 5000);
    Q_UNUSED(ended);
}
