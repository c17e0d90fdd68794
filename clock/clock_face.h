#pragma once

#include "face_geometry.h"
#include "face_painter.h"

#include <QByteArray>
#include <QPixmap>
#include <QWidget>

class QImage;

// The face of the clock: the skin picture as background, the hands drawn over it.
// It keeps the skin's bytes exactly as stored, so a later read of the record can be
// compared with what is on the face byte for byte.
class ClockFace : public QWidget {
    Q_OBJECT
public:
    explicit ClockFace(QWidget* parent);

    void setSkin(const QByteArray& bytes);
    const QByteArray& skinBytes() const { return skinBytes_; }

    // Clears the face to the skin and draws the hands of one tick over it.
    void drawHands(const FaceDrawing& drawing, const HandColours& colours);
    // The same tick's hands laid out again, for a face that changed its size.
    void moveHandsTo(const FaceDrawing& drawing);
    const FaceDrawing& drawing() const { return drawing_; }
    // The canvas's brush: white until the first tick, then the second hand's colour.
    QColor canvasBrush() const { return canvasBrush_; }
    // What the face shows now, as a picture.
    QImage picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scaleSkin();
    FaceDrawing drawingToPaint() const;

    QByteArray skinBytes_;
    QPixmap skin_;
    QPixmap scaledSkin_;
    FaceDrawing drawing_;
    HandColours colours_;
    QColor brushBeforeTick_ = Qt::white;
    QColor canvasBrush_ = Qt::white;
};
