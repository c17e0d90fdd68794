#include "store_passwords.h"

#include "ini_file.h"

namespace {

QString ReadPassword(const RunDirectory& runDirectory, const QString& key)
{
    return ReadIni(runDirectory.file(u"Data/passwords.ini"), QStringLiteral("passwords"), key);
}

} // namespace

QString SettingsPassword(const RunDirectory& runDirectory)
{
    return ReadPassword(runDirectory, QStringLiteral("settings"));
}

QString MemoPassword(const RunDirectory& runDirectory)
{
    return ReadPassword(runDirectory, QStringLiteral("memo"));
}
