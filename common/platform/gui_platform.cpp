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
    // The windows are small: sent over the X connection, a repaint costs less than
    // through shared memory, whose completion wakes the program once more every time.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
#endif
    return true;
}
