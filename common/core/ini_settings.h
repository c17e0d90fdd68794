#pragma once

#include "ini_keys.h"
#include "run_directory.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>

// One section of an INI file, read from a copy that is parsed again only when the file
// is another one (an atomic replace makes a new file), or its size or modification time
// changed; a look that finds the same file reads nothing. Writes go straight to the file.
class IniSettings : public QObject {
    Q_OBJECT
public:
    IniSettings(QString path, QString section, QObject* parent = nullptr);

    const QString& path() const { return path_; }

    // The key's text; the empty text when the file, the section or the key is missing.
    QString text(const QString& key) const;
    // Writes the key at once; false (and logged) when it could not be written.
    bool setText(const QString& key, const QString& value);

    // Reads the file again if it changed since the last look; true when a key's text
    // changed (and changed() was emitted).
    bool refresh();

signals:
    // The keys whose texts changed, by this program's writes or another's.
    void changed(const QStringList& keys);

private:
    // What tells one state of the file from another without reading it.
    struct FileStamp {
        bool exists = false;
        quint64 device = 0;
        quint64 node = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const QString& path);
    void load(const FileStamp& stamp);

    QString path_;
    QString section_;
    QHash<QString, QString> keys_;
    FileStamp stamp_;
    bool loaded_ = false;
};

// "GMT.ini", section xuanzeshiqu: the two time zones and the digital clock's flag.
class GmtIniSettings : public IniSettings {
    Q_OBJECT
public:
    explicit GmtIniSettings(const RunDirectory& runDirectory, QObject* parent = nullptr);

    // The local zone the settings program chose, its daylight-saving hour included.
    QString localZone() const { return text(GmtIni::kLocalZone); }
    // The digital clock's world zone and whether its daylight saving is ticked.
    QString worldZone() const { return text(GmtIni::kWorldZone); }
    bool worldDaylightSaving() const;
    // "真" while the digital clock is off.
    bool setDigitalClockOff(bool off);
};

// "Tavik.ini", section beiwanglu: the memo watcher's run flag and the embed option.
class TavikIniSettings : public IniSettings {
    Q_OBJECT
public:
    explicit TavikIniSettings(const RunDirectory& runDirectory, QObject* parent = nullptr);

    // Only "假" stops the watcher; a missing key keeps it running.
    bool runFlag() const;
    bool setRunFlag(bool run);
    // Only "1" embeds the clock in the desktop.
    bool embedded() const;
    bool setEmbedded(bool embedded);
};
