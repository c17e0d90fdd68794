// The modal windows opened from the menu and the digital clock.
#include "clock_window.h"

#include "about_window.h"
#include "month_calendar_window.h"
#include "platform/window_runtime.h"
#include "shutdown_timer_window.h"

void ClockWindow::OpenSmallWindow(ClockMenuItem item)
{
    switch (item) {
    case ClockMenuItem::Shutdown: {
        ShutdownTimerWindow window(settings_, services_, this);
        LoadWindow(window);
        break;
    }
    case ClockMenuItem::GregorianCalendar: {
        MonthCalendarWindow window(services_.time.Now().date());
        LoadWindow(window);
        break;
    }
    case ClockMenuItem::About: {
        AboutWindow window;
        LoadWindow(window);
        break;
    }
    default:
        break;
    }
}

void ClockWindow::ShowDigitalClock()
{
}

QWidget* ClockWindow::digitalWindow() const
{
    return nullptr;
}
