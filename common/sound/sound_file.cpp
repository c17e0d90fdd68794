#include "sound_file.h"

#include "regular_file.h"

#include <QFile>

namespace {

// The longest shipped sound, the lunar calendar's music, is under 10 MB.
constexpr qint64 kLargestSoundBytes = 64 * 1024 * 1024;

} // namespace

std::optional<PcmSound> ReadSoundFile(const QString& path, QString* error)
{
    QFile file;
    const RegularFileCheck check = OpenRegularFile(path, file);
    if (!check.ok()) {
        *error = check.cause;
        return std::nullopt;
    }
    if (file.size() > kLargestSoundBytes) {
        *error = QStringLiteral("too large for a sound");
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        *error = file.errorString();
        return std::nullopt;
    }
    std::optional<PcmSound> sound = ReadWav(bytes);
    if (!sound)
        *error = QStringLiteral("not a 16-bit PCM WAV file");
    return sound;
}
