#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QWidget>

namespace zuruzo {

// A box that shows a skin picture scaled to its own size, and gives back the very bytes
// it was given: what is stored as the face is the file as read, not a re-encoding.
class SkinPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit SkinPictureBox(QWidget* parent = nullptr);

    // Bytes that are no picture leave the box blank, but are kept all the same.
    void setPicture(const QByteArray& bytes);
    const QByteArray& picture() const { return bytes_; }
    bool showsPicture() const { return !pixmap_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray bytes_;
    QPixmap pixmap_;
};

} // namespace zuruzo
