// The clock's options: each is a ticked menu item that is stored the moment it flips
// and then applied.
#include "clock_window.h"

#include "digital_clock_window.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "platform/window_runtime.h"
#include "settings_record.h"
#include "values.h"

namespace {

// Where each flag option is stored; the embed option lives in Tavik.ini instead.
QString StoredFieldOf(ClockMenuItem item)
{
    using namespace SettingsField;
    switch (item) {
    case ClockMenuItem::DigitalClock:
        return kDigitalClockOption;
    case ClockMenuItem::KeepOnTop:
        return kKeepOnTopOption;
    case ClockMenuItem::HideClock:
        return kClockHidden;
    case ClockMenuItem::Chime:
        return kChimeOption;
    case ClockMenuItem::Alarm:
        return kAlarmOption;
    case ClockMenuItem::Memo:
        return kMemoOption;
    default:
        return {};
    }
}

} // namespace

void ClockWindow::OnMenuChosen(ClockMenuItem item)
{
    // Qt has already flipped the mark of an option item.
    switch (item) {
    case ClockMenuItem::Embed:
        WriteIni(runDirectory_.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kEmbedded,
                 menu_->isTicked(item) ? TavikIni::kEmbeddedOn : TavikIni::kEmbeddedOff);
        ApplyEmbedOption();
        return;
    case ClockMenuItem::DigitalClock:
    case ClockMenuItem::KeepOnTop:
    case ClockMenuItem::HideClock:
    case ClockMenuItem::Chime:
    case ClockMenuItem::Alarm:
    case ClockMenuItem::Memo:
        settings_.WriteField(StoredFieldOf(item), menu_->isTicked(item));
        break;
    default:
        RunMenuCommand(item);
        return;
    }
    switch (item) {
    case ClockMenuItem::DigitalClock:
        ApplyDigitalClockOption();
        break;
    case ClockMenuItem::KeepOnTop:
        ApplyKeepOnTopOption();
        break;
    case ClockMenuItem::HideClock:
        ApplyHideOption();
        break;
    case ClockMenuItem::Memo:
        ApplyMemoOption();
        break;
    default:
        // The chime and the alarm are read by the tick itself.
        break;
    }
}

void ClockWindow::RunMenuCommand(ClockMenuItem item)
{
    switch (item) {
    case ClockMenuItem::Help:
        services_.files.OpenWithDefaultProgram(runDirectory_.file(kHelpFile));
        break;
    case ClockMenuItem::Settings:
        services_.programs.RunProgram(runDirectory_.program(u"\\zuruzo.exe"));
        break;
    case ClockMenuItem::LunarCalendar:
        services_.programs.RunProgram(runDirectory_.program(u"\\农历.exe"));
        break;
    case ClockMenuItem::GregorianCalendar:
    case ClockMenuItem::Shutdown:
    case ClockMenuItem::About:
        OpenSmallWindow(item);
        break;
    case ClockMenuItem::Exit:
        OnExitMenu();
        break;
    default:
        break;
    }
}

void ClockWindow::ApplyKeepOnTopOption()
{
    SetAlwaysOnTop(*this, menu_->isTicked(ClockMenuItem::KeepOnTop));
}

void ClockWindow::ApplyHideOption()
{
    const bool visible = !menu_->isTicked(ClockMenuItem::HideClock);
    if (menu_->isTicked(ClockMenuItem::DigitalClock) && digitalWindow())
        digitalWindow()->setVisible(visible);
    else
        setVisible(visible);
}

void ClockWindow::ApplyEmbedOption()
{
    const bool embedded = menu_->isTicked(ClockMenuItem::Embed);
    if (embedded) {
        menu_->setTicked(ClockMenuItem::KeepOnTop, false);
        settings_.WriteField(SettingsField::kKeepOnTopOption, false);
        ApplyKeepOnTopOption();
        menu_->setTicked(ClockMenuItem::HideClock, false);
        settings_.WriteField(SettingsField::kClockHidden, false);
        ApplyHideOption();
    }
    SetStaysOnDesktop(*this, embedded);
    menu_->setItemEnabled(ClockMenuItem::KeepOnTop, !embedded);
    menu_->setItemEnabled(ClockMenuItem::HideClock, !embedded);
    dragger_->setEnabled(!embedded);
}

void ClockWindow::ApplyMemoOption()
{
    const QString iniFile = runDirectory_.file(TavikIni::kFile);
    if (menu_->isTicked(ClockMenuItem::Memo)) {
        // The flag goes first: the watcher ends as soon as it reads "假".
        WriteIni(iniFile, TavikIni::kSection, TavikIni::kRunFlag, FlagText(true));
        services_.programs.RunProgram(runDirectory_.program(u"\\Tavik.exe"));
    } else {
        WriteIni(iniFile, TavikIni::kSection, TavikIni::kRunFlag, FlagText(false));
    }
}

void ClockWindow::ApplyDigitalClockOption()
{
    const QString iniFile = runDirectory_.file(GmtIni::kFile);
    if (!menu_->isTicked(ClockMenuItem::DigitalClock)) {
        // An open digital window sees the unticked item at its next tick and closes.
        WriteIni(iniFile, GmtIni::kSection, GmtIni::kDigitalClockOff, FlagText(true));
        return;
    }
    WriteIni(iniFile, GmtIni::kSection, GmtIni::kDigitalClockOff, FlagText(false));
    if (ReadIni(iniFile, GmtIni::kSection, GmtIni::kLocalZone).isEmpty()) {
        services_.messages.ShowMessageBox(
            this, QStringLiteral("你还没有进行时区选择，请进入设置程序系统设置选项卡进行选择。"),
            MessageBoxKind::Information);
        menu_->setTicked(ClockMenuItem::DigitalClock, false);
        settings_.WriteField(SettingsField::kDigitalClockOption, false);
        WriteIni(iniFile, GmtIni::kSection, GmtIni::kDigitalClockOff, FlagText(true));
        return;
    }
    ShowDigitalClock();
}
