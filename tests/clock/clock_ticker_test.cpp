// The tick follows the wall clock: every second once, missed seconds handed over.
#include "clock_ticker.h"
#include "fake_services.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QDateTime At(int hour, int minute, int second, int msec = 5)
{
    return QDateTime(QDate(2008, 1, 5), QTime(hour, minute, second, msec));
}

class ClockTickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakes.time.now = At(10, 0, 0, 500);
        ticker.start();
    }
    void AdvanceTo(const QDateTime& now)
    {
        fakes.time.now = now;
        ticker.catchUp();
    }
    QList<QTime> Seconds(QSignalSpy& spy)
    {
        QList<QTime> times;
        for (const QList<QVariant>& call : spy)
            times << call.at(0).toDateTime().time();
        spy.clear();
        return times;
    }

    FakeServices fakes;
    QObject owner;
    ClockTicker ticker{fakes.time, &owner};
    QSignalSpy full{&ticker, &ClockTicker::second};
    QSignalSpy missed{&ticker, &ClockTicker::missedSecond};
};

} // namespace

TEST_F(ClockTickerTest, EachSecondIsHandledOnce)
{
    AdvanceTo(At(10, 0, 1));
    AdvanceTo(At(10, 0, 1, 900));
    AdvanceTo(At(10, 0, 2));

    EXPECT_EQ(Seconds(full), (QList<QTime>{QTime(10, 0, 1), QTime(10, 0, 2)}));
    EXPECT_TRUE(missed.isEmpty());
}

TEST_F(ClockTickerTest, SecondsSkippedWhileHeldUpAreHandedOver)
{
    AdvanceTo(At(10, 0, 5));

    EXPECT_EQ(Seconds(missed),
              (QList<QTime>{QTime(10, 0, 1), QTime(10, 0, 2), QTime(10, 0, 3), QTime(10, 0, 4)}));
    EXPECT_EQ(Seconds(full), QList<QTime>{QTime(10, 0, 5)});
}

TEST_F(ClockTickerTest, AMinuteBackIsCaughtUpButALargerJumpIsNot)
{
    AdvanceTo(At(10, 1, 1));
    EXPECT_EQ(missed.size(), 60);
    missed.clear();
    full.clear();

    AdvanceTo(At(12, 0, 0));
    EXPECT_TRUE(missed.isEmpty());
    EXPECT_EQ(Seconds(full), QList<QTime>{QTime(12, 0, 0)});
}

TEST_F(ClockTickerTest, AClockSetBackGoesOnFromTheNewTime)
{
    AdvanceTo(At(10, 0, 3));
    full.clear();
    missed.clear();

    // A moment back: that second was handled already.
    AdvanceTo(At(10, 0, 2));
    EXPECT_TRUE(full.isEmpty());

    // An hour back: the tick goes on from there, running no triggers twice meanwhile.
    AdvanceTo(At(9, 0, 0));
    EXPECT_EQ(Seconds(full), QList<QTime>{QTime(9, 0, 0)});
    AdvanceTo(At(9, 0, 1));
    EXPECT_EQ(Seconds(full), QList<QTime>{QTime(9, 0, 1)});
    EXPECT_TRUE(missed.isEmpty());
}

TEST(ClockTickerRealTimeTest, TicksJustAfterTheSecondBegins)
{
    struct SystemTime final : TimeSource {
        QDateTime Now() const override { return QDateTime::currentDateTime(); }
    } time;
    QObject owner;
    ClockTicker ticker(time, &owner);
    QList<int> milliseconds;
    QObject::connect(&ticker, &ClockTicker::second, [&](const QDateTime&) {
        milliseconds << QDateTime::currentDateTime().time().msec();
    });
    ticker.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return milliseconds.size() >= 2; }, 5000));
    // Where the tick lands within its second is a property of the scheduling, not a
    // timing figure: it must be the start of the second, not anywhere in it.
    for (int ms : milliseconds)
        EXPECT_LT(ms, 500);
}
