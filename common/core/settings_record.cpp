#include "settings_record.h"

#include "store_passwords.h"

QList<FieldDeclaration> SettingsFieldDeclarations()
{
    using namespace SettingsField;
    return {
        {kDigitalClockOption, FieldType::Flag},   {kChimeOption, FieldType::Flag},
        {kAlarmOption, FieldType::Flag},          {kMemoOption, FieldType::Flag},
        {kKeepOnTopOption, FieldType::Flag},      {kClockHidden, FieldType::Flag},
        {kAutorun, FieldType::Flag},              {kWindowLeft, FieldType::Number},
        {kWindowTop, FieldType::Number},          {kClockSize, FieldType::Number},
        {kSizeStep, FieldType::Number},           {kSkin, FieldType::Bytes},
        {kRectangularOutline, FieldType::Flag},   {kHourHandColour, FieldType::Number},
        {kMinuteHandColour, FieldType::Number},   {kSecondHandColour, FieldType::Number},
        {kHourInset1, FieldType::Number},         {kHourInset2, FieldType::Number},
        {kHourInset3, FieldType::Number},         {kHourInset4, FieldType::Number},
        {kMinuteInset1, FieldType::Number},       {kMinuteInset2, FieldType::Number},
        {kSecondInset1, FieldType::Number},       {kSecondInset2, FieldType::Number},
        {kTransparency, FieldType::Number},       {kDefaultTransparency, FieldType::Number},
        {kAlarmPm, FieldType::Flag},              {kAlarmHour, FieldType::Text},
        {kAlarmMinute, FieldType::Text},          {kAlarmSliderPosition, FieldType::Number},
        {kRingtonePath, FieldType::Text},         {kShutdownHour, FieldType::Text},
        {kShutdownMinute, FieldType::Text},       {kShutdownMode, FieldType::Text},
        {kShutdownArmed, FieldType::Flag},
    };
}

bool OpenSettingsDatabase(RecordFile& file, const RunDirectory& runDirectory)
{
    return file.Open(runDirectory.file(u"\\Data\\nlsj.edb"), SettingsPassword(runDirectory));
}
