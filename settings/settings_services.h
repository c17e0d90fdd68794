#pragma once

#include "autorun_entry.h"
#include "daytime_client_settings.h"
#include "platform/services.h"
#include "system_clock_setter.h"

#include <memory>

// What the settings program's windows reach outside themselves: the side effects every
// program has (by reference; whoever builds the window owns them), and those of this
// program alone, each behind an interface that tests replace.
namespace zuruzo {

struct SettingsServices {
    Services& common;
    // This user's start-up entries and the computer's clock: the system's own unless
    // replaced. A test that reaches the system tab's buttons must replace both.
    std::shared_ptr<AutorunEntries> autorun = MakeUserAutorunEntries();
    std::shared_ptr<SystemClockSetter> computerClock = MakeSystemClockSetter();
    DaytimeClientSettings daytime = {};
};

} // namespace zuruzo
