#pragma once

#include "farewell_sequence.h"

#include <QTemporaryFile>
#include <QWidget>

class QLabel;
class QTimer;
class AnimatedPictureBox;
class SoundPlayer;

namespace farlow {

// The shutdown warning: a small borderless notice, always on top, with an animated
// picture, the text "准备关机了!!!" and a short sound. Shortly after it appears it slides
// slowly to the left, then slides back to the right while fading out, and closes itself.
class ShutdownWarningWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTop = 10;
    static constexpr int kTickMilliseconds = 100;

    explicit ShutdownWarningWindow(SoundPlayer& sounds, QWidget* parent = nullptr);

    QTimer& tickTimer() { return *时钟1_; }
    QTimer& stepTimer() { return *stepTimer_; }
    bool isFarewellRunning() const;
    int farewellStepsTaken() const { return farewell_.stepsTaken(); }

public slots:
    // 时钟1's tick: starts the farewell, once; later ticks find it under way.
    void slideAndFadeOut();
    // One step of the farewell, run by the step timer every 20 ms; the tick after the
    // last step closes the window.
    void stepFarewell();

signals:
    // Each opacity the farewell gives the window, 0 … 255.
    void transparencySet(int alpha);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();

    SoundPlayer& sounds_;
    // The warning sound, written out once for a player that plays files.
    QTemporaryFile soundFile_;
    bool soundPlayed_ = false;
    bool farewellStarted_ = false;
    FarewellSequence farewell_;

    AnimatedPictureBox* 图片框1_;
    QLabel* 标签2_;
    QTimer* 时钟1_;
    QTimer* stepTimer_;
};

} // namespace farlow
