#include "store_passwords.h"

#include "ini_file.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

const QString kSection = QStringLiteral("passwords");

QString ReadPassword(const RunDirectory& runDirectory, const QString& key)
{
    return ReadIni(StorePasswordsPath(runDirectory), kSection, key);
}

} // namespace

QString StorePasswordsPath(const RunDirectory& runDirectory)
{
    return runDirectory.file(u"Data/passwords.ini");
}

QString SettingsPassword(const RunDirectory& runDirectory)
{
    return ReadPassword(runDirectory, QStringLiteral("settings"));
}

QString MemoPassword(const RunDirectory& runDirectory)
{
    return ReadPassword(runDirectory, QStringLiteral("memo"));
}

QString MakeStorePassword(const RunDirectory& runDirectory, const QString& key)
{
    constexpr int kLetters = 6;
    QString password;
    for (int i = 0; i < kLetters; ++i)
        password += QChar(u'a' + QRandomGenerator::system()->bounded(26));
    const QString path = StorePasswordsPath(runDirectory);
    if (!WriteIni(path, kSection, key, password))
        return {};
    // A password in the clear is for this user's programs alone.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return password;
}
