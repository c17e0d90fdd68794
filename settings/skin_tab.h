#pragma once

#include "run_directory.h"
#include "settings_model.h"
#include "settings_services.h"

#include <QWidget>

namespace zuruzo {

// One page of the settings window; it works on the settings record alone.
class SkinTab : public QWidget {
    Q_OBJECT
public:
    SkinTab(SettingsModel& settings, const RunDirectory& runDirectory, SettingsServices& services,
       QWidget* parent = nullptr);

    // Its share of the loading at start: the settings fields into its controls.
    void loadSettings();
    // What it refreshes when it comes to the front.
    void cameToFront();

signals:
    // Its "确定" was pressed (after whatever the page itself does on it).
    void okClicked();

private:
    SettingsModel& settings_;
    RunDirectory runDirectory_;
    SettingsServices& services_;
};

} // namespace zuruzo
