#pragma once

#include <QString>
#include <QStringView>

// The folder that holds the six programs and all their files. Paths inside it are
// relative paths such as "Data/nlsj.edb", joined here with QDir and made native.
class RunDirectory {
public:
    explicit RunDirectory(QString directory);

    // The directory of the running program.
    static RunDirectory OfThisProgram();

    // The directory itself, in native form, without a trailing separator.
    QString path() const { return directory_; }

    // The run directory joined with a relative path such as "sound/bs00.wav".
    QString file(QStringView relative) const;

    // A program such as "Tavik.exe": the ".exe" names this platform's executable.
    QString program(QStringView relativeExe) const;

private:
    QString directory_;
};
