#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of the test's own with one null sink, in a temporary folder: the
// sounds play in real time and nowhere. Stopped by its PID when this object goes.
class TestSoundServer {
public:
    TestSoundServer();
    ~TestSoundServer();
    TestSoundServer(const TestSoundServer&) = delete;
    TestSoundServer& operator=(const TestSoundServer&) = delete;

    // False when it did not start; why() then says what it said.
    bool isRunning() const;
    QString why() const { return why_; }

    // The environment of a program that is to play through it.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString socket_;
    QString why_;
};

// The environment of a program that is to find no sound server at all.
QProcessEnvironment WithoutSoundServer();
