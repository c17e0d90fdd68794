#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into one Qt signal on the event thread, so that a program
// told to end by the system (a kill, Ctrl+C, the end of the desktop session) leaves its
// event loop and runs its own closing code instead of dying on the spot. The handler
// only writes to a socket pair; the event loop reads it. One instance at a time; the
// previous handlers come back when it goes. Does nothing on systems without POSIX
// signals. A signal ignored when the instance is made stays ignored.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The handlers are in place.
    bool isActive() const { return notifier_ != nullptr; }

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
