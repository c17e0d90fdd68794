// The Daytime reply: when the gathered bytes make a whole line, and which lines give a
// moment. Every reply that is not exactly the NIST layout must give none, so that the
// computer's clock is never set from it.
#include "daytime_reply.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// A NIST reply as the servers send it.
const QByteArray kNist = "\n54841 09-01-10 07:41:05 00 0 0  50.0 UTC(NIST) *\n";

QDateTime Utc(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
}

struct Accepted {
    const char* why;
    QByteArray reply;
    QDateTime utc;
};

struct Refused {
    const char* why;
    QByteArray reply;
};

} // namespace

TEST(DaytimeReplyTest, RepliesInTheLayoutGiveTheirUtcMoment)
{
    const Accepted cases[] = {
        {"a NIST line", kNist, Utc(2009, 1, 10, 7, 41, 5)},
        {"year 99 is 2099", "\n51178 99-12-31 23:59:59 00 0 0 0.0 UTC(NIST) *\n",
         Utc(2099, 12, 31, 23, 59, 59)},
        {"year 00", "\n51544 00-01-01 00:00:00 00 0 0 0.0 UTC(NIST) *\n", Utc(2000, 1, 1, 0, 0, 0)},
        {"a leap day", "\n61000 28-02-29 12:00:00\n", Utc(2028, 2, 29, 12, 0, 0)},
        {"closed by the peer after the time", "\n54841 09-01-10 07:41:05",
         Utc(2009, 1, 10, 7, 41, 5)},
        {"a carriage return before the line feed", "\n54841 09-01-10 07:41:05 UTC\r\n",
         Utc(2009, 1, 10, 7, 41, 5)},
    };
    for (const Accepted& c : cases) {
        const std::optional<QDateTime> utc = ParseDaytimeReply(c.reply);
        ASSERT_TRUE(utc.has_value()) << c.why;
        EXPECT_EQ(*utc, c.utc) << c.why;
        EXPECT_EQ(utc->offsetFromUtc(), 0) << c.why;
    }
}

TEST(DaytimeReplyTest, RepliesOfAnyOtherShapeGiveNothing)
{
    QByteArray binary = kNist;
    binary[30] = '\x01';
    QByteArray highByte = kNist;
    highByte[40] = '\xB1';
    const Refused cases[] = {
        {"no leading line feed", "54841 09-01-10 07:41:05 00 0 0  50.0 UTC(NIST) *\n"},
        {"RFC 867 free layout", "21 DEC 2026 15:53:17 UTC\n"},
        {"the weekday layout", "Thursday, December 31, 2026 15:53:17-UTC\n"},
        {"empty", ""},
        {"a lone line feed", "\n"},
        {"cut inside the time", "\n54841 09-01-10 07:41:0"},
        {"slashes for dashes", "\n54841 09/01/10 07:41:05\n"},
        {"a letter in the day number", "\n5484x 09-01-10 07:41:05\n"},
        {"a letter in the minute", "\n54841 09-01-10 07:4x:05\n"},
        {"month 13", "\n54841 09-13-10 07:41:05\n"},
        {"February 30", "\n54841 09-02-30 07:41:05\n"},
        {"hour 24", "\n54841 09-01-10 24:41:05\n"},
        {"a leap second", "\n54841 09-01-10 23:59:60\n"},
        {"a control byte after the time", binary},
        {"a byte above ASCII after the time", highByte},
        {"a second line in the same bytes", "\n54841 09-01-10 07:41:05\nmore\n"},
        {"too long", "\n54841 09-01-10 07:41:05 " + QByteArray(kMaxDaytimeReplyBytes, 'x') + '\n'},
        {"a NUL inside", QByteArray("\n54841 09-01-10 07:41:05 \0 UTC\n", 31)},
    };
    for (const Refused& c : cases)
        EXPECT_FALSE(ParseDaytimeReply(c.reply).has_value()) << c.why;
}

TEST(DaytimeReplyTest, AReplyIsWholeAtTheLineFeedAfterItsFirstByte)
{
    struct Case {
        QByteArray received;
        bool whole;
        QByteArray line;
    };
    const Case cases[] = {
        {"", false, ""},
        {"\n", false, "\n"},
        {"\n54841 09-01-10", false, "\n54841 09-01-10"},
        {kNist, true, kNist},
        {kNist + "trailing", true, kNist},
        // A reply without its opening line feed ends at its first one.
        {"54841 09-01-10 07:41:05\nrest", true, "54841 09-01-10 07:41:05\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWholeDaytimeReply(c.received), c.whole) << c.received.toStdString();
        EXPECT_EQ(DaytimeReplyLine(c.received).toByteArray(), c.line) << c.received.toStdString();
    }
}
