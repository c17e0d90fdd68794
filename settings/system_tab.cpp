#include "system_tab.h"

namespace zuruzo {

SystemTab::SystemTab(SettingsModel& settings, const RunDirectory& runDirectory, SettingsServices& services,
       QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
    , runDirectory_(runDirectory)
    , services_(services)
{
}

void SystemTab::loadSettings() { }

void SystemTab::cameToFront() { }

} // namespace zuruzo
