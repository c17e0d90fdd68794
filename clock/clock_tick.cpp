// The clock's one-second tick: the face redrawn from nothing, the outline, the reload
// test, the timed actions, the hidden mark and the transparency.
#include "clock_window.h"

#include "clock_face.h"
#include "platform/window_runtime.h"
#include "settings_record.h"
#include "values.h"

#include <algorithm>

void ClockWindow::OnClockTick(const QDateTime& second)
{
    using namespace SettingsField;
    // One reading of the time for the whole tick, so hour, minute and second agree.
    tickTime_ = second.time();

    face_->drawHands(ComputeFaceDrawing(tickTime_.hour(), tickTime_.minute(), tickTime_.second(),
                                        face_->width(), face_->height(), handInsets_),
                     HandColours{ColourFromStored(ToWhole(settings_.ReadNumber(kHourHandColour))),
                                 ColourFromStored(ToWhole(settings_.ReadNumber(kMinuteHandColour))),
                                 ColourFromStored(ToWhole(settings_.ReadNumber(kSecondHandColour)))});

    SetRoundOutline(*this, !settings_.ReadFlag(kRectangularOutline));

    if (SettingsChanged())
        LoadClockSettings();

    RunTriggers();

    menu_->setTicked(ClockMenuItem::HideClock, settings_.ReadFlag(kClockHidden));

    // A stored 0 must not leave an invisible clock that cannot be found again.
    SetWindowTransparency(*this, std::clamp(ToWhole(settings_.ReadNumber(kTransparency)), 1, 255));
}

void ClockWindow::OnMissedSecond(const QDateTime& second)
{
    tickTime_ = second.time();
    RunTriggers();
}

void ClockWindow::RunTriggers()
{
    if (menu_->isTicked(ClockMenuItem::Chime))
        triggers_.PlayHourlyChime(tickTime_, menu_->isTicked(ClockMenuItem::Chime));
    if (settings_.ReadFlag(SettingsField::kShutdownArmed))
        triggers_.CheckTimedShutdown(tickTime_);
    if (menu_->isTicked(ClockMenuItem::Alarm))
        triggers_.CheckAlarm(tickTime_);
}

// A new size or a new skin in the record means the settings program changed the face.
// The stored size is compared, made whole, with the size the window was asked for, so
// a fractional size or one the window refused does not reload every second.
bool ClockWindow::SettingsChanged()
{
    const int storedSize = ToWhole(settings_.ReadNumber(SettingsField::kClockSize));
    if (storedSize != requestedSize_)
        return true;
    return settings_.ReadBytes(SettingsField::kSkin) != face_->skinBytes();
}
