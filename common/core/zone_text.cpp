#include "zone_text.h"

#include "gbk.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "values.h"

#include <cstdlib>

namespace {

// 0-based indexes into the GBK bytes of a zone text.
constexpr qsizetype kSignAt = 4;
constexpr qsizetype kHoursAt = 5;
constexpr qsizetype kMinutesAt = 8;
constexpr qsizetype kHourFieldLength = 3;
constexpr int kPlacesStart = 13;
constexpr int kPlacesLength = 52;

bool IsAsciiDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

// The sign and two digits that a shift may rewrite.
bool HasHourField(const QByteArray& bytes)
{
    return bytes.size() >= kHoursAt + 2 && (bytes[kSignAt] == '+' || bytes[kSignAt] == '-')
        && IsAsciiDigit(bytes[kHoursAt]) && IsAsciiDigit(bytes[kHoursAt + 1]);
}

// Bytes read as a number the way every stored text is: non-numeric gives 0. Latin-1
// keeps each byte one character, so half a GBK character cannot look like a digit.
int NumberOfBytes(const QByteArray& bytes)
{
    return ToWhole(ToNumber(QString::fromLatin1(bytes)));
}

// The three-byte hour field for hour n after the sign the text had. A "+" text goes
// negative only from "+00" down one: that is written "-01", so that the field stays
// three bytes and the hour is the one asked for.
QByteArray HourField(char sign, int n)
{
    if (n < 0)
        sign = '-';
    const QByteArray digits = QByteArray::number(std::abs(n));
    if (digits.size() >= 2)
        return sign == '-' ? QByteArray::number(n) : sign + digits;
    return QByteArray(1, sign) + '0' + digits;
}

} // namespace

const QStringList& ZoneList()
{
    static const QStringList zones = {
        QStringLiteral("(GMT-12:00).日界线西"),
        QStringLiteral("(GMT-11:00).中途岛，萨摩亚群岛"),
        QStringLiteral("(GMT-10:00).夏威夷"),
        QStringLiteral("(GMT-09:00) 阿拉斯加"),
        QStringLiteral("(GMT-08:00) 蒂华纳，下加利福尼亚州"),
        QStringLiteral("(GMT-08:00) 太平洋时间(美国和加拿大)；蒂华纳"),
        QStringLiteral("(GMT-07:00) 山地时间(美国和加拿大)"),
        QStringLiteral("(GMT-07:00).亚利桑那"),
        QStringLiteral("(GMT-07:00) 奇瓦瓦，拉巴斯，马扎特兰"),
        QStringLiteral("(GMT-06:00).萨斯喀彻温"),
        QStringLiteral("(GMT-06:00) 中部时间(美国和加拿大)"),
        QStringLiteral("(GMT-06:00).中美洲"),
        QStringLiteral("(GMT-06:00) 瓜达拉哈拉，墨西哥城，蒙特雷"),
        QStringLiteral("(GMT-05:00).波哥大，利马，基多"),
        QStringLiteral("(GMT-05:00) 东部时间(美国和加拿大)"),
        QStringLiteral("(GMT-05:00).印地安那州(东部)"),
        QStringLiteral("(GMT-04:00) 大西洋时间(加拿大)"),
        QStringLiteral("(GMT-04:00).加拉加斯，拉巴斯"),
        QStringLiteral("(GMT-04:00).圣地亚哥"),
        QStringLiteral("(GMT-03:30) 纽芬兰"),
        QStringLiteral("(GMT-03:00).巴西利亚"),
        QStringLiteral("(GMT-03:00) 布宜诺斯艾利斯，乔治敦"),
        QStringLiteral("(GMT-03:00) 格陵兰"),
        QStringLiteral("(GMT-02:00) 中大西洋"),
        QStringLiteral("(GMT-01:00).佛得角群岛"),
        QStringLiteral("(GMT-01:00) 亚速尔群岛"),
        QStringLiteral("(GMT) 格林威治标准时间: 都柏林,爱丁堡,伦敦,里斯本"),
        QStringLiteral("(GMT)      .卡萨布兰卡，蒙罗维亚"),
        QStringLiteral("(GMT+01:00) 阿姆斯特丹，柏林，伯尔尼，罗马，斯德哥尔摩，维也纳"),
        QStringLiteral("(GMT+01:00) 贝尔格莱德，布拉迪斯拉发，布达佩斯，卢布尔雅那"),
        QStringLiteral("(GMT+01:00) 布鲁塞尔，哥本哈根，马德里，巴黎"),
        QStringLiteral("(GMT+01:00) 萨拉热窝，斯科普里，华沙，萨格勒布"),
        QStringLiteral("(GMT+01:00).中非西部"),
        QStringLiteral("(GMT+02:00) 布加勒斯特"),
        QStringLiteral("(GMT+02:00).哈拉雷，比勒陀利亚"),
        QStringLiteral("(GMT+02:00) 赫尔辛基，基辅，里加，索非亚，塔林，维尔纽斯"),
        QStringLiteral("(GMT+02:00) 开罗"),
        QStringLiteral("(GMT+02:00) 雅典，伊斯坦布尔，明斯克"),
        QStringLiteral("(GMT+02:00) 耶路撒冷"),
        QStringLiteral("(GMT+03:00) 巴格达"),
        QStringLiteral("(GMT+03:00).科威特，利雅得"),
        QStringLiteral("(GMT+03:00) 莫斯科，圣彼得堡,伏尔加格勒"),
        QStringLiteral("(GMT+03:00).内罗毕"),
        QStringLiteral("(GMT+03:30).德黑兰"),
        QStringLiteral("(GMT+04:00) 阿布扎比，马斯喀特"),
        QStringLiteral("(GMT+04:00) 巴库，第比利斯，埃里温"),
        QStringLiteral("(GMT+04:30) 喀布尔"),
        QStringLiteral("(GMT+05:00) 叶卡捷琳堡"),
        QStringLiteral("(GMT+05:00).伊斯兰堡，卡拉奇，塔什干"),
        QStringLiteral("(GMT+05:30).马德拉斯，加尔各答，孟买，新德里"),
        QStringLiteral("(GMT+05:45).加德满都"),
        QStringLiteral("(GMT+06:00) 阿拉木图，新西伯利亚"),
        QStringLiteral("(GMT+06:00).阿斯塔纳，达卡"),
        QStringLiteral("(GMT+06:00) 斯里哈亚华登尼普拉"),
        QStringLiteral("(GMT+06:30).仰光"),
        QStringLiteral("(GMT+07:00) 克拉斯诺亚尔斯克"),
        QStringLiteral("(GMT+07:00).曼谷，河内，雅加达"),
        QStringLiteral("(GMT+08:00).北京，重庆，香港特别行政区，乌鲁木齐"),
        QStringLiteral("(GMT+08:00).吉隆坡，新加坡"),
        QStringLiteral("(GMT+08:00).珀斯"),
        QStringLiteral("(GMT+08:00).台北"),
        QStringLiteral("(GMT+08:00) 伊尔库茨克，乌兰巴图"),
        QStringLiteral("(GMT+09:00).大坂，札幌，东京"),
        QStringLiteral("(GMT+09:00).首尔(汉城)"),
        QStringLiteral("(GMT+09:00) 雅库茨克"),
        QStringLiteral("(GMT+09:30).阿德莱德"),
        QStringLiteral("(GMT+09:30).达尔文"),
        QStringLiteral("(GMT+10:00).布里斯班"),
        QStringLiteral("(GMT+10:00) 符拉迪沃斯托克"),
        QStringLiteral("(GMT+10:00).关岛，莫尔兹比港"),
        QStringLiteral("(GMT+10:00).霍巴特"),
        QStringLiteral("(GMT+10:00).堪培拉，墨尔本，悉尼"),
        QStringLiteral("(GMT+11:00).马加丹，索罗门群岛，新喀里多尼亚"),
        QStringLiteral("(GMT+12:00).奥克兰，惠灵顿"),
        QStringLiteral("(GMT+12:00).斐济，堪察加半岛，马绍尔群岛"),
        QStringLiteral("(GMT+13:00).努库阿洛法"),
    };
    return zones;
}

