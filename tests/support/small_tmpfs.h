#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs a program in a mount namespace of its own, over a small tmpfs mounted on a folder
// of the caller's, so that a full disk can be tried without touching the machine's
// mounts: the tmpfs is gone when the program ends, and the folder is as it was.
struct SmallTmpfsRun {
    // Why the run could not be made (no namespace or no mount allowed here); empty when
    // the program ran.
    QString refused;
    int exitCode = -1;
    QString output; // its standard output and error
};

SmallTmpfsRun RunOnSmallTmpfs(const QString& folder, qint64 sizeBytes, const QString& program,
                              const QStringList& arguments,
                              const QProcessEnvironment& environment
                              = QProcessEnvironment::systemEnvironment());

// Fills the file system of the folder to its last byte with one file of that name.
// False when it could not write at all.
bool FillFileSystem(const QString& fillerPath);
