#include "skin_tab.h"

namespace zuruzo {

SkinTab::SkinTab(SettingsModel& settings, const RunDirectory& runDirectory, SettingsServices& services,
       QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
    , runDirectory_(runDirectory)
    , services_(services)
{
}

void SkinTab::loadSettings() { }

void SkinTab::cameToFront() { }

} // namespace zuruzo
