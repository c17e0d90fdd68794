#include "gbk.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "run_directory.h"
#include "zone_text.h"

#include <QCryptographicHash>
#include <QMap>
#include <QPair>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string Show(const QString& text)
{
    return text.toStdString();
}

// The whole list as one GBK byte string, entries joined by "\n", hashed: its digest was
// taken from an encoder independent of Qt, so any changed byte of any entry shows.
TEST(ZoneList, IsTheSeventySixTextsByteForByteInGbk)
{
    const QStringList& zones = ZoneList();
    ASSERT_EQ(zones.size(), 76);
    QByteArray joined;
    for (const QString& zone : zones) {
        if (!joined.isEmpty())
            joined += '\n';
        joined += ToGbk(zone);
    }
    EXPECT_EQ(QCryptographicHash::hash(joined, QCryptographicHash::Sha256).toHex(),
              "6ca296911bb753254d198f28746c442ee4d20bb31308f813bed58a66a617d02f");

    // The entries whose punctuation is easiest to get wrong, byte for byte.
    EXPECT_EQ(ToGbk(zones[26]).toHex(),
              "28474d542920b8f1c1d6cdfed6ceb1ead7bccab1bce43a20b6bcb0d8c1d62cb0aeb6a1b1a42cc2d7b6"
              "d82cc0efcbb9b1be"); // half-width colon and commas
    EXPECT_EQ(ToGbk(zones[27]).toHex(),
              "28474d54292020202020202ebfa8c8f8b2bcc0bcbfa8a3acc3c9c2deceacd1c7"); // six blanks
    EXPECT_EQ(
        ToGbk(zones[41]).toHex(),
        "28474d542b30333a30302920c4aacbb9bfc6a3accaa5b1cbb5c3b1a42cb7fcb6fbbcd3b8f1c0d5"); // "，"
                                                                                           // and
                                                                                           // ","
    EXPECT_EQ(ToGbk(zones[5]).toHex(),
              "28474d542d30383a30302920ccabc6bdd1f3cab1bce428c3c0b9fabacdbcd3c4c3b4f329a3bbb5d9bbaa"
              "c4c9"); // ASCII brackets, "；"
    EXPECT_EQ(zones[57], QStringLiteral("(GMT+08:00).北京，重庆，香港特别行政区，乌鲁木齐"));
}

TEST(ZoneList, FitsTheLayoutOfAZoneText)
{
    int dots = 0;
    int blanks = 0;
    for (const QString& zone : ZoneList()) {
        const QByteArray bytes = ToGbk(zone);
        SCOPED_TRACE(Show(zone));
        EXPECT_LE(bytes.size(), 62);
        EXPECT_EQ(FromGbk(bytes), zone);
        EXPECT_TRUE(bytes.startsWith("(GMT"));
        if (bytes[4] == ')')
            continue;
        EXPECT_EQ(bytes[7], ':');
        EXPECT_EQ(bytes[10], ')');
        EXPECT_LE(bytes.size() - 12, 50); // the places
        dots += bytes[11] == '.';
        blanks += bytes[11] == ' ';
    }
    EXPECT_EQ(dots, 39);
    EXPECT_EQ(blanks, 35);
}

// Ordered by offset, and as many entries of each offset as the pickers offer; the two
// "(GMT)" entries read as offset 0 and stand between -01:00 and +01:00.
TEST(ZoneList, HoldsEachOffsetAsOftenAsListedInOrder)
{
    const QList<QPair<QPair<int, int>, int>> expected
        = {{{-12, 0}, 1}, {{-11, 0}, 1}, {{-10, 0}, 1}, {{-9, 0}, 1},   {{-8, 0}, 2}, {{-7, 0}, 3},
           {{-6, 0}, 4},  {{-5, 0}, 3},  {{-4, 0}, 3},  {{-3, -30}, 1}, {{-3, 0}, 3}, {{-2, 0}, 1},
           {{-1, 0}, 2},  {{0, 0}, 2},   {{1, 0}, 5},   {{2, 0}, 6},    {{3, 0}, 4},  {{3, 30}, 1},
           {{4, 0}, 2},   {{4, 30}, 1},  {{5, 0}, 2},   {{5, 30}, 1},   {{5, 45}, 1}, {{6, 0}, 3},
           {{6, 30}, 1},  {{7, 0}, 2},   {{8, 0}, 5},   {{9, 0}, 3},    {{9, 30}, 2}, {{10, 0}, 5},
           {{11, 0}, 1},  {{12, 0}, 2},  {{13, 0}, 1}};
    QList<QPair<QPair<int, int>, int>> actual;
    for (const QString& zone : ZoneList()) {
        const ZoneOffsetValue offset = ZoneOffset(zone);
        const QPair<int, int> key{offset.hours, offset.minutes};
        if (!actual.isEmpty() && actual.last().first == key)
            ++actual.last().second;
        else
            actual.append({key, 1});
    }
    EXPECT_EQ(actual, expected);
    EXPECT_TRUE(ToGbk(ZoneList()[26]).startsWith("(GMT)"));
    EXPECT_TRUE(ToGbk(ZoneList()[27]).startsWith("(GMT)"));
}

