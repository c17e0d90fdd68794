#pragma once

#include "record_file.h"
#include "run_directory.h"
#include "settings_model.h"
#include "settings_services.h"

#include <QWidget>

class QTabWidget;
class QTimer;

namespace zuruzo {

class BasicTab;
class MemoTab;
class SkinTab;
class SystemTab;

// The settings program's one main window "设置": four tabs over the settings record and
// the memo file, both open for the window's whole life. Each tab is bound to its own
// file, so a page can never write into the other one. Every "确定" stores the AM/PM
// choice and ends the program.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    enum Tab {
        Basic = 0,
        Skin = 1,
        Memo = 2,
        System = 3
    };

    SettingsWindow(const RunDirectory& runDirectory, SettingsServices& services,
                   QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // Opens both files, then loads the settings into the controls; a file that does not
    // open is said in a message box. Starts the system time display.
    void OnSettingsWindowCreated();
    // The system time, from the program's time source, for the system tab's display.
    void ShowSystemTime();

    QTabWidget* tabs() const { return tabs_; }
    BasicTab* basicTab() const { return basic_; }
    SkinTab* skinTab() const { return skin_; }
    MemoTab* memoTab() const { return memo_; }
    SystemTab* systemTab() const { return system_; }
    SettingsModel& settings() { return settings_; }
    RecordFile& memos() { return memos_; }
    QTimer& systemTimeTimer() const { return *时钟1_; }

signals:
    // Each second, whichever tab is in front: the text of the system time display.
    void systemTimeShown(const QString& text);

private:
    void onTabChanged(int index);
    void onOk();

    RunDirectory runDirectory_;
    SettingsServices& services_;
    SettingsModel settings_;
    RecordFile memos_;
    QTabWidget* tabs_ = nullptr;
    BasicTab* basic_ = nullptr;
    SkinTab* skin_ = nullptr;
    MemoTab* memo_ = nullptr;
    SystemTab* system_ = nullptr;
    QTimer* 时钟1_ = nullptr;
};

} // namespace zuruzo
