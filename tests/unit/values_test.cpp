#include "gbk.h"
#include "values.h"

#include <QByteArray>
#include <QVariant>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// In GBK this is 12 single bytes up to and including the dot, then 18 characters of two bytes
// each, 48 bytes in all. The GbkMid cases rely on these positions: 北 starts at byte 13, counted
// from 1.
const QString kZone = QStringLiteral("(GMT+08:00).北京，重庆，香港特别行政区，乌鲁木齐");

TEST(ToNumberTest, TextsReadAsDecimalOrZero)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},     {"abc", 0},   {"7.5", 7.5}, {" 12 ", 12},     {"+08", 8},
        {"-03", -3}, {"00", 0},    {"55", 55},   {"-0.25", -0.25}, {"inf", 0},
        {"nan", 0},  {"1e999", 0}, // not finite: no number a program can use
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToNumber(QString::fromUtf8(c.text)), c.expected);
        // A text inside a QVariant must read exactly as the plain QString does.
        EXPECT_EQ(ToNumber(QVariant(QString::fromUtf8(c.text))), c.expected);
    }
}

TEST(ToNumberTest, StoredValuesByTheirType)
{
    EXPECT_EQ(ToNumber(QVariant(true)), 1);
    EXPECT_EQ(ToNumber(QVariant(false)), 0);
    EXPECT_EQ(ToNumber(QVariant(143)), 143);
    EXPECT_EQ(ToNumber(QVariant(qlonglong(-40))), -40);
    // long is a type of its own beside int and qlonglong, with its own QVariant type id even where
    // its width equals one of theirs.
    EXPECT_EQ(ToNumber(QVariant::fromValue(85L)), 85) << "a long is a number too";
    EXPECT_EQ(ToNumber(QVariant::fromValue(short(-7))), -7);
    EXPECT_EQ(ToNumber(QVariant(76.5)), 76.5);
    EXPECT_EQ(ToNumber(QVariant(QByteArray("7"))), 0) << "bytes are never a number";
    EXPECT_EQ(ToNumber(QVariant()), 0);
    EXPECT_EQ(ToNumber(QVariant(std::numeric_limits<double>::quiet_NaN())), 0);
}

// The fraction is cut, not rounded down: -7.9 gives -7 where floor would give -8. Clamping matters
// because C++ leaves the conversion of a double outside the range of int undefined.
TEST(ToWholeTest, TruncatesTowardZero)
{
    const struct {
        double value;
        int expected;
    } cases[] = {
        {7.9, 7},
        {-7.9, -7},
        {7.0, 7},
        {0.5, 0},
        {-0.5, 0},
        {76.5, 76},
        {-1.0, -1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e12, std::numeric_limits<int>::max()}, // out of range clamps rather than overflows
        {-1e12, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ToWhole(c.value), c.expected);
    }
}

// The digits kept are fewer than a double can show: 0.1 + 0.2 is 0.30000000000000004 and comes out
// as 0.3. They count from the first digit that is not zero, so 1234567.25e-12 keeps all nine of
// its digits behind the leading zeros. A negative zero loses its sign.
TEST(ToTextTest, PlainDecimalDigits)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {7, "7"},
        {7.5, "7.5"},
        {0, "0"},
        {-3, "-3"},
        {-0.0, "0"},
        {143, "143"},
        {-7.25, "-7.25"},
        {0.1 + 0.2, "0.3"},
        {39459.5, "39459.5"},
        // Far from 1, still no exponent.
        {1e-5, "0.00001"},
        {-2.5e-7, "-0.00000025"},
        {1.5e20, "150000000000000000000"},
        {1e16, "10000000000000000"},
        {1234567.25e-12, "0.00000123456725"},
        // No decimal text stands for these; the rules read them as 0 (see ToNumber).
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToText(c.value), QString::fromUtf8(c.expected));
    }
    // An int argument must give the same text as the double of that value.
    EXPECT_EQ(ToText(7), QStringLiteral("7"));
    EXPECT_EQ(ToText(0), QStringLiteral("0"));
    EXPECT_EQ(ToText(-3), QStringLiteral("-3"));
}

TEST(ToTextTest, EveryFiniteNumberReadsBackAsItselfToFifteenDigits)
{
    using limits = std::numeric_limits<double>;
    const double cases[] = {
        limits::max(),
        -limits::max(),
        std::nextafter(limits::max(), 0.0),
        1.797693134862315e308, // the last that fifteen digits round past the largest double
        1.79769313486231e308,
        1e308,
        limits::min(),
        limits::denorm_min(),
        -limits::denorm_min(),
        9.0e15, // just past the numbers written as whole 64-bit integers
        -9.0e15 - 2.0,
        123456789.123456789,
        0.1 + 0.2,
    };
    for (const double value : cases) {
        SCOPED_TRACE(value);
        const QString text = ToText(value);
        EXPECT_FALSE(text.contains(u'e')) << text.toStdString();
        const double back = ToNumber(text);
        ASSERT_TRUE(std::isfinite(back)) << text.toStdString();
        EXPECT_LE(std::fabs(back - value), std::fabs(value) * 5e-15) << text.toStdString();
        EXPECT_EQ(ToText(back), text) << "a text read back is written the same";
    }
    EXPECT_EQ(ToText(limits::max()), QStringLiteral("17976931348623157") + QString(292, u'0'));
    EXPECT_EQ(ToNumber(ToText(limits::max())), limits::max());
}

