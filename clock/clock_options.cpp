/*
 * Keeps the on and offered states, and emits changed only when a value really differs, so setting
 * the same state again notifies nobody.
 */
#include "clock_options.h"

#include "settings_record.h"

ClockOptions::ClockOptions(QObject* parent)
    : QObject(parent)
{
    using namespace SettingsField;
    on_ = {
        {ClockOption::DigitalClock, kDigitalClockOption.firstStart.toBool()},
        {ClockOption::KeepOnTop, kKeepOnTopOption.firstStart.toBool()},
        {ClockOption::HideClock, kClockHidden.firstStart.toBool()},
        {ClockOption::Embed, false},
        {ClockOption::Chime, kChimeOption.firstStart.toBool()},
        {ClockOption::Alarm, kAlarmOption.firstStart.toBool()},
        {ClockOption::Memo, kMemoOption.firstStart.toBool()},
    };
}

void ClockOptions::set(ClockOption option, bool on)
{
    if (on_.value(option) == on)
        return;
    // Stored before the signal, because receivers read the new state back through isOn.
    on_.insert(option, on);
    emit changed(option);
}

void ClockOptions::setOffered(ClockOption option, bool offered)
{
    if (isOffered(option) == offered)
        return;
    // Kept negated: an option with no entry reads false here and so counts as offered.
    offeredNot_.insert(option, !offered);
    emit changed(option);
}
