#include "temp_run_directory.h"

#include "settings_record.h"
#include "shipped_stores.h"
#include "skins.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// directory_ is declared first, so its path exists when runDirectory_ is built.
TempRunDirectory::TempRunDirectory()
    : runDirectory_(directory_.path())
{
    QDir(directory_.path()).mkpath(QStringLiteral("Data"));
    QString error;
    EXPECT_TRUE(MakeShippedStores(runDirectory_, DefaultSkinPng(), &error)) << error.toStdString();
}

bool TempRunDirectory::openSettings(RecordFile& file) const
{
    return OpenSettingsDatabase(file, runDirectory_);
}

bool TempRunDirectory::setClockOptions(bool digitalClock, bool memoWatcher) const
{
    using namespace SettingsField;
    RecordFile record;
    return openSettings(record) && record.WriteField(kDigitalClockOption.name, digitalClock)
        && record.WriteField(kMemoOption.name, memoWatcher)
        && record.WriteField(kChimeOption.name, false)
        && record.WriteField(kAlarmOption.name, false);
}
