#include "platform/animated_picture_box.h"

#include <QPixmap>
#include <QTimer>

AnimatedPictureBox::AnimatedPictureBox(QWidget* parent)
    : QLabel(parent)
    , timer_(new QTimer(this))
{
    setAlignment(Qt::AlignCenter);
    connect(timer_, &QTimer::timeout, this, &AnimatedPictureBox::showNextFrame);
}

void AnimatedPictureBox::setFrames(const QList<QImage>& frames, int frameMilliseconds)
{
    frames_.clear();
    for (const QImage& frame : frames)
        frames_.append(QPixmap::fromImage(frame));
    current_ = 0;
    if (frames_.isEmpty()) {
        timer_->stop();
        clear();
        return;
    }
    setPixmap(frames_.first());
    if (frames_.size() > 1)
        timer_->start(frameMilliseconds);
}

void AnimatedPictureBox::showNextFrame()
{
    current_ = (current_ + 1) % static_cast<int>(frames_.size());
    setPixmap(frames_[current_]);
}