TEST(ZoneOffset, ReadsSignedHoursAndMinutes)
{
    const struct {
        const char* zone;
        int hours;
        int minutes;
    } cases[] = {
        {"(GMT+05:45).加德满都", 5, 45},
        {"(GMT-03:30) 纽芬兰", -3, -30},
        {"(GMT-02:30) 纽芬兰", -2, -30},
        {"(GMT+08:00).北京，重庆，香港特别行政区，乌鲁木齐", 8, 0},
        {"(GMT-12:00).日界线西", -12, 0},
        {"(GMT+14:00).努库阿洛法", 14, 0},
        {"(GMT-00:00) 亚速尔群岛", 0, 0},
        {"(GMT) 格林威治标准时间: 都柏林,爱丁堡,伦敦,里斯本", 0, 0},
        {"(GMT)      .卡萨布兰卡，蒙罗维亚", 0, 0},
        {"", 0, 0},
        {"北京", 0, 0},
        {"(GMT+08", 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const ZoneOffsetValue offset = ZoneOffset(QString::fromUtf8(c.zone));
        EXPECT_EQ(offset.hours, c.hours);
        EXPECT_EQ(offset.minutes, c.minutes);
    }
}

TEST(ZoneHourShift, MovesTheHourDigitsOnly)
{
    const struct {
        const char* zone;
        int delta;
        const char* shifted;
    } cases[] = {
        {"(GMT+08:00).北京，重庆，香港特别行政区，乌鲁木齐", +1,
         "(GMT+09:00).北京，重庆，香港特别行政区，乌鲁木齐"},
        {"(GMT+09:00).北京，重庆，香港特别行政区，乌鲁木齐", -1,
         "(GMT+08:00).北京，重庆，香港特别行政区，乌鲁木齐"},
        {"(GMT+09:30).阿德莱德", +1, "(GMT+10:30).阿德莱德"},
        {"(GMT+10:00).布里斯班", -1, "(GMT+09:00).布里斯班"},
        {"(GMT-10:00).夏威夷", +1, "(GMT-09:00).夏威夷"},
        {"(GMT-09:00).夏威夷", -1, "(GMT-10:00).夏威夷"},
        {"(GMT-12:00).日界线西", +1, "(GMT-11:00).日界线西"},
        {"(GMT+13:00).努库阿洛法", +1, "(GMT+14:00).努库阿洛法"},
        {"(GMT-01:00) 亚速尔群岛", +1, "(GMT-00:00) 亚速尔群岛"},
        {"(GMT-00:00) 亚速尔群岛", -1, "(GMT-01:00) 亚速尔群岛"},
        {"(GMT-03:30) 纽芬兰", +1, "(GMT-02:30) 纽芬兰"},
        {"(GMT+05:45).加德满都", +1, "(GMT+06:45).加德满都"},
        // Across zero the sign stays as written, and the field stays three bytes.
        {"(GMT-00:00) 亚速尔群岛", +1, "(GMT-01:00) 亚速尔群岛"},
        {"(GMT+00:00) x", -1, "(GMT-01:00) x"},
        {"(GMT+00:00) x", +1, "(GMT+01:00) x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.delta));
        EXPECT_EQ(Show(ZoneHourShift(QString::fromUtf8(c.zone), c.delta)), c.shifted);
    }
    const ZoneOffsetValue newfoundland
        = ZoneOffset(ZoneHourShift(QStringLiteral("(GMT-03:30) 纽芬兰"), +1));
    EXPECT_EQ(newfoundland.hours, -2);
    EXPECT_EQ(newfoundland.minutes, -30);
}

// A text without a sign and two digits at bytes 5-7 has no hour to move; writing into
// it would cut into the "(GMT)" entries' descriptions and could not be undone.
TEST(ZoneHourShift, LeavesTextsWithoutAnHourFieldAlone)
{
    const QStringList texts = {ZoneList()[26],
                               ZoneList()[27],
                               QString(),
                               QStringLiteral("(GMT+0"),
                               QStringLiteral("(GMT+8:00).x"),
                               QStringLiteral("(GMT 08:00).x"),
                               QStringLiteral("北京时间")};
    for (const QString& text : texts) {
        SCOPED_TRACE(Show(text));
        EXPECT_EQ(ZoneHourShift(text, +1), text);
        EXPECT_EQ(ZoneHourShift(text, -1), text);
    }
}

TEST(ZoneHourShift, UpThenDownGivesEveryEntryBackByteForByte)
{
    for (const QString& zone : ZoneList()) {
        SCOPED_TRACE(Show(zone));
        const QString up = ZoneHourShift(zone, +1);
        EXPECT_EQ(ToGbk(up).size(), ToGbk(zone).size());
        EXPECT_FALSE(up.contains(QChar::ReplacementCharacter));
        EXPECT_EQ(ToGbk(ZoneHourShift(up, -1)), ToGbk(zone));
        if (ToGbk(zone)[4] != ')') {
            const ZoneOffsetValue before = ZoneOffset(zone);
            const ZoneOffsetValue after = ZoneOffset(up);
            EXPECT_EQ(after.minutes, before.minutes);
            // An hour on, the minutes kept ("-01" up one is "-00", offset 0).
            EXPECT_EQ(after.hours, before.hours + 1);
        }
    }
}

TEST(ZonePlacesText, IsBytesThirteenToSixtyFourWithoutHalfCharacters)
{
    const struct {
        QString zone;
        QString places;
    } cases[] = {
        {ZoneList()[57], QStringLiteral("北京，重庆，香港特别行政区，乌鲁木齐")},
        {ZoneList()[28], QStringLiteral("阿姆斯特丹，柏林，伯尔尼，罗马，斯德哥尔摩，维也纳")},
        // A shifted entry keeps its hour field and so its places at byte 13.
        {QStringLiteral("(GMT-00:00) 亚速尔群岛"), QStringLiteral("亚速尔群岛")},
        // "北" sits on bytes 12-13: it is left out, not halved.
        {QStringLiteral("(GMT+08:00)北京"), QStringLiteral("京")},
        // 26 characters from byte 14: the last one would need byte 65.
        {QStringLiteral("(GMT+08:00).a") + QString(26, QChar(0x4e00)),
         QStringLiteral("a") + QString(25, QChar(0x4e00))},
        {QString(), QString()},
        // No ")" to start from: bytes 13 on, as for any text.
        {QStringLiteral("北京时间"), QString()},
        {QStringLiteral("abcdefghijkl北京"), QStringLiteral("北京")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.zone));
        EXPECT_EQ(Show(ZonePlacesText(c.zone)), Show(c.places));
    }
    EXPECT_EQ(ZoneTipText(ZoneList()[50]), QStringLiteral("当前时区： 加德满都"));
    EXPECT_EQ(ZoneTipText(QString()), QStringLiteral("当前时区： "));
}

// The "(GMT)" entries have no hour field, and their descriptions do not start at byte
// 13: the places follow the ")" and the blanks and dots after it, whole.
TEST(ZonePlacesText, TextsWithoutAnHourFieldStartAfterTheBracket)
{
    const struct {
        QString zone;
        QString places;
    } cases[] = {
        {ZoneList()[26], QStringLiteral("格林威治标准时间: 都柏林,爱丁堡,伦敦,里斯本")},
        {ZoneList()[27], QStringLiteral("卡萨布兰卡，蒙罗维亚")},
        {QStringLiteral("(GMT+8:00).北京"), QStringLiteral("北京")},
        {QStringLiteral("(GMT). . 北京"), QStringLiteral("北京")},
        {QStringLiteral("(GMT)"), QString()},
        {QStringLiteral("(GMT)   "), QString()},
        // Up to 52 bytes from where the places begin, no half character at the end.
        {QStringLiteral("(GMT) ") + QString(30, QChar(0x4e00)), QString(26, QChar(0x4e00))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.zone));
        EXPECT_EQ(Show(ZonePlacesText(c.zone)), Show(c.places));
    }
    EXPECT_EQ(ZoneTipText(ZoneList()[26]),
              QStringLiteral("当前时区： 格林威治标准时间: 都柏林,爱丁堡,伦敦,里斯本"));
}

