#pragma once

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

// Starts a program for a benchmark in its own folder with the platform fixed to X, so
// all draw the same way; its output would only cut into the table. Null (and said) when
// it does not start.
std::unique_ptr<QProcess> StartBenchProgram(const QString& program, const QString& directory,
                                            QProcessEnvironment environment
                                            = QProcessEnvironment::systemEnvironment());

// Waits until each process shows a window on $DISPLAY; false (and said) after 15 s.
bool WaitForBenchWindows(const QList<qint64>& pids);

// Ends a benchmark's program at once.
void StopBenchProgram(QProcess& process);
