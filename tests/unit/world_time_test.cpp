#include "world_time.h"
#include "zone_text.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

const QString kBeijing = QStringLiteral("(GMT+08:00).北京，重庆，香港特别行政区，乌鲁木齐");

std::string WallClock(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

QDateTime At(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

TEST(ComputeWorldTime, GoesBackByTheLocalOffsetAndOnByTheWorldOffset)
{
    const struct {
        const char* local;
        QString localZone;
        QString worldZone;
        const char* world;
    } cases[] = {
        {"2008-01-01 10:00:05", kBeijing, QStringLiteral("(GMT-05:00) 东部时间(美国和加拿大)"),
         "2007-12-31 21:00:05"},
        {"2008-01-01 10:00:05", kBeijing, QStringLiteral("(GMT+05:45).加德满都"),
         "2008-01-01 07:45:05"},
        {"2008-01-01 10:00:05", kBeijing, QStringLiteral("(GMT-03:30) 纽芬兰"),
         "2007-12-31 22:30:05"},
        // The world zone as shown with daylight saving ticked: an hour later.
        {"2008-01-01 10:00:05", kBeijing, QStringLiteral("(GMT-04:00) 东部时间(美国和加拿大)"),
         "2007-12-31 22:00:05"},
        {"2008-01-01 10:00:05", kBeijing, ZoneList()[26], "2008-01-01 02:00:05"},
        {"2008-01-01 10:00:05", kBeijing, ZoneList()[27], "2008-01-01 02:00:05"},
        {"2008-01-01 10:00:05", kBeijing, QString(), "2008-01-01 02:00:05"},
        // No local zone stored: the local time counts as UTC.
        {"2008-01-01 10:00:05", QString(), kBeijing, "2008-01-01 18:00:05"},
        {"2008-01-01 10:00:05", QString(), QString(), "2008-01-01 10:00:05"},
        // Local minutes are subtracted with their sign, too.
        {"2008-01-01 10:00:05", QStringLiteral("(GMT-03:30) 纽芬兰"),
         QStringLiteral("(GMT+05:45).加德满都"), "2008-01-01 19:15:05"},
        // Forward over the turn of the year, and onto a leap day.
        {"2007-12-31 20:00:00", QStringLiteral("(GMT-05:00) 东部时间(美国和加拿大)"), kBeijing,
         "2008-01-01 09:00:00"},
        {"2007-12-31 23:30:00", QStringLiteral("(GMT-10:00).夏威夷"),
         QStringLiteral("(GMT+13:00).努库阿洛法"), "2008-01-01 22:30:00"},
        {"2008-03-01 05:00:00", kBeijing, QStringLiteral("(GMT-12:00).日界线西"),
         "2008-02-29 09:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.local) + " " + c.localZone.toStdString() + " -> "
                     + c.worldZone.toStdString());
        EXPECT_EQ(WallClock(ComputeWorldTime(At(c.local), c.localZone, c.worldZone)), c.world);
    }
}

// The computer's own daylight-saving rules must not enter: on the night Berlin moves
// its clocks on, 01:30 local plus one hour is 02:30, an hour Berlin skips.
TEST(ComputeWorldTime, IgnoresTheDaylightSavingRulesOfThisComputer)
{
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid())
        GTEST_SKIP() << "no time zone data for Europe/Berlin";
    const QDateTime local(QDate(2008, 3, 30), QTime(1, 30), berlin);
    const QDateTime world = ComputeWorldTime(local, QStringLiteral("(GMT+01:00).中非西部"),
                                             QStringLiteral("(GMT+02:00) 开罗"));
    EXPECT_EQ(WallClock(world), "2008-03-30 02:30:00");
}

} // namespace
