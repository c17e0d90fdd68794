#pragma once

#include "platform/services.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

// Raises the clock's tick once for every second of the wall clock, a few milliseconds
// after the second begins, rather than on a free-running timer that drifts and so
// skips or repeats seconds over hours. No second is handled twice. Seconds the event
// loop was held up through are handed over as missed seconds (their timed actions
// still matter), up to a minute back; a larger jump of the clock (a suspend, the clock
// set by hand) hands over only the current second.
class ClockTicker : public QObject {
    Q_OBJECT
public:
    ClockTicker(TimeSource& time, QObject* parent);

    void start();
    void stop();
    bool isRunning() const { return running_; }

    // Hands over every second due since the last one handled. The timer calls it;
    // tests call it after moving their clock.
    void catchUp();

    static constexpr int kLatenessMs = 5;
    static constexpr int kMaxMissedSeconds = 60;

signals:
    // A second the tick missed while held up: only its timed actions are due.
    void missedSecond(const QDateTime& second);
    // The current second: the full tick.
    void second(const QDateTime& second);

private:
    void scheduleNext(const QDateTime& now);

    TimeSource& time_;
    QTimer timer_;
    QDateTime lastHandled_;
    bool running_ = false;
};