// For every entry of the list the tip names all its places and nothing of its head.
TEST(ZonePlacesText, IsEveryEntryWithoutItsHeadWhole)
{
    for (const QString& zone : ZoneList()) {
        SCOPED_TRACE(Show(zone));
        qsizetype first = zone.indexOf(u')') + 1;
        while (first < zone.size() && (zone[first] == u' ' || zone[first] == u'.'))
            ++first;
        EXPECT_EQ(Show(ZonePlacesText(zone)), Show(zone.mid(first)));
        EXPECT_FALSE(ZonePlacesText(zone).isEmpty());
    }
}

// The choose-and-store steps against a real "\GMT.ini" in a fresh directory.
class ZoneChoice : public ::testing::Test {
protected:
    QString Read(const QString& key) const { return ReadIni(ini_, GmtIni::kSection, key); }

    QTemporaryDir directory_;
    QString ini_ = RunDirectory(directory_.path()).file(GmtIni::kFile);
    const QString kathmandu_ = ZoneList()[50];
    const QString kathmanduSummer_ = QStringLiteral("(GMT+06:45).加德满都");
};

TEST_F(ZoneChoice, UntickedStoresTheEntryAsChosen)
{
    EXPECT_EQ(StoreChosenZone(ini_, GmtIni::kWorldZone, kathmandu_, false), kathmandu_);
    EXPECT_EQ(Read(GmtIni::kWorldZone), kathmandu_);
    EXPECT_EQ(Read(GmtIni::kWorldDaylightSaving), QString()); // the flag is not touched
}

