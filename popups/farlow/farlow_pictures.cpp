#include "farlow_pictures.h"

#include "pictures.h"
#include "sounds.h"

#include <QPixmap>

namespace farlow {

// The shared animation is drawn at 128 × 128; the picture box is 114 × 110.
QList<QImage> DrawWarningFrames()
{
    QList<QImage> frames;
    for (const QImage& frame : WarningAnimationFrames())
        frames << frame.scaled(114, 110, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return frames;
}

QByteArray MakeWarningSoundWav()
{
    return FarlowWarningWav();
}

} // namespace farlow
