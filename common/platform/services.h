#pragma once

#include "message_kinds.h"

#include <QDateTime>
#include <QString>

#include <memory>

class QWidget;

// The side effects of the programs, each behind a small interface so that tests can
// put their own in place: the current time, starting a program, playing a sound,
// shutting the computer down, message boxes and opening a file with its program.

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual QDateTime Now() const = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program without arguments and without waiting for it.
    virtual void RunProgram(const QString& path) = 0;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the file once and returns while it plays.
    virtual void PlaySoundFile(const QString& path) = 0;
    // Stops what is playing, as a window whose music it was closes.
    virtual void StopSounds() = 0;
};

enum class ShutdownMode {
    PowerOff,
    Hibernate
};

class ShutdownRequester {
public:
    virtual ~ShutdownRequester() = default;
    // Asks the system to shut down or hibernate, forced; a refusal is silent.
    virtual void RequestShutdown(ShutdownMode mode) = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a box without a title. True when the answer is Yes (a question) or OK.
    virtual bool ShowMessageBox(QWidget* parent, const QString& text, MessageBoxKind kind) = 0;
};

class FileOpener {
public:
    virtual ~FileOpener() = default;
    // Opens a document with the program the desktop associates with it.
    virtual void OpenWithDefaultProgram(const QString& path) = 0;
};

// The services a program uses, by reference; whoever builds it owns the objects.
struct Services {
    TimeSource& time;
    ProgramStarter& programs;
    SoundPlayer& sounds;
    ShutdownRequester& shutdown;
    MessageBoxes& messages;
    FileOpener& files;
};

// The real services of this desktop, owned together.
class SystemServices {
public:
    SystemServices();
    ~SystemServices();
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    Services& services() { return *services_; }

private:
    struct Implementations;
    std::unique_ptr<Implementations> implementations_;
    std::unique_ptr<Services> services_;
};
