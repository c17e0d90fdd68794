#include "clock_window.h"

#include "about_window.h"
#include "clock_face.h"
#include "clock_log.h"
#include "digital_clock_window.h"
#include "month_calendar_window.h"
#include "platform/window_runtime.h"
#include "shutdown_timer_window.h"
#include "values.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QToolTip>

#include <algorithm>

using namespace SettingsField;

namespace {

// The largest face; the mouse area keeps this size at every face size.
constexpr int kLargestFace = 143;

// Where each flag option is stored; the embed option lives in Tavik.ini instead.
const SettingKey<bool>* StoredFieldOf(ClockOption option)
{
    switch (option) {
    case ClockOption::DigitalClock:
        return &kDigitalClockOption;
    case ClockOption::KeepOnTop:
        return &kKeepOnTopOption;
    case ClockOption::HideClock:
        return &kClockHidden;
    case ClockOption::Chime:
        return &kChimeOption;
    case ClockOption::Alarm:
        return &kAlarmOption;
    case ClockOption::Memo:
        return &kMemoOption;
    case ClockOption::Embed:
        break;
    }
    return nullptr;
}

} // namespace

ClockWindow::ClockWindow(const RunDirectory& runDirectory, Services& services)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::NoDropShadowWindowHint)
    , runDirectory_(runDirectory)
    , services_(services)
    , gmtIni_(runDirectory_)
    , tavikIni_(runDirectory_)
    , menu_(new ClockMenu(options_, this))
    , face_(new ClockFace(this))
    , mouseArea_(new MouseArea(this))
    , dragger_(new WindowDragger(*this))
    , ticker_(new ClockTicker(services.time, this))
{
    setWindowTitle(QStringLiteral("Zorvane "));
    setGeometry(kWindowLeft.firstStart.toInt(), kWindowTop.firstStart.toInt(), kLargestFace,
                kLargestFace);
    face_->setGeometry(0, 0, kLargestFace, kLargestFace);
    mouseArea_->setGeometry(0, 0, kLargestFace, kLargestFace);
    dragger_->watch(*mouseArea_);
    connect(mouseArea_, &MouseArea::rightPressed, this, &ClockWindow::OnFaceRightClick);
    connect(mouseArea_, &MouseArea::moved, this, &ClockWindow::ShowTodayTip);
    connect(mouseArea_, &MouseArea::doubleClicked, this, &ClockWindow::OnFaceDoubleClick);
    connect(menu_, &ClockMenu::chosen, this, &ClockWindow::onMenuChosen);
    connect(ticker_, &ClockTicker::second, this, &ClockWindow::OnClockTick);
    connect(ticker_, &ClockTicker::missedSecond, this, &ClockWindow::OnMissedSecond);
}

ClockWindow::~ClockWindow()
{
    // An open digital clock holds references to this window's menu and settings: it is
    // let go first, so its modal hold ends without its tick touching them again.
    if (digitalWindow_)
        digitalWindow_->Unload();
    OnClockWindowClosing();
}

// ---- Start, reload, moves and the end -------------------------------------------------

void ClockWindow::OnClockWindowCreated()
{
    // The platform's own style stands in for the visual-style switch.
    if (!settings_.open(runDirectory_)) {
        qCWarning(lcClock, "the clock runs without its settings: %ls",
                  qUtf16Printable(settings_.error()));
        // Said once; the clock then runs with its window's design values.
        services_.messages.ShowMessageBox(this, settings_.openFailureText(), MessageBoxKind::Stop);
    }
    LoadClockSettings();
    // Shown in its outline from the first frame: the skin alone until the first tick.
    SetRoundOutline(*this, !settings_.value(kRectangularOutline));
    show();

    tavikIni_.refresh();
    if (tavikIni_.embedded()) {
        options_.set(ClockOption::Embed, true);
        ApplyEmbedOption();
    }
    setTrayIcon();
    // The tick runs from here on, also while a modal window holds the sequence below.
    ticker_->start();
    ApplyKeepOnTopOption();
    // Options never read are not applied: the run flags are not written from a guess.
    if (!settings_.isOpen())
        return;
    ApplyMemoOption();
    ApplyDigitalClockOption();
}

