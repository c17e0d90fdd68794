/*
 * Checks how a RunDirectory turns a folder and a relative name into paths for data files and
 * programs. The expected texts are written with forward slashes and pass through Native, so the
 * same cases hold where the separator is a backslash. The joining tests work on a folder that need
 * not exist; the last test puts a real file on disk and finds it through the joined path.
 */
#include "run_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

TEST(RunDirectoryTest, PathHasNoTrailingSeparator)
{
    for (const QString& given : {QStringLiteral("/opt/zorvane"), QStringLiteral("/opt/zorvane/"),
                                 QStringLiteral("/opt/zorvane//")}) {
        SCOPED_TRACE(given.toStdString());
        EXPECT_EQ(RunDirectory(given).path(), Native(QStringLiteral("/opt/zorvane")));
    }
    EXPECT_EQ(RunDirectory::OfThisProgram().path(), Native(QCoreApplication::applicationDirPath()));
}

TEST(RunDirectoryTest, FilesAreJoinedNatively)
{
    const RunDirectory run(QStringLiteral("/opt/zorvane"));
    const struct {
        const char16_t* relative;
        const char* expected;
    } cases[] = {
        {u"Data/nlsj.edb", "/opt/zorvane/Data/nlsj.edb"},
        {u"GMT.ini", "/opt/zorvane/GMT.ini"},
        {u"sound/bs00.wav", "/opt/zorvane/sound/bs00.wav"},
        {u"使用说明.chm", "/opt/zorvane/使用说明.chm"},
        {u"Data/../Data/bwjl.edb", "/opt/zorvane/Data/bwjl.edb"}, // joined, then made clean
    };
    for (const auto& c : cases) {
        const QString relative = QString::fromUtf16(c.relative);
        SCOPED_TRACE(relative.toStdString());
        EXPECT_EQ(run.file(relative), Native(QString::fromUtf8(c.expected)));
    }
}

TEST(RunDirectoryTest, ProgramsAreThisPlatformsExecutables)
{
    const RunDirectory run(QStringLiteral("/opt/zorvane"));
#ifdef Q_OS_WIN
    const QString exe = QStringLiteral(".exe");
#else
    // Stays empty here, so the expected name is the bare stem: Tavik.exe becomes
    // /opt/zorvane/Tavik.
    const QString exe;
#endif
    EXPECT_EQ(run.program(u"Tavik.exe"), Native(QStringLiteral("/opt/zorvane/Tavik") + exe));
    EXPECT_EQ(run.program(u"农历.exe"), Native(QStringLiteral("/opt/zorvane/农历") + exe));
    // The ending is recognised in either case and replaced by the platform's own: on Windows
    // zuruzo.EXE comes back as zuruzo.exe.
    EXPECT_EQ(run.program(u"zuruzo.EXE"), Native(QStringLiteral("/opt/zorvane/zuruzo") + exe));
}

TEST(RunDirectoryTest, JoinedPathsNameRealFiles)
{
    QTemporaryDir directory;
    ASSERT_TRUE(QDir(directory.path()).mkpath(QStringLiteral("Data")));
    QFile shipped(directory.filePath(QStringLiteral("Data/nlsj.edb")));
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();

    // The added slash repeats the trailing separator case of the first test, this time against the
    // real file system.
    const RunDirectory run(directory.path() + u'/');
    EXPECT_TRUE(QFile::exists(run.file(u"Data/nlsj.edb")));
}

} // namespace
