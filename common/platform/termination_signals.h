#pragma once

#include <QObject>

#include <chrono>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into one Qt signal on the event thread, so that a program
// told to end by the system (a kill, Ctrl+C, the end of the desktop session) leaves its
// event loop and runs its own closing code instead of dying on the spot. The handler
// only writes to a socket pair; the event loop reads it. One instance at a time; the
// previous handlers come back when it goes. Does nothing on systems without POSIX
// signals. A signal ignored when the instance is made stays ignored.
//
// A program whose event loop cannot run (stuck in a call that does not return, or still
// starting) must end all the same: the first signal also sets an alarm, whose default
// action ends the process once the grace period has passed. A program that leaves in
// time never sees it; the alarm goes with the instance.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Closing steps wait at most a few seconds for a busy store; ten leave room for them.
    static constexpr std::chrono::seconds kDefaultGrace{10};

    explicit TerminationSignals(QObject* parent = nullptr,
                                std::chrono::seconds grace = kDefaultGrace);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The handlers are in place.
    bool isActive() const { return notifier_ != nullptr; }

    // On the request the application leaves its event loop, as by its own exit command,
    // so that what it holds (stores, locks) is let go of in order.
    void quitApplicationOnRequest();

signals:
    // The first SIGTERM or SIGINT, from the event loop; never again for this instance.
    // Later signals get the handling from before this instance (as a rule the default
    // action), so a second Ctrl+C still ends a program that hangs on its way out.
    void requested(int signalNumber);

private:
    void onReadable();

    QSocketNotifier* notifier_ = nullptr;
    bool emitted_ = false;
};
