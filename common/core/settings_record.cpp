#include "settings_record.h"

#include "store_passwords.h"
#include "values.h"

#include <QDir>

namespace {

FieldType StoredType(const SettingKey<bool>&)
{
    return FieldType::Flag;
}
FieldType StoredType(const SettingKey<int>&)
{
    return FieldType::Number;
}
FieldType StoredType(const SettingKey<double>&)
{
    return FieldType::Number;
}
FieldType StoredType(const SettingKey<QString>&)
{
    return FieldType::Text;
}
FieldType StoredType(const SettingKey<QByteArray>&)
{
    return FieldType::Bytes;
}

template <typename... Keys>
QList<SettingDeclaration> Declare(const Keys&... keys)
{
    return {SettingDeclaration{FieldDeclaration{keys.name, StoredType(keys)}, keys.firstStart}...};
}

} // namespace

template <>
bool SettingValue<bool>(const QVariant& stored)
{
    return stored.typeId() == QMetaType::Bool && stored.toBool();
}

template <>
int SettingValue<int>(const QVariant& stored)
{
    return ToWhole(ToNumber(stored));
}

template <>
double SettingValue<double>(const QVariant& stored)
{
    return ToNumber(stored);
}

template <>
QString SettingValue<QString>(const QVariant& stored)
{
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

template <>
QByteArray SettingValue<QByteArray>(const QVariant& stored)
{
    return stored.typeId() == QMetaType::QByteArray ? stored.toByteArray() : QByteArray();
}

const QList<SettingDeclaration>& SettingDeclarations()
{
    using namespace SettingsField;
    static const QList<SettingDeclaration> declarations
        = Declare(kDigitalClockOption, kChimeOption, kAlarmOption, kMemoOption, kKeepOnTopOption,
                  kClockHidden, kAutorun, kWindowLeft, kWindowTop, kClockSize, kSizeStep, kSkin,
                  kRectangularOutline, kHourHandColour, kMinuteHandColour, kSecondHandColour,
                  kHourInset1, kHourInset2, kHourInset3, kHourInset4, kMinuteInset1, kMinuteInset2,
                  kSecondInset1, kSecondInset2, kTransparency, kDefaultTransparency, kAlarmPm,
                  kAlarmHour, kAlarmMinute, kAlarmSliderPosition, kRingtonePath, kShutdownHour,
                  kShutdownMinute, kShutdownMode, kShutdownArmed);
    return declarations;
}

QList<FieldDeclaration> SettingsFieldDeclarations()
{
    QList<FieldDeclaration> fields;
    for (const SettingDeclaration& declaration : SettingDeclarations())
        fields << declaration.field;
    return fields;
}

QString SettingsDatabasePath(const RunDirectory& runDirectory)
{
    return runDirectory.file(u"Data/nlsj.edb");
}

bool OpenSettingsDatabase(RecordFile& file, const RunDirectory& runDirectory)
{
    return file.Open(SettingsDatabasePath(runDirectory), SettingsPassword(runDirectory));
}
