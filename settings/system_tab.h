#pragma once

#include "run_directory.h"
#include "settings_model.h"
#include "settings_services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace zuruzo {

class InternetTimeSync;
class PickedTextOnly;

// "系统设置": whether the clock starts at logon, the local time zone with its daylight
// saving (stored in GMT.ini for the clock's world time and the time synchronisation),
// and the synchronisation itself. Only its "确定" registers or removes the start-up entry.
class SystemTab : public QWidget {
    Q_OBJECT
public:
    SystemTab(SettingsModel& settings, const RunDirectory& runDirectory, SettingsServices& services,
              QWidget* parent = nullptr);

    // Its share of the loading at start: the autorun flag into its box.
    void loadSettings();
    // The stored local zone and daylight-saving flag into the picker.
    void cameToFront();
    // The window's system-time text, shown under "系统时间：".
    void showSystemTime(const QString& text);

    InternetTimeSync& timeSync() const { return *timeSync_; }

    // The start-up entry's name and its program, the clock of this run directory.
    static QString AutorunEntryName();
    QString autorunProgram() const;

signals:
    // Its "确定" was pressed (after whatever the page itself does on it).
    void okClicked();

private:
    void OnAutorunToggled(bool ticked);
    void OnSystemTabOk();
    void ApplyAutorun();
    void OnLocalZoneSelected();
    void OnDstToggled(bool ticked);
    QString gmtIniPath() const;

    SettingsModel& settings_;
    RunDirectory runDirectory_;
    SettingsServices& services_;
    QCheckBox* autorunBox_ = nullptr;
    QComboBox* zoneBox_ = nullptr;
    PickedTextOnly* zoneTyping_ = nullptr;
    QCheckBox* daylightSavingBox_ = nullptr;
    InternetTimeSync* timeSync_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace zuruzo
