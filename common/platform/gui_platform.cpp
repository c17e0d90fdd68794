#include "gui_platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

bool PrepareGuiPlatform()
{
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fputs("A graphical session is needed to show the clock (no DISPLAY); "
                       "without one, try: xvfb-run ./run.sh\n",
                       stderr);
            return false;
        }
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
    }
#endif
    return true;
}
