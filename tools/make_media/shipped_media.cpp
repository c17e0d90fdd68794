#include "shipped_media.h"

#include "image_files.h"
#include "pictures.h"
#include "saved_file.h"
#include "skins.h"
#include "sounds.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

bool WriteFile(const QDir& folder, const QString& name, const QByteArray& bytes, QString* error)
{
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        *error = QStringLiteral("cannot make %1").arg(folder.path());
        return false;
    }
    const QString path = folder.filePath(name);
    if (QString cause; !SaveFileBytes(path, bytes, &cause)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, cause);
        return false;
    }
    return true;
}

// A file at a path relative to the run directory, such as "sound/农历.wav".
bool WriteRunFile(const QDir& run, QStringView relative, const QByteArray& bytes, QString* error)
{
    const QFileInfo file(run.filePath(relative.toString()));
    return WriteFile(QDir(file.path()), file.fileName(), bytes, error);
}

} // namespace

bool WriteShippedMedia(const QString& runDirectory, QString* error)
{
    const QDir run(runDirectory);

    for (const Skin& skin : ShippedSkins()) {
        if (!WriteFile(QDir(run.filePath(QStringLiteral("Skin"))), skin.fileName, skin.png, error))
            return false;
    }

    // Hours twelve apart strike alike: each chime is made once and written twice.
    QHash<int, QByteArray> chimeOfStrikes;
    for (int hour = 0; hour < 24; ++hour) {
        QByteArray& chime = chimeOfStrikes[ChimeStrikeCount(hour)];
        if (chime.isEmpty())
            chime = ChimeWav(hour);
        const QString name = QStringLiteral("bs%1.wav").arg(hour, 2, 10, QLatin1Char('0'));
        if (!WriteFile(QDir(run.filePath(QStringLiteral("sound"))), name, chime, error))
            return false;
    }

    for (const Ringtone& ringtone : ShippedRingtones()) {
        if (!WriteFile(QDir(run.filePath(QStringLiteral("music"))), ringtone.fileName, ringtone.wav,
                       error))
            return false;
    }

    if (!WriteRunFile(run, kLunarCalendarMusicFile, LunarCalendarMusicWav(), error)
        || !WriteRunFile(run, kMemoReminderMusicFile, MemoReminderMusicWav(), error))
        return false;

    return WriteFile(run, QStringLiteral("time.ico"), IcoBytes(TrayIconImages()), error);
}
