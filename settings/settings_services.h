#pragma once

#include "colour_chooser.h"
#include "platform/services.h"
#include "web_page_opener.h"

// What the settings program's windows reach outside themselves, by reference: the side
// effects every program has, and those of this program alone, each behind an interface
// that tests replace. Whoever builds the window owns the objects.
namespace zuruzo {

struct SettingsServices {
    Services& common;
    // The skin tab's hand colour dialog and its skin download page; the desktop's own
    // unless a test puts others in place.
    ColourChooser& colours = DesktopColourChooser();
    WebPageOpener& webPages = DesktopWebPageOpener();
};

} // namespace zuruzo
