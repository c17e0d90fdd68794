#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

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

    // Before start(): the program's output, its log, goes to a file outside the run
    // directory (so that the directory holds only what the program wrote), read by log().
    void captureLog();
    QString log() const;

    bool start();
    QProcess& process() { return process_; }
    QString path() const { return path_; }

private:
    QString path_;
    QProcess process_;
    std::unique_ptr<QTemporaryDir> logDirectory_;
};

// Waits for the program to end by itself, then expects a normal exit with code 0; a
// failure shows its log.
void ExpectEndedNormally(InstalledProgram& program, int waitMs);

// Runs a command to its end (bounded) and returns its standard output.
QString RunCommand(const QString& program, const QStringList& arguments, int timeoutMs = 10000);
