#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

// Sets the computer's clock. The system may ask the user for the right first, so the
// answer comes later, on the event thread.
class SystemClockSetter {
public:
    virtual ~SystemClockSetter() = default;
    // Sets this computer's local date and time to the wall-clock date and time of
    // localTime (its zone is not looked at); done(true) once it is set, done(false)
    // when it was refused or failed.
    virtual void SetComputerClock(const QDateTime& localTime, std::function<void(bool)> done) = 0;
};

// The system's own: SetLocalTime on Windows, elsewhere systemd's timedated over the
// system bus, which lets polkit ask the user for the right.
std::shared_ptr<SystemClockSetter> MakeSystemClockSetter();
