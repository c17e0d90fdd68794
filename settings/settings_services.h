#pragma once

#include "autorun_entry.h"
#include "colour_chooser.h"
#include "daytime_client_settings.h"
#include "file_chooser.h"
#include "platform/services.h"
#include "system_clock_setter.h"
#include "web_page_opener.h"

#include <memory>

// What the settings program's windows reach outside themselves: the side effects every
// program has (by reference; whoever builds the window owns them), and those of this
// program alone, each behind an interface that tests replace.
namespace zuruzo {

struct SettingsServices {
    Services& common;
    // The ringtone's open-file dialog.
    FileChooser& fileChooser;
    // The skin tab's hand colour dialog and its skin download page; the desktop's own
    // unless a test puts others in place.
    ColourChooser& colours = DesktopColourChooser();
    WebPageOpener& webPages = DesktopWebPageOpener();
    // This user's start-up entries and the computer's clock: the system's own unless
    // replaced. A test that reaches the system tab's buttons must replace both.
    std::shared_ptr<AutorunEntries> autorun = MakeUserAutorunEntries();
    std::shared_ptr<SystemClockSetter> computerClock = MakeSystemClockSetter();
    DaytimeClientSettings daytime = {};
};

} // namespace zuruzo
