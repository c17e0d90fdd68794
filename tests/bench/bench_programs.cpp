#include "bench_programs.h"

#include "installed_program.h"

#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kWindowTimeoutMs = 15000;

bool HasVisibleWindow(qint64 pid)
{
    return !RunCommand(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--pid"), QString::number(pid)})
                .trimmed()
                .isEmpty();
}

} // namespace

std::unique_ptr<QProcess> StartBenchProgram(const QString& program, const QString& directory,
                                            QProcessEnvironment environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setWorkingDirectory(directory);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    if (!process->waitForStarted(10000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return nullptr;
    }
    return process;
}

bool WaitForBenchWindows(const QList<qint64>& pids)
{
    QElapsedTimer waited;
    waited.start();
    for (qint64 pid : pids) {
        while (!HasVisibleWindow(pid)) {
            if (waited.elapsed() > kWindowTimeoutMs) {
                std::fprintf(stderr, "process %lld showed no window\n", pid);
                return false;
            }
            QThread::msleep(200);
        }
    }
    return true;
}

void StopBenchProgram(QProcess& process)
{
    process.kill();
    process.waitForFinished(5000);
}
