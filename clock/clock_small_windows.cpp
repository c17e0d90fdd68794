// The modal windows opened from the menu and the digital clock.
#include "clock_window.h"

#include "about_window.h"
#include "digital_clock_window.h"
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
    // Ticked again before the open strip saw it unticked: that strip stays, no second one.
    if (digitalWindow_)
        return;
    hide();
    DigitalClockWindow window(*menu_, settings_, runDirectory_, services_.time, *this);
    digitalWindow_ = &window;
    // The one-second tick goes on meanwhile: it is a timer of this window's own. The
    // strip does not block the tray icon, which brings back the clock in use.
    HoldWindowOpen(window);
    // Nothing of this window may be touched from here on: the hold may have ended
    // because this window is being destroyed (see ~ClockWindow).
}

DigitalClockWindow* ClockWindow::digitalWindow() const
{
    return digitalWindow_;
}