void ClockWindow::LoadClockSettings()
{
    // Without the record there is nothing to load: the window keeps its design place, size
    // and options rather than values nobody stored.
    if (!settings_.isOpen())
        return;
    const int x = settings_.value(kWindowLeft);
    const int y = settings_.value(kWindowTop);
    const int size = settings_.value(kClockSize);

    options_.set(ClockOption::Chime, settings_.value(kChimeOption));
    options_.set(ClockOption::Alarm, settings_.value(kAlarmOption));
    options_.set(ClockOption::Memo, settings_.value(kMemoOption));
    options_.set(ClockOption::DigitalClock, settings_.value(kDigitalClockOption));
    options_.set(ClockOption::KeepOnTop, settings_.value(kKeepOnTopOption));
    options_.set(ClockOption::HideClock, settings_.value(kClockHidden));

    face_->setSkin(settings_.value(kSkin));

    move(x, y);
    requestedSize_ = size;
    // A size that cannot be a window (a missing or broken record) keeps the current one.
    if (size > 0) {
        resize(size, size);
        face_->resize(size, size);
    }

    handInsets_ = HandInsets{
        ToWhole(settings_.value(kHourInset1)),   ToWhole(settings_.value(kHourInset2)),
        ToWhole(settings_.value(kHourInset4)),   ToWhole(settings_.value(kMinuteInset1)),
        ToWhole(settings_.value(kMinuteInset2)), ToWhole(settings_.value(kSecondInset1)),
        ToWhole(settings_.value(kSecondInset2)),
    };
}

void ClockWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    OnClockWindowMoved();
}

void ClockWindow::OnClockWindowMoved()
{
    // Both or neither; a refusal (a full disk) is logged by the file, and the clock runs on.
    settings_.setAll({Setting(kWindowLeft, x()), Setting(kWindowTop, y())});
}

void ClockWindow::closeEvent(QCloseEvent* event)
{
    OnClockWindowClosing();
    event->accept();
    // The clock window is the startup window: closing it ends the program.
    QCoreApplication::quit();
}

void ClockWindow::OnClockWindowClosing()
{
    if (closingHandled_)
        return;
    closingHandled_ = true;
    // The settings program's last transparency comes back for the next start, with the
    // type it was stored with. Read afresh: the settings program may have set it since.
    settings_.refresh();
    const QVariant defaultTransparency = settings_.stored(kDefaultTransparency);
    if (defaultTransparency.isValid())
        settings_.setStored(kTransparency, defaultTransparency);
}

void ClockWindow::OnExitMenu()
{
    tavikIni_.setRunFlag(false);
    gmtIni_.setDigitalClockOff(true);
    settings_.set(kClockHidden, false);
    // Chosen from the digital clock's menu, this runs inside its modal hold: that hold
    // ends first, so the program's end does not wait on it.
    if (digitalWindow_)
        digitalWindow_->Unload();
    close();
}

DigitalClockWindow* ClockWindow::digitalWindow() const
{
    return digitalWindow_;
}

bool ClockWindow::isDraggable() const
{
    return dragger_->isEnabled();
}

// ---- The tick --------------------------------------------------------------------------

void ClockWindow::OnClockTick(const QDateTime& second)
{
    // Another program's writes since the last tick, if any: one cheap look otherwise.
    settings_.refresh();
    // One reading of the time for the whole tick, so hour, minute and second agree.
    tickTime_ = second.time();

    face_->drawHands(faceDrawing(),
                     HandColours{ColourFromStored(settings_.value(kHourHandColour)),
                                 ColourFromStored(settings_.value(kMinuteHandColour)),
                                 ColourFromStored(settings_.value(kSecondHandColour))});

    SetRoundOutline(*this, !settings_.value(kRectangularOutline));

    if (faceChangedInRecord()) {
        LoadClockSettings();
        // The next paint is of the new size: this tick's hands and the outline follow it.
        face_->moveHandsTo(faceDrawing());
        SetRoundOutline(*this, !settings_.value(kRectangularOutline));
    }

    runTriggers();

    options_.set(ClockOption::HideClock, settings_.value(kClockHidden));

    // A stored 0 must not leave an invisible clock that cannot be found again.
    SetWindowTransparency(*this, std::clamp(settings_.value(kTransparency), 1, 255));
}

