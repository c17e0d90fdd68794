#pragma once

#include <QList>
#include <QString>

// The processes a process started that still run (their PIDs), found in /proc.
QList<qint64> ChildProcesses(qint64 pid);

// A process's command line, its arguments joined by spaces; empty once it has gone.
QString CommandLineOf(qint64 pid);