ZoneOffsetValue ZoneOffset(const QString& zone)
{
    const QByteArray bytes = ToGbk(zone);
    // The minutes take the sign of byte 5: "(GMT-03:30)" is 3 h 30 min behind.
    const QByteArray minutes = bytes.mid(kSignAt, 1) + bytes.mid(kMinutesAt, 2);
    return {NumberOfBytes(bytes.mid(kSignAt, kHourFieldLength)), NumberOfBytes(minutes)};
}

QString ZoneHourShift(const QString& zone, int delta)
{
    QByteArray bytes = ToGbk(zone);
    if ((delta != 1 && delta != -1) || !HasHourField(bytes))
        return zone;
    const char sign = bytes[kSignAt];
    const int hours = NumberOfBytes(bytes.mid(kSignAt, kHourFieldLength));
    const int shifted = hours + delta;
    if (std::abs(shifted) > 99)
        return zone;
    bytes.replace(kSignAt, kHourFieldLength, HourField(sign, shifted));
    return FromGbk(bytes);
}

QString ZonePlacesText(const QString& zone)
{
    const QByteArray bytes = ToGbk(zone);
    const qsizetype close = bytes.indexOf(')');
    if (HasHourField(bytes) || close < 0)
        return GbkMid(zone, kPlacesStart, kPlacesLength);
    // Without an hour field the places do not begin at byte 13: "(GMT) 格林威治…" has
    // its description from byte 7. They begin after the ")" and the blanks and dots
    // behind it; none of these bytes can be the second half of a GBK character.
    qsizetype first = close + 1;
    while (first < bytes.size() && (bytes[first] == ' ' || bytes[first] == '.'))
        ++first;
    return GbkMid(zone, static_cast<int>(first) + 1, kPlacesLength);
}

QString ZoneTipText(const QString& zone)
{
    return QStringLiteral("当前时区： ") + ZonePlacesText(zone);
}

QString StoreChosenZone(const QString& iniFile, const QString& zoneKey, const QString& chosen,
                        bool daylightSavingTicked)
{
    WriteIni(iniFile, GmtIni::kSection, zoneKey, chosen);
    if (!daylightSavingTicked)
        return chosen;
    // The stored text carries the daylight-saving hour, so no reader adds it again.
    WriteIni(iniFile, GmtIni::kSection, zoneKey, ZoneHourShift(chosen, +1));
    return ReadIni(iniFile, GmtIni::kSection, zoneKey);
}

QString StoreDaylightSavingToggle(const QString& iniFile, const QString& zoneKey,
                                  const QString& dstKey, const QString& currentText, bool nowTicked)
{
    WriteIni(iniFile, GmtIni::kSection, dstKey, FlagText(nowTicked));
    WriteIni(iniFile, GmtIni::kSection, zoneKey, ZoneHourShift(currentText, nowTicked ? +1 : -1));
    return ReadIni(iniFile, GmtIni::kSection, zoneKey);
}
