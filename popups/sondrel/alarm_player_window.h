#pragma once

#include "platform/services.h"
#include "run_directory.h"
#include "settings_model.h"

#include <QWidget>

class QLabel;
class QTimer;

namespace media {
class MediaPlayerWidget;
}

namespace sondrel {

using media::MediaPlayerWidget;
class PictureButton;

// The ringer's only window: a small borderless player that plays the alarm ringtone
// named in the settings record and closes itself once the player reports "已停止".
class AlarmPlayerWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStopCheckMilliseconds = 1000;

    // A settings file that does not open is said through messages, once.
    AlarmPlayerWindow(const RunDirectory& runDirectory, MessageBoxes& messages,
                      QWidget* parent = nullptr);

    MediaPlayerWidget& player() { return *播放器1_; }
    PictureButton& closeButton() { return *图形按钮1_; }
    QTimer& stopCheckTimer() { return *时钟1_; }

public slots:
    // 时钟1's tick: ends the ringer once playback has stopped.
    void closeWhenStopped();
    // 图形按钮1 clicked: ends the ringer at once.
    void stopRinging();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void startRinging(const RunDirectory& runDirectory, MessageBoxes& messages);

    // Held open while the ringer runs, as every program holds the stores it reads.
    SettingsModel settings_;
    QLabel* 标签1_;
    PictureButton* 图形按钮1_;
    MediaPlayerWidget* 播放器1_;
    QTimer* 时钟1_;
};

} // namespace sondrel
