// Every program loads Qt's Chinese translation at start: with the translations folder
// pointed at an empty one (a qt.conf beside the program, as a machine without the
// package), each program says in its log that Qt's own texts stay English, and the
// settings program still opens its window and ends normally; with the package, nothing
// is said.
#include "eventually.h"
#include "installed_program.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "x11_tools.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kFallback = QStringLiteral("qtbase_zh_CN not found");

class QtTranslationRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordFile record;
        ASSERT_TRUE(run.openSettings(record));
        // The clock must start no memo watcher of its own here.
        record.WriteField(SettingsField::kMemoOption, false);
    }

    // Qt reads its folders from a qt.conf beside the program; the others stay where this
    // machine's Qt has them.
    void pointTranslationsAtAnEmptyFolder() const
    {
        QFile conf(run.file(u"qt.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        const auto line = [](const char* key, const QString& path) {
            return QByteArray(key) + '=' + QFile::encodeName(path) + '\n';
        };
        conf.write("[Paths]\n" + line("Prefix", QLibraryInfo::path(QLibraryInfo::PrefixPath))
                   + line("Plugins", QLibraryInfo::path(QLibraryInfo::PluginsPath))
                   + line("Translations", noTranslations.path()));
    }

    // The settings program started, its window closed as a user closes it; its log.
    QString RunZuruzoToItsWindowAndClose()
    {
        InstalledProgram zuruzo(run, QStringLiteral("zuruzo"));
        zuruzo.captureLog();
        EXPECT_TRUE(zuruzo.start());
        const QString window = WaitForWindow(zuruzo.process().processId(), QStringLiteral("设置"));
        EXPECT_FALSE(window.isEmpty()) << zuruzo.log().toStdString();
        EXPECT_TRUE(!window.isEmpty() && AskWindowToClose(window));
        ExpectEndedNormally(zuruzo, 5000);
        return zuruzo.log();
    }

    TempRunDirectory run;
    QTemporaryDir noTranslations;
};

TEST_F(QtTranslationRunTest, WithoutTheTranslationEveryProgramSaysItFellBackToEnglish)
{
    pointTranslationsAtAnEmptyFolder();
    for (const char* name : {"clock", "zuruzo", "Tavik", "Sondrel", "Farlow", "农历"}) {
        SCOPED_TRACE(name);
        InstalledProgram program(run, QString::fromUtf8(name));
        program.captureLog();
        ASSERT_TRUE(program.start());
        ASSERT_EVENTUALLY(program.log().contains(kFallback), 5000);
    }
}

TEST_F(QtTranslationRunTest, WithoutTheTranslationTheSettingsProgramWorks)
{
    pointTranslationsAtAnEmptyFolder();
    const QString log = RunZuruzoToItsWindowAndClose();
    EXPECT_TRUE(log.contains(kFallback)) << log.toStdString();
}

TEST_F(QtTranslationRunTest, WithTheTranslationNothingIsSaid)
{
    const QString log = RunZuruzoToItsWindowAndClose();
    EXPECT_FALSE(log.contains(kFallback)) << log.toStdString();
}

} // namespace
