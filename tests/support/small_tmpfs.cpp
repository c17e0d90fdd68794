#include "small_tmpfs.h"

#include <QFile>
#include <QProcess>

namespace {

// The mount's own exit code, told apart from the program's.
constexpr int kMountRefused = 97;

} // namespace

SmallTmpfsRun RunOnSmallTmpfs(const QString& folder, qint64 sizeBytes, const QString& program,
                              const QStringList& arguments, const QProcessEnvironment& environment)
{
    SmallTmpfsRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString script = QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$1\" || exit %2; "
                                          "shift; exec \"$@\"")
                               .arg(sizeBytes)
                               .arg(kMountRefused);
    process.start(QStringLiteral("unshare"),
                  QStringList{QStringLiteral("-m"), QStringLiteral("--propagation"),
                              QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                              script, QStringLiteral("sh"), folder, program}
                      + arguments);
    if (!process.waitForStarted()) {
        run.refused = QStringLiteral("unshare cannot be started: ") + process.errorString();
        return run;
    }
    process.waitForFinished(-1);
    run.output = QString::fromLocal8Bit(process.readAll());
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // unshare says "unshare failed: …" when the kernel refuses the namespace.
    if (run.exitCode == kMountRefused || run.output.startsWith(QStringLiteral("unshare: ")))
        run.refused = run.output.trimmed();
    return run;
}

bool FillFileSystem(const QString& fillerPath)
{
    QFile filler(fillerPath);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    qint64 total = 0;
    for (;;) {
        const qint64 written = filler.write(block);
        if (written <= 0)
            break;
        total += written;
    }
    // The last page may take a part of a block.
    for (;;) {
        if (filler.write("x", 1) != 1)
            break;
        ++total;
    }
    return total > 0;
}
