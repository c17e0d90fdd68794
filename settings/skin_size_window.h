#pragma once

#include "settings_model.h"

#include <QByteArray>
#include <QDialog>

class MessageBoxes;
class QFrame;
class QPushButton;
class QSlider;

namespace zuruzo {

class BalloonTip;
class SkinPictureBox;

// "皮肤高级设置": a slider of five clock sizes, steps 6 … 10, over a preview of the skin at
// the chosen size. Every move writes the size, its step and the hand insets of that
// size at once; opening writes nothing and there is no cancel.
class SkinSizeWindow : public QDialog {
    Q_OBJECT
public:
    // The skin is the picture the skin tab previews, applied or not.
    // A size the settings file refuses is said in a box through `messages`.
    SkinSizeWindow(SettingsModel& settings, MessageBoxes& messages, const QByteArray& skin,
                   QWidget* parent = nullptr);

    QSlider& slider() const { return *slider_; }
    SkinPictureBox& preview() const { return *preview_; }
    QFrame& previewFrame() const { return *frame_; }
    BalloonTip& balloonTip() const { return *tip_; }
    QPushButton& okButton() const { return *ok_; }

    // The hint that says how the window works.
    static QString HintText();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitSkinPreview();
    void OnSkinSizeSliderMoved(int step);

    SettingsModel& settings_;
    MessageBoxes& messages_;
    QFrame* frame_ = nullptr;
    SkinPictureBox* preview_ = nullptr;
    QSlider* slider_ = nullptr;
    QPushButton* ok_ = nullptr;
    BalloonTip* tip_ = nullptr;
    bool hintShown_ = false;
};

} // namespace zuruzo
