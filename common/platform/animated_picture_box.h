#pragma once

#include <QImage>
#include <QLabel>
#include <QList>

class QTimer;

// A picture box that shows its frames in turn, over and over, while it exists.
class AnimatedPictureBox : public QLabel {
    Q_OBJECT
public:
    explicit AnimatedPictureBox(QWidget* parent = nullptr);

    void setFrames(const QList<QImage>& frames, int frameMilliseconds);
    int currentFrame() const { return current_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }

private:
    void showNextFrame();

    QList<QPixmap> frames_;
    int current_ = 0;
    QTimer* timer_;
};
