#pragma once

#include "record_file.h"
#include "run_directory.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// The settings file "Data/nlsj.edb" and its one record of 35 fields, declared once here:
// each field's name, the type it is stored with, and the value the record ships with,
// which is also what the windows show before the record is loaded.
//
// A key converts to its field name, so RecordFile calls take it as they take a name.

// T is the type a reader takes the field as: bool, int (a number made whole by
// truncation), double, QString or QByteArray. The first-start value keeps the type it
// is stored with (a whole inset ships as an int).
template <typename T>
struct SettingKey {
    QString name;
    QVariant firstStart;

    operator const QString&() const { return name; }
};

// A stored value as a reader of type T takes it: a flag, text or bytes only when stored
// as that type (anything else is false or empty), a number by the value rules.
template <typename T>
T SettingValue(const QVariant& stored);
template <>
bool SettingValue<bool>(const QVariant& stored);
template <>
int SettingValue<int>(const QVariant& stored);
template <>
double SettingValue<double>(const QVariant& stored);
template <>
QString SettingValue<QString>(const QVariant& stored);
template <>
QByteArray SettingValue<QByteArray>(const QVariant& stored);

// A colour as the record keeps it: red in the lowest byte, green in the second, blue
// in the third.
constexpr int StoredRgb(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

namespace SettingsField {
// Options of the clock's menu.
inline const SettingKey<bool> kDigitalClockOption{QStringLiteral("数字时钟选项"), false};
inline const SettingKey<bool> kChimeOption{QStringLiteral("报时选项"), true};
inline const SettingKey<bool> kAlarmOption{QStringLiteral("闹铃选项"), true};
inline const SettingKey<bool> kMemoOption{QStringLiteral("备忘录选项"), true};
inline const SettingKey<bool> kKeepOnTopOption{QStringLiteral("保持最前选项"), false};
inline const SettingKey<bool> kClockHidden{QStringLiteral("时钟隐藏"), false};
inline const SettingKey<bool> kAutorun{QStringLiteral("自动运行"), true};
// The clock window's place and size; the size step 10 … 6 of the settings program.
inline const SettingKey<int> kWindowLeft{QStringLiteral("窗体左边"), 850};
inline const SettingKey<int> kWindowTop{QStringLiteral("窗体顶边"), 20};
inline const SettingKey<int> kClockSize{QStringLiteral("钟表宽高"), 143};
inline const SettingKey<int> kSizeStep{QStringLiteral("皮肤默认"), 10};
// The face picture: the build puts the default skin's bytes here.
inline const SettingKey<QByteArray> kSkin{QStringLiteral("皮肤"), QByteArray()};
inline const SettingKey<bool> kRectangularOutline{QStringLiteral("皮肤外形"), false};
// Hand colours that stand out on a light face.
inline const SettingKey<int> kHourHandColour{QStringLiteral("时针"), StoredRgb(0x00, 0x20, 0x80)};
inline const SettingKey<int> kMinuteHandColour{QStringLiteral("分针"), StoredRgb(0x20, 0x60, 0x20)};
inline const SettingKey<int> kSecondHandColour{QStringLiteral("秒针"), StoredRgb(0xC0, 0x00, 0x00)};
// Hand insets, pixels from the face's edge: whole at size step 10, fractions below.
inline const SettingKey<double> kHourInset1{QStringLiteral("时针长1"), 40};
inline const SettingKey<double> kHourInset2{QStringLiteral("时针长2"), 58};
inline const SettingKey<double> kHourInset3{QStringLiteral("时针长3"), 56};
inline const SettingKey<double> kHourInset4{QStringLiteral("时针长4"), 80};
inline const SettingKey<double> kMinuteInset1{QStringLiteral("分针长1"), 30};
inline const SettingKey<double> kMinuteInset2{QStringLiteral("分针长2"), 27};
inline const SettingKey<double> kSecondInset1{QStringLiteral("秒针长1"), 20};
inline const SettingKey<double> kSecondInset2{QStringLiteral("秒针长2"), 85};
inline const SettingKey<int> kTransparency{QStringLiteral("透明度"), 255};
inline const SettingKey<int> kDefaultTransparency{QStringLiteral("默认透明度"), 255};
// The alarm: hour on the 12-hour dial and minute as texts, the slider's place a double.
inline const SettingKey<bool> kAlarmPm{QStringLiteral("PM"), false};
inline const SettingKey<QString> kAlarmHour{QStringLiteral("设定时"), QStringLiteral("0")};
inline const SettingKey<QString> kAlarmMinute{QStringLiteral("设定分"), QStringLiteral("0")};
inline const SettingKey<double> kAlarmSliderPosition{QStringLiteral("闹铃时间"), 0.0};
// The user's choice; no path is known when the record is made.
inline const SettingKey<QString> kRingtonePath{QStringLiteral("铃声地址"), QString()};
// The timed shutdown, not armed and without a time.
inline const SettingKey<QString> kShutdownHour{QStringLiteral("关机时"), QString()};
inline const SettingKey<QString> kShutdownMinute{QStringLiteral("关机分"), QString()};
inline const SettingKey<QString> kShutdownMode{QStringLiteral("关机模式"), QStringLiteral("关机")};
inline const SettingKey<bool> kShutdownArmed{QStringLiteral("关机否"), false};
} // namespace SettingsField

// One field as declared and as it ships, whatever its kind.
struct SettingDeclaration {
    FieldDeclaration field;
    QVariant firstStart;
};

// The 35 fields in the order the file declares them, each with its first-start value.
const QList<SettingDeclaration>& SettingDeclarations();
// The same as plain field declarations, for making the file.
QList<FieldDeclaration> SettingsFieldDeclarations();

// The path of the settings file in a run directory.
QString SettingsDatabasePath(const RunDirectory& runDirectory);
// Opens it with the settings password; false, with file.lastError() saying why.
bool OpenSettingsDatabase(RecordFile& file, const RunDirectory& runDirectory);
