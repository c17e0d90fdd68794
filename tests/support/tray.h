#pragma once

#include <QProcess>
#include <QStringList>

// A system tray for the test display (trayer, 64 × 32 at the top left), so that the
// clock's tray icon has somewhere to show; stopped with the object.
class Tray {
public:
    Tray()
    {
        process_.start(QStringLiteral("trayer"),
                       {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                        QStringLiteral("left"), QStringLiteral("--widthtype"),
                        QStringLiteral("pixel"), QStringLiteral("--width"), QStringLiteral("64"),
                        QStringLiteral("--heighttype"), QStringLiteral("pixel"),
                        QStringLiteral("--height"), QStringLiteral("32"),
                        QStringLiteral("--expand"), QStringLiteral("false")});
        process_.waitForStarted(5000);
    }
    ~Tray()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    bool isRunning() const { return process_.state() == QProcess::Running; }

private:
    QProcess process_;
};
