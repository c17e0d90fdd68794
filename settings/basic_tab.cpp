#include "basic_tab.h"

namespace zuruzo {

BasicTab::BasicTab(SettingsModel& settings, const RunDirectory& runDirectory, SettingsServices& services,
       QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
    , runDirectory_(runDirectory)
    , services_(services)
{
}

void BasicTab::loadSettings() { }

void BasicTab::cameToFront() { }

bool BasicTab::pmChecked() const { return false; }

} // namespace zuruzo