FaceDrawing ClockWindow::faceDrawing() const
{
    return ComputeFaceDrawing(tickTime_.hour(), tickTime_.minute(), tickTime_.second(),
                              face_->width(), face_->height(), handInsets_);
}

void ClockWindow::OnMissedSecond(const QDateTime& second)
{
    settings_.refresh();
    tickTime_ = second.time();
    runTriggers();
}

void ClockWindow::runTriggers()
{
    TriggerSettings triggers;
    triggers.chimeOn = options_.isOn(ClockOption::Chime);
    triggers.shutdownArmed = settings_.value(kShutdownArmed);
    triggers.shutdownHour = SettingValue<double>(settings_.stored(kShutdownHour));
    triggers.shutdownMinute = SettingValue<double>(settings_.stored(kShutdownMinute));
    triggers.shutdownMode = settings_.value(kShutdownMode);
    triggers.alarmOn = options_.isOn(ClockOption::Alarm);
    triggers.alarmPm = settings_.value(kAlarmPm);
    triggers.alarmHour = SettingValue<double>(settings_.stored(kAlarmHour));
    triggers.alarmMinute = SettingValue<double>(settings_.stored(kAlarmMinute));
    RunTriggerActions(DueTriggers(triggers, tickTime_), runDirectory_, services_);
}

// A new size or a new skin in the record means the settings program changed the face.
// The stored size is compared, made whole, with the size the window was asked for, so
// a fractional size or one the window refused does not reload every second.
bool ClockWindow::faceChangedInRecord() const
{
    if (settings_.value(kClockSize) != requestedSize_)
        return true;
    return settings_.value(kSkin) != face_->skinBytes();
}

// ---- Options ---------------------------------------------------------------------------

void ClockWindow::onMenuChosen(ClockMenuItem item)
{
    if (const std::optional<ClockOption> option = OptionOfItem(item))
        toggleOption(*option);
    else
        runMenuCommand(item);
}

// Flips the option, stores its new state at once, then applies it.
void ClockWindow::toggleOption(ClockOption option)
{
    options_.set(option, !options_.isOn(option));
    storeOption(option);
    switch (option) {
    case ClockOption::DigitalClock:
        ApplyDigitalClockOption();
        break;
    case ClockOption::KeepOnTop:
        ApplyKeepOnTopOption();
        break;
    case ClockOption::HideClock:
        ApplyHideOption();
        break;
    case ClockOption::Embed:
        ApplyEmbedOption();
        break;
    case ClockOption::Memo:
        ApplyMemoOption();
        break;
    case ClockOption::Chime:
    case ClockOption::Alarm:
        // Read by the tick itself.
        break;
    }
}

void ClockWindow::storeOption(ClockOption option)
{
    if (option == ClockOption::Embed)
        tavikIni_.setEmbedded(options_.isOn(option));
    else
        settings_.set(*StoredFieldOf(option), options_.isOn(option));
}

void ClockWindow::ApplyKeepOnTopOption()
{
    SetAlwaysOnTop(*this, options_.isOn(ClockOption::KeepOnTop));
}

void ClockWindow::ApplyHideOption()
{
    const bool visible = !options_.isOn(ClockOption::HideClock);
    if (options_.isOn(ClockOption::DigitalClock) && digitalWindow())
        digitalWindow()->setVisible(visible);
    else
        setVisible(visible);
}

void ClockWindow::ApplyEmbedOption()
{
    const bool embedded = options_.isOn(ClockOption::Embed);
    if (embedded) {
        options_.set(ClockOption::KeepOnTop, false);
        storeOption(ClockOption::KeepOnTop);
        ApplyKeepOnTopOption();
        options_.set(ClockOption::HideClock, false);
        storeOption(ClockOption::HideClock);
        ApplyHideOption();
    }
    SetStaysOnDesktop(*this, embedded);
    options_.setOffered(ClockOption::KeepOnTop, !embedded);
    options_.setOffered(ClockOption::HideClock, !embedded);
    dragger_->setEnabled(!embedded);
}

