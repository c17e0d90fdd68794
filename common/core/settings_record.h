#pragma once

#include "record_file.h"
#include "run_directory.h"

#include <QList>
#include <QString>

// The settings file "\Data\nlsj.edb" and the names of the 35 fields of its one record.
namespace SettingsField {
inline const QString kDigitalClockOption = QStringLiteral("数字时钟选项");
inline const QString kChimeOption = QStringLiteral("报时选项");
inline const QString kAlarmOption = QStringLiteral("闹铃选项");
inline const QString kMemoOption = QStringLiteral("备忘录选项");
inline const QString kKeepOnTopOption = QStringLiteral("保持最前选项");
inline const QString kClockHidden = QStringLiteral("时钟隐藏");
inline const QString kAutorun = QStringLiteral("自动运行");
inline const QString kWindowLeft = QStringLiteral("窗体左边");
inline const QString kWindowTop = QStringLiteral("窗体顶边");
inline const QString kClockSize = QStringLiteral("钟表宽高");
inline const QString kSizeStep = QStringLiteral("皮肤默认");
inline const QString kSkin = QStringLiteral("皮肤");
inline const QString kRectangularOutline = QStringLiteral("皮肤外形");
inline const QString kHourHandColour = QStringLiteral("时针");
inline const QString kMinuteHandColour = QStringLiteral("分针");
inline const QString kSecondHandColour = QStringLiteral("秒针");
inline const QString kHourInset1 = QStringLiteral("时针长1");
inline const QString kHourInset2 = QStringLiteral("时针长2");
inline const QString kHourInset3 = QStringLiteral("时针长3");
inline const QString kHourInset4 = QStringLiteral("时针长4");
inline const QString kMinuteInset1 = QStringLiteral("分针长1");
inline const QString kMinuteInset2 = QStringLiteral("分针长2");
inline const QString kSecondInset1 = QStringLiteral("秒针长1");
inline const QString kSecondInset2 = QStringLiteral("秒针长2");
inline const QString kTransparency = QStringLiteral("透明度");
inline const QString kDefaultTransparency = QStringLiteral("默认透明度");
inline const QString kAlarmPm = QStringLiteral("PM");
inline const QString kAlarmHour = QStringLiteral("设定时");
inline const QString kAlarmMinute = QStringLiteral("设定分");
inline const QString kAlarmSliderPosition = QStringLiteral("闹铃时间");
inline const QString kRingtonePath = QStringLiteral("铃声地址");
inline const QString kShutdownHour = QStringLiteral("关机时");
inline const QString kShutdownMinute = QStringLiteral("关机分");
inline const QString kShutdownMode = QStringLiteral("关机模式");
inline const QString kShutdownArmed = QStringLiteral("关机否");
} // namespace SettingsField

// The declared fields of the settings file, in the order the file declares them.
QList<FieldDeclaration> SettingsFieldDeclarations();

// Opens "\Data\nlsj.edb" of the run directory with the settings password.
bool OpenSettingsDatabase(RecordFile& file, const RunDirectory& runDirectory);
