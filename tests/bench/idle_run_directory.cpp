#include "idle_run_directory.h"

#include "ini_file.h"
#include "ini_keys.h"
#include "record_file.h"
#include "settings_record.h"
#include "shipped_stores.h"
#include "zone_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// The face the build's own stores wear (data/CMakeLists.txt).
const QString kDefaultSkinFile = QStringLiteral("Skin/经典圆盘.png");
const QString kLocalZone = ZoneList()[57]; // (GMT+08:00) 北京…
const QString kWorldZone = ZoneList()[14]; // (GMT-05:00) 东部时间…

// Copies one file keeping its permissions, so programs stay executable.
bool CopyFile(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

// The programs, the icon, the pictures and sounds and the store passwords of the build's
// run directory. Its INI files and stores are left behind: a run from there leaves the
// user's settings in them.
bool CopyShippedFiles(const QString& from, const QString& to, QString* error)
{
    QStringList relatives = {QStringLiteral("time.ico"), QStringLiteral("Data/passwords.ini")};
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files | QDir::Executable))
        relatives.append(file.fileName());
    for (const QString& folder :
         {QStringLiteral("Skin"), QStringLiteral("sound"), QStringLiteral("music")}) {
        QDirIterator files(from + u'/' + folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            relatives.append(QDir(from).relativeFilePath(files.next()));
    }
    relatives.removeDuplicates();
    for (const QString& relative : relatives) {
        if (!CopyFile(from + u'/' + relative, to + u'/' + relative)) {
            *error = QStringLiteral("cannot copy ") + relative;
            return false;
        }
    }
    return true;
}

} // namespace

IdleRunDirectory::IdleRunDirectory(QString programsFrom)
    : programsFrom_(std::move(programsFrom))
    , runDirectory_(directory_.path())
{
}

bool IdleRunDirectory::prepare(bool digitalStrip, QString* error)
{
    const QString& built = programsFrom_;
    if (!directory_.isValid()) {
        *error = QStringLiteral("no temporary directory");
        return false;
    }
    if (!CopyShippedFiles(built, directory_.path(), error))
        return false;
    QFile skin(built + u'/' + kDefaultSkinFile);
    if (!skin.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + skin.fileName();
        return false;
    }
    if (!MakeShippedStores(runDirectory_, skin.readAll(), error))
        return false;

    RecordFile settings;
    if (!OpenSettingsDatabase(settings, runDirectory_)) {
        *error = QStringLiteral("cannot open the settings store");
        return false;
    }
    using namespace SettingsField;
    if (!settings.WriteField(kMemoOption, false) || !settings.WriteField(kAlarmOption, false)
        || !settings.WriteField(kDigitalClockOption, digitalStrip)) {
        *error = QStringLiteral("cannot write the settings");
        return false;
    }
    if (!digitalStrip)
        return true;
    const QString gmt = runDirectory_.file(GmtIni::kFile);
    if (!WriteIni(gmt, GmtIni::kSection, GmtIni::kLocalZone, kLocalZone)
        || !WriteIni(gmt, GmtIni::kSection, GmtIni::kWorldZone, kWorldZone)) {
        *error = QStringLiteral("cannot write ") + gmt;
        return false;
    }
    return true;
}
