// The computer's clock as set on Linux, through timedated: a D-Bus daemon of the test's
// own stands in for the system bus, and a stand-in timedated on it records the call and
// answers as told. The machine's clock is never reached.
#include "eventually.h"
#include "system_clock_setter.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// org.freedesktop.timedate1 as far as SetTime goes.
class StandInTimedated
    : public QObject
    , protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.timedate1")
public:
    struct Call {
        qlonglong usec;
        bool relative;
        bool interactive;
    };
    std::optional<Call> call;
    bool refuse = false;

public slots:
    void SetTime(qlonglong usec, bool relative, bool interactive)
    {
        call = Call{usec, relative, interactive};
        if (refuse)
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                           QStringLiteral("Interactive authentication required."));
    }
};

} // namespace

class SystemClockSetterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        daemon = new QProcess;
        daemon->start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        if (!daemon->waitForStarted(10000) || !daemon->waitForReadyRead(10000))
            return;
        address = QString::fromUtf8(daemon->readLine().trimmed());
        // Before the program's first look at the system bus, which it then keeps.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
    }
    static void TearDownTestSuite()
    {
        daemon->terminate();
        daemon->waitForFinished(10000);
        delete daemon;
        daemon = nullptr;
    }

    void SetUp() override
    {
        if (address.isEmpty())
            GTEST_SKIP() << "no dbus-daemon to stand in for the system bus";
        bus.emplace(QDBusConnection::connectToBus(address, QStringLiteral("timedated")));
        ASSERT_TRUE(bus->isConnected());
        ASSERT_TRUE(bus->registerObject(QStringLiteral("/org/freedesktop/timedate1"), &timedated,
                                        QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus->registerService(QStringLiteral("org.freedesktop.timedate1")));
    }
    void TearDown() override { StopStandIn(); }

    void StopStandIn()
    {
        if (!bus)
            return;
        bus->unregisterService(QStringLiteral("org.freedesktop.timedate1"));
        bus->unregisterObject(QStringLiteral("/org/freedesktop/timedate1"));
        bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("timedated"));
    }

    // The answer of the real setter, once it came.
    std::optional<bool> Set(const QDateTime& localTime)
    {
        std::optional<bool> answer;
        setter->SetComputerClock(localTime, [&answer](bool ok) { answer = ok; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 20000));
        return answer;
    }

    static inline QProcess* daemon = nullptr;
    static inline QString address;
    std::optional<QDBusConnection> bus;
    StandInTimedated timedated;
    std::shared_ptr<SystemClockSetter> setter = MakeSystemClockSetter();
};

TEST_F(SystemClockSetterTest, AsksTimedatedToMoveTheClockByTheDifferenceLettingPolkitAsk)
{
    // An hour and a half on in this computer's local time, as wall clock fields.
    const QDateTime target = QDateTime::currentDateTime().addSecs(5400);
    const QDateTime wallClock(target.date(), target.time(), Qt::UTC);

    EXPECT_EQ(Set(wallClock), true);
    ASSERT_TRUE(timedated.call.has_value());
    // Relative, so time spent answering a password prompt is not lost from the clock.
    EXPECT_TRUE(timedated.call->relative);
    EXPECT_TRUE(timedated.call->interactive);
    EXPECT_NEAR(double(timedated.call->usec), 5400e6, 60e6);
}

TEST_F(SystemClockSetterTest, ARefusalIsAFailure)
{
    timedated.refuse = true;
    EXPECT_EQ(Set(QDateTime::currentDateTime()), false);
    EXPECT_TRUE(timedated.call.has_value());
}

TEST_F(SystemClockSetterTest, NoTimedatedIsAFailure)
{
    StopStandIn();
    EXPECT_EQ(Set(QDateTime::currentDateTime()), false);
}

#include "system_clock_setter_test.moc"
