#pragma once

#include "settings_model.h"

class MessageBoxes;
class QWidget;

namespace zuruzo {

// Stores every field of one action in one transaction. When the file refuses, nothing
// is stored and one stop box says that the settings were not saved and why; the window
// keeps what the user set. Answers whether the fields were stored.
bool SaveSettings(SettingsModel& settings, const QList<SettingEntry>& values,
                  MessageBoxes& messages, QWidget* parent);

} // namespace zuruzo
