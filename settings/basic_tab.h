#pragma once

#include "run_directory.h"
#include "settings_model.h"
#include "settings_services.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace media {
class MediaPlayerWidget;
}

namespace zuruzo {

// The first page, "基本设置": the clock's transparency, the alarm time and the alarm
// ringtone. Each slider move and each chosen ringtone is written at once; the AM/PM pair
// waits for a "确定". It works on the settings record alone.
class BasicTab : public QWidget {
    Q_OBJECT
public:
    BasicTab(SettingsModel& settings, const RunDirectory& runDirectory, SettingsServices& services,
             QWidget* parent = nullptr);

    // Its share of the loading at start: the settings fields into its controls, without
    // a write (values set here raise no handler).
    void loadSettings();
    // Nothing on this page is reloaded when it comes to the front.
    void cameToFront();
    // The AM/PM pair, which only the "确定" buttons store.
    bool pmChecked() const;

    media::MediaPlayerWidget& player() { return *播放器1_; }

public slots:
    void OnTransparencySliderMoved(int position);
    void OnAlarmSliderMoved(int position);
    void ChooseRingtone();
    void PreviewRingtone();

signals:
    // Its "确定" was pressed.
    void okClicked();

private:
    void buildControls();

    SettingsModel& settings_;
    RunDirectory runDirectory_;
    SettingsServices& services_;

    QSlider* 滑块条1_;
    QLineEdit* 编辑框4_;
    QSlider* 滑块条2_;
    QLineEdit* 编辑框1_;
    QLineEdit* 编辑框2_;
    QLineEdit* 编辑框3_;
    QRadioButton* 单选框10_;
    QRadioButton* 单选框11_;
    QLabel* 透明标签9_;
    QPushButton* 超级按钮1_;
    QPushButton* 超级按钮2_;
    media::MediaPlayerWidget* 播放器1_;
    QPushButton* 按钮1_;
};

} // namespace zuruzo
