#include "file_snapshot.h"

#include "regular_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

QByteArray FileBytes(const QString& path)
{
    QFile file;
    return OpenRegularFile(path, file).ok() ? file.readAll() : QByteArray();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return bytes;
}

FileSnapshot SnapshotFiles(const QString& directory)
{
    FileSnapshot files;
    const QDir root(directory);
    QDirIterator found(directory, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        QFile file;
        // A FIFO or device put there by a test is kept by its kind, never read.
        const RegularFileCheck opened = OpenRegularFile(path, file);
        files.insert(root.relativeFilePath(path),
                     opened.ok() ? file.readAll() : opened.cause.toUtf8());
    }
    return files;
}

QStringList ChangedFiles(const FileSnapshot& before, const FileSnapshot& after)
{
    QStringList changed;
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        if (!after.contains(file.key()) || after.value(file.key()) != file.value())
            changed.append(file.key());
    for (auto file = after.cbegin(); file != after.cend(); ++file)
        if (!before.contains(file.key()))
            changed.append(file.key());
    return changed;
}
