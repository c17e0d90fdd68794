#include "shipped_stores.h"

#include "ini_file.h"
#include "memo_record.h"
#include "record_file.h"
#include "settings_record.h"
#include "store_passwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QVariant>

namespace {

using FieldValues = QList<QPair<QString, QVariant>>;

// The settings a first start shows: every field's first-start value, the given face.
FieldValues FirstStartSettings(const QByteArray& skin)
{
    FieldValues values;
    for (const SettingDeclaration& declaration : SettingDeclarations()) {
        const bool isSkin = declaration.field.name == SettingsField::kSkin.name;
        values.append({declaration.field.name, isSkin ? QVariant(skin) : declaration.firstStart});
    }
    return values;
}

void RemoveStoreFiles(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// Fills a new store under a passing name and moves it into place whole, so a build that
// is interrupted never leaves a half-filled store that the next build would take for
// the user's own.
QString MakeStore(const QString& path, const QString& password,
                  const QList<FieldDeclaration>& fields, const QList<FieldValues>& records)
{
    const QString building
        = QStringLiteral("%1.making-%2")
              .arg(path, QString::number(QRandomGenerator::system()->generate64(), 16));
    QString problem;
    if (!RecordFile::Create(building, password, fields, &problem))
        return problem;
    {
        RecordFile file;
        bool filled = file.Open(building, password);
        for (const FieldValues& record : records) {
            filled = filled && file.AppendRecord();
            for (const auto& [name, value] : record)
                filled = filled && file.WriteField(name, value);
        }
        if (!filled) {
            problem = QStringLiteral("cannot fill %1: %2").arg(path, file.lastError());
        }
    }
    if (problem.isEmpty() && !QFile::rename(building, path) && !QFileInfo::exists(path))
        problem = QStringLiteral("cannot move %1 into place").arg(path);
    // A store that another build put in place meanwhile is kept: it may hold user data.
    RemoveStoreFiles(building);
    return problem;
}

// A new store gets a new password of this install; a store that exists keeps the one it
// was made with, which must be there.
QString MakeStoreUnlessPresent(const QString& path, const QString& passwordKey,
                               const RunDirectory& runDirectory,
                               const QList<FieldDeclaration>& fields,
                               const QList<FieldValues>& records)
{
    if (QFileInfo::exists(path))
        return {};
    QString password
        = ReadIni(StorePasswordsPath(runDirectory), QStringLiteral("passwords"), passwordKey);
    if (password.isEmpty())
        password = MakeStorePassword(runDirectory, passwordKey);
    if (password.isEmpty())
        return QStringLiteral("cannot write the %1 password into %2")
            .arg(passwordKey, StorePasswordsPath(runDirectory));
    const QString problem = MakeStore(path, password, fields, records);
    if (problem.isEmpty())
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return problem;
}

} // namespace

bool MakeShippedStores(const RunDirectory& runDirectory, const QByteArray& skin, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error != nullptr)
            *error = message;
        return false;
    };
    const QString dataDirectory = runDirectory.file(u"Data");
    const bool madeData = !QFileInfo::exists(dataDirectory);
    if (!QDir().mkpath(dataDirectory))
        return fail(QStringLiteral("cannot make the folder %1").arg(dataDirectory));
    // The stores and their passwords are this user's alone.
    if (madeData)
        QFile::setPermissions(dataDirectory,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString problem = MakeStoreUnlessPresent(
        runDirectory.file(u"Data/nlsj.edb"), QStringLiteral("settings"), runDirectory,
        SettingsFieldDeclarations(), {FirstStartSettings(skin)});
    if (problem.isEmpty())
        problem
            = MakeStoreUnlessPresent(runDirectory.file(u"Data/bwjl.edb"), QStringLiteral("memo"),
                                     runDirectory, MemoFieldDeclarations(), {});
    if (!problem.isEmpty())
        return fail(problem);
    if (error != nullptr)
        error->clear();
    return true;
}
