#pragma once

#include "file_chooser.h"
#include "platform/services.h"

// What the settings program's windows reach outside themselves, by reference: the side
// effects every program has, and those of this program alone, each behind an interface
// that tests replace. Whoever builds the window owns the objects.
namespace zuruzo {

struct SettingsServices {
    Services& common;
    // The ringtone's open-file dialog.
    FileChooser& fileChooser;
};

} // namespace zuruzo