void ClockWindow::ApplyMemoOption()
{
    if (options_.isOn(ClockOption::Memo)) {
        // The flag goes first: the watcher ends as soon as it reads "假".
        tavikIni_.setRunFlag(true);
        services_.programs.RunProgram(runDirectory_.program(u"Tavik.exe"));
    } else {
        tavikIni_.setRunFlag(false);
    }
}

void ClockWindow::ApplyDigitalClockOption()
{
    if (!options_.isOn(ClockOption::DigitalClock)) {
        // An open digital window sees the unticked item at its next tick and closes.
        gmtIni_.setDigitalClockOff(true);
        return;
    }
    gmtIni_.setDigitalClockOff(false);
    gmtIni_.refresh();
    if (gmtIni_.localZone().isEmpty()) {
        services_.messages.ShowMessageBox(
            this, QStringLiteral("你还没有进行时区选择，请进入设置程序系统设置选项卡进行选择。"),
            MessageBoxKind::Information);
        options_.set(ClockOption::DigitalClock, false);
        storeOption(ClockOption::DigitalClock);
        gmtIni_.setDigitalClockOff(true);
        return;
    }
    showDigitalClock();
}

// ---- Commands and the windows they open ------------------------------------------------

void ClockWindow::runMenuCommand(ClockMenuItem item)
{
    switch (item) {
    case ClockMenuItem::Help:
        services_.files.OpenWithDefaultProgram(runDirectory_.file(kHelpFile));
        break;
    case ClockMenuItem::Settings:
        services_.programs.RunProgram(runDirectory_.program(u"zuruzo.exe"));
        break;
    case ClockMenuItem::LunarCalendar:
        services_.programs.RunProgram(runDirectory_.program(u"农历.exe"));
        break;
    case ClockMenuItem::GregorianCalendar:
    case ClockMenuItem::Shutdown:
    case ClockMenuItem::About:
        openSmallWindow(item);
        break;
    case ClockMenuItem::Exit:
        OnExitMenu();
        break;
    default:
        break;
    }
}

void ClockWindow::openSmallWindow(ClockMenuItem item)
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

void ClockWindow::showDigitalClock()
{
    // Ticked again before the open strip saw it unticked: that strip stays, no second one.
    if (digitalWindow_)
        return;
    hide();
    DigitalClockWindow window(options_, *menu_, settings_, gmtIni_, services_.time, *this);
    digitalWindow_ = &window;
    // The one-second tick goes on meanwhile: it is a timer of this window's own. The
    // strip does not block the tray icon, which brings back the clock in use.
    HoldWindowOpen(window);
    // Nothing of this window may be touched from here on: the hold may have ended
    // because this window is being destroyed (see ~ClockWindow).
}

// ---- Tray and mouse --------------------------------------------------------------------

void ClockWindow::setTrayIcon()
{
    if (tray_)
        return;
    tray_ = new QSystemTrayIcon(QIcon(runDirectory_.file(u"time.ico")), this);
    tray_->setToolTip(QStringLiteral("多功能Zorvane v3.02"));
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    OnTrayEvent(1);
                else if (reason == QSystemTrayIcon::Context)
                    OnTrayEvent(3);
            });
    tray_->show();
    emit trayIconSet();
}

void ClockWindow::OnTrayEvent(int kind)
{
    if (kind == 3) {
        menu_->popUpAtMouse();
        return;
    }
    if (kind != 1 || options_.isOn(ClockOption::Embed))
        return;
    if (options_.isOn(ClockOption::HideClock)) {
        if (options_.isOn(ClockOption::DigitalClock) && digitalWindow())
            digitalWindow()->show();
        else
            show();
        options_.set(ClockOption::HideClock, false);
        storeOption(ClockOption::HideClock);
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
    const QDate today = services_.time.Now().date();
    return QStringLiteral("今天是 ") + ToText(today.day()) + QStringLiteral("日  ")
        + WeekdayText(today);
}

void ClockWindow::ShowTodayTip()
{
    QToolTip::showText(QCursor::pos(), TodayTipText(), face_);
}

void ClockWindow::OnFaceDoubleClick()
{
    hide();
    settings_.set(kClockHidden, true);
}
