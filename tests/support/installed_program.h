#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

class TempRunDirectory;

// A built program copied from the build's run directory into a test's run directory
// (each program finds its files beside itself) and started there. The process is
// killed, if still running, when this object goes.
class InstalledProgram {
public:
    InstalledProgram(const TempRunDirectory& runDirectory, const QString& programName);
    ~InstalledProgram();

    // Copies further shipped files (e.g. "time.ico") from the build's run directory.
    static bool CopyShippedFile(const TempRunDirectory& runDirectory, const QString& relative);

    bool start();
    QProcess& process() { return process_; }
    QString path() const { return path_; }

private:
    QString path_;
    QProcess process_;
};

// Runs a command to its end (bounded) and returns its standard output.
QString RunCommand(const QString& program, const QStringList& arguments, int timeoutMs = 10000);
