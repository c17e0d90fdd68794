#pragma once

#include <QFileDevice>
#include <QString>

// A folder (or a file) that this process, and the programs it starts, cannot write into
// while the object lives: its mode without write bits and, for root, whom modes do not
// stop, the file system's immutable flag. Both are put back as they were at the end.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False where neither took (root on a file system or in a container without the flag).
    bool holds() const;

private:
    QString path_;
    QFileDevice::Permissions permissions_;
    bool immutable_ = false;
};

// A file kept from writes the same way.
using ReadOnlyFile = ReadOnlyFolder;