// The limit is an absolute distance and does not grow with the values: 2e-7 is too far at 1.0 and
// at 0.0 alike. 0.1 + 0.2 misses 0.3 by about 5.6e-17, enough to make == fail.
TEST(NearlyEqualTest, WithinOneTenMillionth)
{
    EXPECT_TRUE(NearlyEqual(1.0, 1.0 + 0.5e-7));
    EXPECT_TRUE(NearlyEqual(0.1 + 0.2, 0.3));
    EXPECT_TRUE(NearlyEqual(-2.0, -2.0 - 0.9e-7));
    EXPECT_FALSE(NearlyEqual(1.0, 1.0 + 2e-7));
    EXPECT_FALSE(NearlyEqual(0.0, -2e-7));
}

TEST(FlagTextTest, OnlyTrueTextItselfIsTrue)
{
    EXPECT_EQ(FlagText(true), QStringLiteral("真"));
    EXPECT_EQ(FlagText(false), QStringLiteral("假"));
    EXPECT_TRUE(IsTrueText(FlagText(true)));
    // Nothing is trimmed and no other spelling counts: one space on either side already makes the
    // text not true.
    for (const QString& other :
         {QStringLiteral("假"), QString(), QStringLiteral("真 "), QStringLiteral(" 真"),
          QStringLiteral("1"), QStringLiteral("true")}) {
        SCOPED_TRACE(other.toStdString());
        EXPECT_FALSE(IsTrueText(other));
    }
}

TEST(ChineseNumeralTest, DigitsZeroToNine)
{
    QString all;
    for (int digit = 0; digit <= 9; ++digit)
        all += ChineseNumeral(digit);
    EXPECT_EQ(all, QStringLiteral("零一二三四五六七八九"));
    // Outside 0 to 9 the result is empty, so a caller gets no text rather than a wrong numeral.
    EXPECT_EQ(ChineseNumeral(-1), QString());
    EXPECT_EQ(ChineseNumeral(10), QString());
}

TEST(WeekdayTextTest, MondayToSunday)
{
    // 2008-01-07 was a Monday.
    const QStringList week
        = {QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"),
           QStringLiteral("星期四"), QStringLiteral("星期五"), QStringLiteral("星期六"),
           QStringLiteral("星期日")};
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(WeekdayText(QDate(2008, 1, 7).addDays(day)), week[day]) << day;
    // QDate numbers the weekdays from 1 and gives 0 for an invalid date, and the numeral for 0 is
    // 零; hence the text that must not appear.
    EXPECT_EQ(WeekdayText(QDate()), QString()) << "no date is no weekday, not \"星期零\"";
}

// The whole part is the day and the fraction is the time of day, and the sign belongs to the day
// alone. For 6:00 on 1899-12-29 the day is -1 and the time 0.25, which together make -1.25 and not
// -0.75; 18:00 a day earlier is -2 with 0.75, so -2.75.
TEST(DateTimeValueTest, DaysSinceTheEpochWithTheTimeInTheFraction)
{
    const struct {
        QDateTime moment;
        double value;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0},
        {QDateTime(QDate(1899, 12, 30), QTime(12, 0)), 0.5},
        {QDateTime(QDate(1899, 12, 31), QTime(18, 0)), 1.75},
        {QDateTime(QDate(2008, 1, 12), QTime(0, 0)), 39459},
        {QDateTime(QDate(2008, 1, 12), QTime(12, 0)), 39459.5},
        // Before the epoch the day counts back and the time of day still counts forward.
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {QDateTime(QDate(1899, 12, 28), QTime(18, 0)), -2.75},
        {QDateTime(QDate(1899, 12, 29), QTime(0, 0)), -1},
        // The range the memo dates are clamped to.
        {QDateTime(QDate(100, 1, 1), QTime(0, 0)), -657434},
        {QDateTime(QDate(9999, 12, 31), QTime(0, 0)), 2958465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment.toString(Qt::ISODate).toStdString());
        // The value is a double and is compared with a tolerance, but the way back must hit the
        // moment exactly.
        EXPECT_TRUE(NearlyEqual(ToDateTimeValue(c.moment), c.value)) << ToDateTimeValue(c.moment);
        EXPECT_EQ(FromDateTimeValue(c.value), c.moment);
    }
}

