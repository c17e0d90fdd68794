#include "installed_program.h"

#include "program_copy.h"
#include "temp_run_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

InstalledProgram::InstalledProgram(const TempRunDirectory& runDirectory, const QString& programName)
    : path_(CopyProgramInto(runDirectory, programName))
{
    process_.setProgram(path_);
    process_.setWorkingDirectory(runDirectory.runDirectory().path());
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
}

InstalledProgram::~InstalledProgram()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool InstalledProgram::CopyShippedFile(const TempRunDirectory& runDirectory,
                                       const QString& relative)
{
    const QString target = runDirectory.runDirectory().path() + QDir::separator() + relative;
    QDir().mkpath(QFileInfo(target).absolutePath());
    return QFile::copy(QStringLiteral(ZORVANE_RUN_DIR) + QDir::separator() + relative, target);
}

void InstalledProgram::captureLog()
{
    logDirectory_ = std::make_unique<QTemporaryDir>();
    const QString file = logDirectory_->filePath(QStringLiteral("output.log"));
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(file);
}

QString InstalledProgram::log() const
{
    if (!logDirectory_)
        return {};
    QFile file(logDirectory_->filePath(QStringLiteral("output.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool InstalledProgram::start()
{
    process_.start();
    return process_.waitForStarted(10000);
}

void ExpectEndedNormally(InstalledProgram& program, int waitMs)
{
    ASSERT_TRUE(program.process().waitForFinished(waitMs)) << "it did not end\n"
                                                           << program.log().toStdString();
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process().exitCode(), 0) << program.log().toStdString();
}

QString RunCommand(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
