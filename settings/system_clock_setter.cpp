#include "system_clock_setter.h"

#include <QTimeZone>

#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {

#ifdef Q_OS_WIN
class WindowsClockSetter final : public SystemClockSetter {
public:
    void SetComputerClock(const QDateTime& localTime, std::function<void(bool)> done) override
    {
        const QDate date = localTime.date();
        const QTime time = localTime.time();
        SYSTEMTIME moment{};
        moment.wYear = static_cast<WORD>(date.year());
        moment.wMonth = static_cast<WORD>(date.month());
        moment.wDay = static_cast<WORD>(date.day());
        moment.wHour = static_cast<WORD>(time.hour());
        moment.wMinute = static_cast<WORD>(time.minute());
        moment.wSecond = static_cast<WORD>(time.second());
        moment.wMilliseconds = static_cast<WORD>(time.msec());
        done(SetLocalTime(&moment) != 0);
    }
};
#else
// The wall clock read as this computer's own local time.
QDateTime AsComputerLocalTime(const QDateTime& wallClock)
{
    return QDateTime(wallClock.date(), wallClock.time(), Qt::LocalTime);
}

class TimedatedClockSetter final : public SystemClockSetter {
public:
    void SetComputerClock(const QDateTime& localTime, std::function<void(bool)> done) override
    {
        // By how much to move the clock, reckoned now: if polkit asks first, the
        // minutes the user takes to answer do not end up missing from the clock.
        const qint64 shiftUsec
            = QDateTime::currentDateTime().msecsTo(AsComputerLocalTime(localTime)) * 1000;
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.timedate1"),
            QStringLiteral("/org/freedesktop/timedate1"),
            QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
        // SetTime(x usec_utc, b relative, b interactive).
        call << shiftUsec << true << true;
        // The answer may wait for the user's password; no D-Bus time-out cuts it short.
        const QDBusPendingCall pending
            = QDBusConnection::systemBus().asyncCall(call, std::numeric_limits<int>::max());
        auto* watcher = new QDBusPendingCallWatcher(pending);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                             finished->deleteLater();
                             done(!finished->isError());
                         });
    }
};
#endif

} // namespace

std::shared_ptr<SystemClockSetter> MakeSystemClockSetter()
{
#ifdef Q_OS_WIN
    return std::make_shared<WindowsClockSetter>();
#else
    return std::make_shared<TimedatedClockSetter>();
#endif
}
