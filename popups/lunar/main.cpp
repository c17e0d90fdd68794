// 农历, the lunar calendar: a lunar month calendar opened at today, with music.
#include "lunar_calendar_window.h"
#include "platform/gui_platform.h"
#include "platform/qt_chinese_texts.h"
#include "platform/services.h"
#include "platform/window_runtime.h"
#include "run_directory.h"
#include "sounds.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (!PrepareGuiPlatform())
        return 1;
    QApplication application(argc, argv);
    LoadQtChineseTexts(application);
    SystemServices system;
    return RunStartupWindow(
        new LunarCalendarWindow(system.services().time, system.services().sounds,
                                RunDirectory::OfThisProgram().file(kLunarCalendarMusicFile)));
}
