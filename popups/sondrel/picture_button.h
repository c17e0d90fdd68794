#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace sondrel {

enum class PictureButtonState {
    Normal,
    Hover,
    Pressed
};

// A button drawn only from its three pictures, one per state.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPicture(PictureButtonState state, const QPixmap& picture);
    PictureButtonState state() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap pictures_[3];
    bool hovered_ = false;
};

} // namespace sondrel
