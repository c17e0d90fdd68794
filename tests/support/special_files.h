#pragma once

#include <QList>
#include <QString>

// What can stand where a file should be, and is none: the open of a FIFO without a writer
// waits for good, a device gives bytes without end, a folder none.
enum class SpecialFile {
    Fifo,
    CharacterDevice,
    Folder
};

struct SpecialFileKind {
    SpecialFile kind;
    const char* name;
    const char* logged; // what the programs' log says stands there
};

// A FIFO, a link to /dev/zero and a folder.
const QList<SpecialFileKind>& SpecialFileKinds();

// Makes one at the path, in place of whatever stood there; false when it could not.
bool PutSpecialFile(const QString& path, SpecialFile kind);
// Removes it again; false when it could not.
bool RemoveSpecialFile(const QString& path);
