#include "settings_save.h"

#include "platform/store_write_box.h"

namespace zuruzo {

bool SaveSettings(SettingsModel& settings, const QList<SettingEntry>& values,
                  MessageBoxes& messages, QWidget* parent)
{
    if (settings.setAll(values))
        return true;
    SayNotSaved(messages, parent, QStringLiteral("设置"), settings.writeFailure());
    return false;
}

} // namespace zuruzo
