#include "ini_settings.h"

#include "core_log.h"
#include "ini_file.h"
#include "regular_file.h"
#include "values.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

IniSettings::IniSettings(QString path, QString section, QObject* parent)
    : QObject(parent)
    , path_(std::move(path))
    , section_(std::move(section))
{
    refresh();
}

IniSettings::FileStamp IniSettings::StampOf(const QString& path)
{
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = static_cast<quint64>(info.st_dev);
    stamp.node = static_cast<quint64>(info.st_ino);
    stamp.size = static_cast<qint64>(info.st_size);
    stamp.modifiedNs = static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    // No file number here: a replaced file shows in its birth time instead.
    stamp.node = static_cast<quint64>(info.birthTime().toMSecsSinceEpoch());
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return stamp;
}

QString IniSettings::text(const QString& key) const
{
    return keys_.value(key.toLower());
}

void IniSettings::load(const FileStamp& stamp)
{
    stamp_ = stamp;
    loaded_ = true;
    if (!stamp.exists) {
        keys_.clear();
        return;
    }
    if (stamp.size > kMaxIniFileBytes) {
        qCWarning(lcCore, "%ls is larger than %lld bytes and is not read", qUtf16Printable(path_),
                  static_cast<long long>(kMaxIniFileBytes));
        keys_.clear();
        return;
    }
    // A FIFO, device or folder in its place reads as a missing file, and never blocks.
    QFile file;
    if (const RegularFileCheck opened = OpenRegularFile(path_, file); !opened.ok()) {
        if (opened.refusal != RegularFileCheck::Refusal::NotRegular) // said already
            qCWarning(lcCore, "%ls not read: %ls", qUtf16Printable(path_),
                      qUtf16Printable(opened.cause));
        keys_.clear();
        return;
    }
    keys_ = ParseIniSection(file.readAll(), section_);
}

bool IniSettings::refresh()
{
    const FileStamp stamp = StampOf(path_);
    if (loaded_ && stamp == stamp_)
        return false;
    const QHash<QString, QString> before = keys_;
    load(stamp);
    QStringList changedKeys;
    for (auto it = keys_.cbegin(); it != keys_.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changedKeys << it.key();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!keys_.contains(it.key()) && !it.value().isEmpty())
            changedKeys << it.key();
    if (changedKeys.isEmpty())
        return false;
    emit changed(changedKeys);
    return true;
}

bool IniSettings::setText(const QString& key, const QString& value)
{
    if (!WriteIni(path_, section_, key, value))
        return false; // WriteIni said why
    const QString before = text(key);
    keys_.insert(key.toLower(), value);
    // The file is a new one now; the next look reads it, with any key another program
    // wrote just before.
    loaded_ = false;
    if (before != value)
        emit changed({key.toLower()});
    return true;
}

GmtIniSettings::GmtIniSettings(const RunDirectory& runDirectory, QObject* parent)
    : IniSettings(runDirectory.file(GmtIni::kFile), GmtIni::kSection, parent)
{
}

bool GmtIniSettings::worldDaylightSaving() const
{
    return IsTrueText(text(GmtIni::kWorldDaylightSaving));
}

bool GmtIniSettings::setDigitalClockOff(bool off)
{
    return setText(GmtIni::kDigitalClockOff, FlagText(off));
}

TavikIniSettings::TavikIniSettings(const RunDirectory& runDirectory, QObject* parent)
    : IniSettings(runDirectory.file(TavikIni::kFile), TavikIni::kSection, parent)
{
}

bool TavikIniSettings::runFlag() const
{
    return text(TavikIni::kRunFlag) != FlagText(false);
}

bool TavikIniSettings::setRunFlag(bool run)
{
    return setText(TavikIni::kRunFlag, FlagText(run));
}

bool TavikIniSettings::embedded() const
{
    return text(TavikIni::kEmbedded) == TavikIni::kEmbeddedOn;
}

bool TavikIniSettings::setEmbedded(bool embedded)
{
    return setText(TavikIni::kEmbedded, embedded ? TavikIni::kEmbeddedOn : TavikIni::kEmbeddedOff);
}
