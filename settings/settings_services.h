#pragma once

#include "autorun_entry.h"
#include "daytime_client_settings.h"
#include "platform/services.h"
#include "system_clock_setter.h"

#include <memory>

// What the settings program's windows reach outside themselves, by reference: the side
// effects every program has, and those of this program alone, each behind an interface
// that tests replace. Whoever builds the window owns the objects.
namespace zuruzo {

struct SettingsServices {
    Services& common;
    // This user's start-up entries and the computer's clock: the system's own unless
    // replaced (tests always replace them).
    std::shared_ptr<AutorunEntries> autorun = MakeUserAutorunEntries();
    std::shared_ptr<SystemClockSetter> computerClock = MakeSystemClockSetter();
    DaytimeClientSettings daytime = {};
};

} // namespace zuruzo