// A millisecond is about 1.16e-8 of a day, less than NearlyEqual tells apart, so the moments are
// compared and not the values. Two of them lie before the epoch with a time of day, where the
// fraction is added away from zero.
TEST(DateTimeValueTest, RoundTripsToTheMillisecond)
{
    for (const QDateTime& moment : {QDateTime(QDate(2008, 1, 12), QTime(10, 37, 59, 123)),
                                    QDateTime(QDate(1899, 12, 29), QTime(23, 59, 59, 999)),
                                    QDateTime(QDate(1776, 7, 4), QTime(0, 0, 1)),
                                    QDateTime(QDate(2038, 1, 19), QTime(3, 14, 8))}) {
        SCOPED_TRACE(moment.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(FromDateTimeValue(ToDateTimeValue(moment)), moment);
    }
}

// 39459.9999999999 is about 9 microseconds short of midnight, less than the millisecond a QTime
// can hold. -0.5 has no day part to carry the sign, so it names the same noon as 0.5; a value
// turned into a moment and back need not be the same value.
TEST(DateTimeValueTest, ValuesBetweenTheMoments)
{
    // A fraction a hair below a whole day rounds up to the next midnight, on both sides.
    EXPECT_EQ(FromDateTimeValue(39459.9999999999), QDateTime(QDate(2008, 1, 13), QTime(0, 0)));
    EXPECT_EQ(FromDateTimeValue(-1.9999999999), QDateTime(QDate(1899, 12, 28), QTime(0, 0)));
    // Between -1 and 0 the day is the epoch's own.
    EXPECT_EQ(FromDateTimeValue(-0.5), QDateTime(QDate(1899, 12, 30), QTime(12, 0)));
    // A corrupt value that no date can have reads as the epoch.
    for (const double corrupt : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300,
                                 std::numeric_limits<double>::infinity()})
        EXPECT_EQ(FromDateTimeValue(corrupt), QDateTime(QDate(1899, 12, 30), QTime(0, 0)))
            << corrupt;
}

TEST(GbkTest, RoundTripAndBytes)
{
    for (const QString& text : {kZone, QStringLiteral("真假"), QStringLiteral("plain ascii"),
                                QString(), QStringLiteral("乚乕")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(FromGbk(ToGbk(text)), text);
    }
    EXPECT_EQ(ToGbk(QStringLiteral("真")), QByteArray("\xD5\xE6"));
    EXPECT_EQ(ToGbk(QStringLiteral("假")), QByteArray("\xBC\xD9"));
    EXPECT_EQ(ToGbk(kZone).size(), 48);
}

TEST(GbkTest, MidCountsBytesAndLeavesOutCutCharacters)
{
    // Start counts from 1, and both numbers count GBK bytes. {14, 4} covers bytes 14 to 17: the
    // second half of 北, all of 京 at 15 and 16, and the first half of the comma, so only 京 is left.
    // A length past the end stops at byte 48, a start past it or a negative length gives an empty
    // text, and the largest start and length together no longer fit an int.
    const struct {
        int start;
        int length;
        const char* expected;
    } cases[] = {
        {1, 11, "(GMT+08:00)"},
        {5, 3, "+08"},
        {9, 2, "00"},
        {12, 1, "."},
        {13, 52, "北京，重庆，香港特别行政区，乌鲁木齐"},
        {13, 3, "北"}, // the second byte of 京 is cut off
        {14, 4, "京"}, // 北 and ， each lose a byte
        {14, 1, ""},
        {40, 100, "乌鲁木齐"}, // starts on the second byte of the last ，
        {49, 5, ""},
        // Lengths that run past the end of any int.
        {13, std::numeric_limits<int>::max(), "北京，重庆，香港特别行政区，乌鲁木齐"},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), ""},
        {1, -5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.length));
        EXPECT_EQ(GbkMid(kZone, c.start, c.length), QString::fromUtf8(c.expected));
    }
}

TEST(GbkTest, TextsGbkCannotHoldAreWrittenInGb18030AndReadBack)
{
    // A pure GBK text keeps its GBK bytes.
    EXPECT_EQ(ToGbk(QStringLiteral("北京 ab")), QByteArray("\xB1\xB1\xBE\xA9 ab"));
    const QString beyondGbk = QStringLiteral("北京 😀 𠀀 ❤ end"); // emoji, CJK extension B
    const QByteArray bytes = ToGbk(beyondGbk);
    // The text itself has no question mark, so one in the bytes could only stand for a character
    // that was lost.
    EXPECT_FALSE(bytes.contains('?')) << "nothing is lost as a question mark";
    EXPECT_TRUE(bytes.startsWith("\xB1\xB1\xBE\xA9 ")) << "the GBK part keeps its bytes";
    EXPECT_EQ(FromGbk(bytes), beyondGbk);
    // Counted by whole characters: a four-byte character is in or out as a whole.
    EXPECT_EQ(GbkMid(QStringLiteral("a😀b"), 2, 4), QStringLiteral("😀"));
    // The letter a is byte 1 and the emoji takes bytes 2 to 5. Three bytes from 2 end at byte 4,
    // so the cut emoji is dropped whole.
    EXPECT_EQ(GbkMid(QStringLiteral("a😀b"), 2, 3), QString());
}

