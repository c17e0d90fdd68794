#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A whole file's bytes; empty when it cannot be read.
QByteArray FileBytes(const QString& path);
// Replaces the file's bytes (a failure fails the test).
void WriteFileBytes(const QString& path, const QByteArray& bytes);

// Noise, for a file that is nothing it should be.
QByteArray RandomBytes(qsizetype size);

// Every file below a folder by its relative path, with its bytes: what a program found
// and what it left can be compared whole.
using FileSnapshot = QMap<QString, QByteArray>;
FileSnapshot SnapshotFiles(const QString& directory);

// The relative paths of the files that one snapshot has and the other lacks or holds
// with other bytes; empty when the two are the same.
QStringList ChangedFiles(const FileSnapshot& before, const FileSnapshot& after);
