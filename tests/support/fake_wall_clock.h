#pragma once

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>

// The time of day of a program started through libfaketime (Debian's faketime package),
// set by the bench while the program runs: the program reads its offset from a file,
// again each second. Only forward: its monotonic clock moves with the offset, and timers
// that see time go back would stop for as long.
class FakeWallClock {
public:
    // The offset lies in offsetFile, which setTo writes.
    explicit FakeWallClock(QString offsetFile);

    // Whether the faketime library is installed.
    static bool isAvailable();

    // The program's environment with the library preloaded and the offset file named.
    QProcessEnvironment environment() const;

    // Sets the program's clock to read `time` now; false when the file cannot be written.
    bool setTo(const QDateTime& time);

    // What the program's clock reads now.
    QDateTime now() const;

    // The next whole hour of the program's clock after now.
    QDateTime nextHour() const;

private:
    QString offsetFile_;
    qint64 offsetSeconds_ = 0;
};
