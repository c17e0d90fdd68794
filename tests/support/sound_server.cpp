#include "sound_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

constexpr int kStartTimeoutMs = 10000;

QString ReadLog(const QString& path)
{
    QFile log(path);
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

} // namespace

TestSoundServer::TestSoundServer()
    : socket_(folder_.filePath(QStringLiteral("native")))
{
    QDir(folder_.path()).mkpath(QStringLiteral("home"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its cookie and state in the test's folder, not the user's.
    environment.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder_.path());
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(folder_.filePath(QStringLiteral("log")));
    server_.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=test"),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket_});
    const bool listening = QTest::qWaitFor(
        [&] { return QFileInfo(socket_).exists() || server_.state() == QProcess::NotRunning; },
        kStartTimeoutMs);
    if (!listening || !QFileInfo(socket_).exists())
        why_ = server_.errorString() + u' ' + ReadLog(folder_.filePath(QStringLiteral("log")));
}

TestSoundServer::~TestSoundServer()
{
    if (server_.state() != QProcess::NotRunning) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

bool TestSoundServer::isRunning() const
{
    return why_.isEmpty() && server_.state() == QProcess::Running;
}

QProcessEnvironment TestSoundServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket_);
    return environment;
}

QProcessEnvironment WithoutSoundServer()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"),
                       QStringLiteral("unix:/nonexistent/zorvane-test/native"));
    return environment;
}
