// The tray icon's events and the mouse over the face.
#include "clock_window.h"

#include "clock_face.h"
#include "digital_clock_window.h"
#include "platform/window_runtime.h"
#include "settings_record.h"
#include "values.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QCursor>
#include <QToolTip>

// Kind 3 opens the menu; kind 1 brings the clock back and to the front, unless it is embedded in
// the desktop. Other kinds do nothing.
void ClockWindow::OnTrayEvent(int kind)
{
    if (kind == 3) {
        menu_->popUpAtMouse();
        return;
    }
    if (kind != 1 || menu_->isTicked(ClockMenuItem::Embed))
        return;
    if (menu_->isTicked(ClockMenuItem::HideClock)) {
        // With the digital clock in use and open, that window comes back in place of the face.
        if (menu_->isTicked(ClockMenuItem::DigitalClock) && digitalWindow())
            digitalWindow()->show();
        else
            show();
        menu_->setTicked(ClockMenuItem::HideClock, false);
        // The tick copies this field into the menu's mark each second, so clearing the mark alone
        // would last only until the next tick.
        settings_.WriteField(SettingsField::kClockHidden, false);
    }
    // In front for one second, then back to what the keep-on-top option says.
    SetAlwaysOnTop(*this, true);
    raise();
    Delay(1000);
    ApplyKeepOnTopOption();
}

void ClockWindow::OnFaceRightClick()
{
    menu_->popUpAtMouse();
}

QString ClockWindow::TodayTipText() const
{
    // One reading serves both day and weekday, so they agree even at midnight.
    const QDate today = services_.time.Now().date();
    return QStringLiteral("今天是 ") + ToText(today.day()) + QStringLiteral("日  ") +
           WeekdayText(today);
}

void ClockWindow::ShowTodayTip()
{
    QToolTip::showText(QCursor::pos(), TodayTipText(), face_);
}

void ClockWindow::OnFaceDoubleClick()
{
    hide();
    // Only the stored field is written; the menu's mark follows at the next tick.
    settings_.WriteField(SettingsField::kClockHidden, true);
}

bool ClockWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mouseArea_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                OnFaceRightClick();
                return true;
            }
            // Other buttons' presses, like moves, go on to the base filter; returning true would
            // keep them from the mouse area.
            break;
        case QEvent::MouseMove:
            ShowTodayTip();
            break;
        case QEvent::MouseButtonDblClick:
            OnFaceDoubleClick();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