// Texts with characters whose bytes differ between GBK and GB18030, or that only GB18030
// holds: "€" is one byte in GBK, U+E000 and U+E7C7 are GBK's user-defined area, U+FFFD
// and the emoji take four bytes, and half a surrogate pair is written as U+FFFD.
const QString kEuroEmoji = QStringLiteral("€😀");
const QString kUserDefinedReplacement = QString(QChar(0xE000)) + QChar(0xFFFD) + u'北';
const QString kUserDefinedAroundEmoji
    = QString(QChar(0xE7C7)) + QStringLiteral("😀") + QChar(0xE7C7);
const QString kLoneSurrogate = QString(u'a') + QChar(0xD800) + u'b';

TEST(GbkTest, MidOfTextsBeyondGbkCountsTheBytesAsWritten)
{
    const struct {
        const QString& text;
        int start;
        int length;
        QString expected;
    } cases[] = {
        {kEuroEmoji, 1, 1, QStringLiteral("€")},
        {kEuroEmoji, 1, 4, QStringLiteral("€")},
        {kEuroEmoji, 1, 5, kEuroEmoji},
        {kEuroEmoji, 2, 4, QStringLiteral("😀")},
        {kEuroEmoji, 2, 3, QString()},
        {kUserDefinedReplacement, 1, 2, QString(QChar(0xE000))},
        {kUserDefinedReplacement, 3, 4, QString(QChar(0xFFFD))},
        {kUserDefinedReplacement, 3, 6, QString(QChar(0xFFFD)) + u'北'},
        {kUserDefinedReplacement, 4, 5, QStringLiteral("北")},
        {kUserDefinedAroundEmoji, 3, 6, QStringLiteral("😀") + QChar(0xE7C7)},
        {kUserDefinedAroundEmoji, 1, 8, kUserDefinedAroundEmoji},
        {kLoneSurrogate, 1, 1, QStringLiteral("a")},
        {kLoneSurrogate, 2, 4, QString(QChar(0xD800))},
        {kLoneSurrogate, 6, 1, QStringLiteral("b")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToGbk(c.text).toHex(' ').toStdString() + " from " + std::to_string(c.start)
                     + ", " + std::to_string(c.length));
        EXPECT_EQ(GbkMid(c.text, c.start, c.length), c.expected);
    }
    // Every cut of these texts is a piece of the text no longer than asked.
    for (const QString& text :
         {kEuroEmoji, kUserDefinedReplacement, kUserDefinedAroundEmoji, kLoneSurrogate}) {
        const int size = static_cast<int>(ToGbk(text).size());
        for (int start = 1; start <= size + 1; ++start)
            for (int length = 0; length <= size + 1; ++length) {
                SCOPED_TRACE(ToGbk(text).toHex(' ').toStdString() + " from " + std::to_string(start)
                             + ", " + std::to_string(length));
                const QString cut = GbkMid(text, start, length);
                EXPECT_LE(ToGbk(cut).size(), length);
                EXPECT_TRUE(text.contains(cut));
            }
    }
}

TEST(GbkTest, MixedTextsReadBackAsWritten)
{
    // GBK's own bytes stay as they are beside four-byte characters.
    EXPECT_EQ(ToGbk(kEuroEmoji), QByteArray::fromHex("80 9439fc36"));
    EXPECT_EQ(ToGbk(kUserDefinedReplacement), QByteArray::fromHex("aaa1 8431a437 b1b1"));
    for (const QString& text : {kEuroEmoji, kUserDefinedReplacement, kUserDefinedAroundEmoji}) {
        SCOPED_TRACE(ToGbk(text).toHex(' ').toStdString());
        EXPECT_EQ(FromGbk(ToGbk(text)), text);
    }
    // One decoder for a file's lines: a line with a four-byte character does not change how
    // the next is read.
    GbkDecoder decoder;
    EXPECT_EQ(decoder.decode(ToGbk(QStringLiteral("😀"))), QStringLiteral("😀"));
    EXPECT_EQ(decoder.decode(QByteArray::fromHex("80")), QStringLiteral("€"));
    EXPECT_EQ(decoder.decode(QByteArray::fromHex("aaa1")), QString(QChar(0xE000)));
}

} // namespace
