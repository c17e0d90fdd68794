#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zuruzo {

// The skin pictures of the run directory's "Skin" folder, as the skin tab lists and
// reads them.

// The largest skin file taken: a face is a small picture, and the clock compares the
// stored skin with its face byte for byte every second.
inline constexpr qint64 kLargestSkinBytes = 4 * 1024 * 1024;

// Every plain file of the folder, in name order, whatever its kind: folders are not
// listed. Empty when the folder is missing or empty.
QStringList SkinFileNames(const QString& folder);

// A skin file read whole for the preview: its bytes when it can be the clock's face, or
// a user's message saying why it cannot (then no bytes).
struct SkinFile {
    QByteArray bytes;
    QString refusal;
};

// Reads the file of that name in the folder. A file larger than kLargestSkinBytes, one
// that cannot be read and one that does not decode as a picture are refused.
SkinFile ReadSkinFile(const QString& folder, const QString& name);

} // namespace zuruzo
