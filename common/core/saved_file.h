#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file with the bytes as one step: they go to a temporary file beside it,
// which is moved over the file only once every byte is known to be on disk. On any
// failure (a full disk, an I/O error, no right to write) the file keeps the bytes it had,
// the temporary file is removed, and the cause is given; false then.
//
// QSaveFile alone is not enough: in Qt 6.4 its commit() reports success after its final
// flush failed, and moves an empty or short file into place (QTBUG-75077).
bool SaveFileBytes(const QString& path, const QByteArray& bytes, QString* failure);
