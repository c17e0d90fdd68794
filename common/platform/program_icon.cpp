#include "program_icon.h"

#include "pictures.h"

#include <QPixmap>

QIcon ProgramIcon()
{
    QIcon icon;
    for (const QImage& image : ProgramIconImages())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
