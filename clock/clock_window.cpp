#include "clock_window.h"

#include "clock_face.h"
#include "digital_clock_window.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "platform/window_runtime.h"
#include "settings_record.h"
#include "values.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr int kDesignLeft = 850;
constexpr int kDesignTop = 20;
// The largest face; the mouse area keeps this size at every face size.
constexpr int kLargestFace = 143;

} // namespace

ClockWindow::ClockWindow(const RunDirectory& runDirectory, Services& services)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::NoDropShadowWindowHint)
    , runDirectory_(runDirectory)
    , services_(services)
    , menu_(new ClockMenu(this))
    , face_(new ClockFace(this))
    , mouseArea_(new QLabel(this))
    , dragger_(new WindowDragger(*this))
    , ticker_(new ClockTicker(services.time, this))
    , triggers_(settings_, runDirectory_, services)
{
    setWindowTitle(QStringLiteral("Zorvane "));
    setGeometry(kDesignLeft, kDesignTop, kLargestFace, kLargestFace);
    face_->setGeometry(0, 0, kLargestFace, kLargestFace);
    mouseArea_->setGeometry(0, 0, kLargestFace, kLargestFace);
    mouseArea_->setAttribute(Qt::WA_TranslucentBackground);
    mouseArea_->setMouseTracking(true);
    dragger_->watch(*mouseArea_);
    mouseArea_->installEventFilter(this);
    connect(menu_, &ClockMenu::chosen, this, &ClockWindow::OnMenuChosen);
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

void ClockWindow::OnClockWindowCreated()
{
    // The platform's own style stands in for the visual-style switch.
    OpenSettingsDatabase(settings_, runDirectory_);
    LoadClockSettings();
    show();

    if (ReadIni(runDirectory_.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kEmbedded) ==
        TavikIni::kEmbeddedOn) {
        menu_->setTicked(ClockMenuItem::Embed, true);
        ApplyEmbedOption();
    }
    SetTrayIcon();
    // The tick runs from here on, also while a modal window holds the sequence below.
    ticker_->start();
    ApplyKeepOnTopOption();
    ApplyMemoOption();
    ApplyDigitalClockOption();
}

void ClockWindow::LoadClockSettings()
{
    using namespace SettingsField;
    const int x = ToWhole(settings_.ReadNumber(kWindowLeft));
    const int y = ToWhole(settings_.ReadNumber(kWindowTop));
    const int size = ToWhole(settings_.ReadNumber(kClockSize));

    menu_->setTicked(ClockMenuItem::Chime, settings_.ReadFlag(kChimeOption));
    menu_->setTicked(ClockMenuItem::Alarm, settings_.ReadFlag(kAlarmOption));
    menu_->setTicked(ClockMenuItem::Memo, settings_.ReadFlag(kMemoOption));
    menu_->setTicked(ClockMenuItem::DigitalClock, settings_.ReadFlag(kDigitalClockOption));
    menu_->setTicked(ClockMenuItem::KeepOnTop, settings_.ReadFlag(kKeepOnTopOption));
    menu_->setTicked(ClockMenuItem::HideClock, settings_.ReadFlag(kClockHidden));

    face_->setSkin(settings_.ReadBytes(kSkin));

    move(x, y);
    requestedSize_ = size;
    // A size that cannot be a window (a missing or broken record) keeps the current one.
    if (size > 0) {
        resize(size, size);
        face_->resize(size, size);
    }

    handInsets_ = HandInsets{
        ToWhole(settings_.ReadNumber(kHourInset1)),   ToWhole(settings_.ReadNumber(kHourInset2)),
        ToWhole(settings_.ReadNumber(kHourInset4)),   ToWhole(settings_.ReadNumber(kMinuteInset1)),
        ToWhole(settings_.ReadNumber(kMinuteInset2)), ToWhole(settings_.ReadNumber(kSecondInset1)),
        ToWhole(settings_.ReadNumber(kSecondInset2)),
    };
}

void ClockWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    OnClockWindowMoved();
}

void ClockWindow::OnClockWindowMoved()
{
    settings_.WriteField(SettingsField::kWindowLeft, x());
    settings_.WriteField(SettingsField::kWindowTop, y());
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
    // The settings program's last transparency comes back for the next start.
    const QVariant defaultTransparency = settings_.ReadField(SettingsField::kDefaultTransparency);
    if (defaultTransparency.isValid())
        settings_.WriteField(SettingsField::kTransparency, defaultTransparency);
}

void ClockWindow::OnExitMenu()
{
    WriteIni(runDirectory_.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kRunFlag,
             FlagText(false));
    WriteIni(runDirectory_.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kDigitalClockOff,
             FlagText(true));
    settings_.WriteField(SettingsField::kClockHidden, false);
    // Chosen from the digital clock's menu, this runs inside its modal hold: that hold
    // ends first, so the program's end does not wait on it.
    if (digitalWindow_)
        digitalWindow_->Unload();
    close();
}

void ClockWindow::SetTrayIcon()
{
    if (tray_)
        return;
    tray_ = new QSystemTrayIcon(QIcon(runDirectory_.file(u"\\time.ico")), this);
    tray_->setToolTip(QStringLiteral("多功能Zorvane v3.02"));
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            OnTrayEvent(1);
        else if (reason == QSystemTrayIcon::Context)
            OnTrayEvent(3);
    });
    tray_->show();
    emit trayIconSet();
}

bool ClockWindow::isDraggable() const
{
    return dragger_->isEnabled();
}