TEST_F(ZoneChoice, TickedStoresAndShowsTheEntryAnHourOn)
{
    ASSERT_TRUE(
        WriteIni(ini_, GmtIni::kSection, GmtIni::kLocalDaylightSaving, QStringLiteral("真")));
    EXPECT_EQ(StoreChosenZone(ini_, GmtIni::kLocalZone, kathmandu_, true), kathmanduSummer_);
    EXPECT_EQ(Read(GmtIni::kLocalZone), kathmanduSummer_);
    EXPECT_EQ(Read(GmtIni::kLocalDaylightSaving), QStringLiteral("真"));
    EXPECT_EQ(Read(GmtIni::kWorldZone), QString()); // the other picker's key stays away
}

TEST_F(ZoneChoice, TickThenUntickRestoresTheStoredEntry)
{
    const QList<QPair<QString, QString>> pickers
        = {{GmtIni::kWorldZone, GmtIni::kWorldDaylightSaving},
           {GmtIni::kLocalZone, GmtIni::kLocalDaylightSaving}};
    for (const QString& zone : {kathmandu_, ZoneList()[25], ZoneList()[26], ZoneList()[27]}) {
        for (const auto& [zoneKey, dstKey] : pickers) {
            SCOPED_TRACE(Show(zone + QLatin1Char(' ') + zoneKey));
            const QString shown = StoreChosenZone(ini_, zoneKey, zone, false);
            const QString ticked = StoreDaylightSavingToggle(ini_, zoneKey, dstKey, shown, true);
            EXPECT_EQ(ticked, ZoneHourShift(zone, +1));
            EXPECT_EQ(Read(zoneKey), ticked);
            EXPECT_EQ(Read(dstKey), QStringLiteral("真"));
            EXPECT_EQ(StoreDaylightSavingToggle(ini_, zoneKey, dstKey, ticked, false), zone);
            EXPECT_EQ(ToGbk(Read(zoneKey)), ToGbk(zone));
            EXPECT_EQ(Read(dstKey), QStringLiteral("假"));
        }
    }
}

// Before any zone was stored the combo box is empty: clicking the box stores the flag
// and leaves the zone empty.
TEST_F(ZoneChoice, ToggleWithNoZoneStoredKeepsTheZoneEmpty)
{
    EXPECT_EQ(StoreDaylightSavingToggle(ini_, GmtIni::kWorldZone, GmtIni::kWorldDaylightSaving,
                                        QString(), true),
              QString());
    EXPECT_EQ(Read(GmtIni::kWorldDaylightSaving), QStringLiteral("真"));
    EXPECT_EQ(Read(GmtIni::kWorldZone), QString());
}

} // namespace
