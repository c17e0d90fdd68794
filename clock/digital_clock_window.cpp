#include "digital_clock_window.h"

#include "clock_menu.h"
#include "clock_ticker.h"
#include "ini_settings.h"
#include "led_digit.h"
#include "lunar_date.h"
#include "pictures.h"
#include "platform/edit_text_from_start.h"
#include "platform/mouse_area.h"
#include "platform/plain_text.h"
#include "platform/services.h"
#include "platform/window_runtime.h"
#include "settings_model.h"
#include "values.h"
#include "world_time.h"
#include "zone_text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kDesignLeft = 380;
constexpr int kDesignTop = 0;
constexpr int kNarrowWidth = 200;
constexpr int kWideWidth = 620;
constexpr int kFullHeight = 80;
// The roll-up takes the height from 80 down by one pixel at a time to a 4-pixel line.
constexpr int kRollUpSteps = 76;
constexpr int kTickMs = 500;
// The clock's part of the left side, left of the arrow button.
constexpr int kClockAreaWidth = 190;
constexpr int kDateTop = 5;
constexpr int kDateHeight = 17;

const QString kColon = QStringLiteral(":");

// The left part is a dark panel with mint LED digits, the right part a light one
// holding the picker.
const QString kLeftPanelStyle = QStringLiteral(
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #24405a, stop:1 #0e1a26);");
const QString kRightPanelStyle = QStringLiteral(
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f5f8fb, stop:1 #dfe7ef);"
    "border-left: 1px solid #0e1a26;");
const QString kDateStyle = QStringLiteral("color: #d6e6f3; background: transparent;");
const QString kWeekdayStyle = QStringLiteral("color: #f2c46d; background: transparent;");
const QString kLunarStyle = QStringLiteral("color: #f2c46d; background: transparent;");
const QString kColonStyle = QStringLiteral("color: #6cf5c8; background: transparent;");
const QString kExplanationStyle = QStringLiteral("color: #24405a; background: transparent;");
// Tips are windows of their own but take the style sheets of the widget they are shown
// for and its parents: a transparent background there would make a black box of them.
const QString kToolTipStyle = QStringLiteral(
    "QToolTip { color: #1a1a1a; background-color: #ffffe1; border: 1px solid #767676;"
    " padding: 2px; }");
const QColor kLedLit(0x6c, 0xf5, 0xc8);
// Unlit bars barely show, as on a real display, without blurring the lit ones.
const QColor kLedUnlit(0x6c, 0xf5, 0xc8, 0x10);

// Chinese faces first, so the texts never fall back to boxes where a face exists.
QFont StripFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback"),
                      QStringLiteral("SimSun")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A label that only shows: the mouse goes through it to the background or the mouse
// area, which drag the window and carry its mouse events.
QLabel* AddTextLabel(QWidget* parent, const QString& text, const QRect& geometry,
                     const QString& style, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setStyleSheet(style);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

LedDigitLabel* AddLedDigit(QWidget* parent, const QRect& geometry)
{
    auto* digit = new LedDigitLabel(parent);
    digit->setGeometry(geometry);
    digit->setColours(kLedLit, kLedUnlit);
    digit->setAttribute(Qt::WA_TransparentForMouseEvents);
    return digit;
}

// From now to the next half second, a little late like the clock's tick.
int MillisecondsToTickPhase(const QDateTime& now)
{
    return kTickMs - now.time().msec() % kTickMs + ClockTicker::kLatenessMs;
}

QString UnitsDigit(int value)
{
    return ToText(value).right(1);
}

QString TensDigit(int value)
{
    return value < 10 ? QStringLiteral("0") : ToText(value).left(1);
}

} // namespace

DigitalClockWindow::DigitalClockWindow(const ClockOptions& options, ClockMenu& menu,
                                       SettingsModel& settings, GmtIniSettings& gmtIni,
                                       TimeSource& time, QWidget& clockWindow)
    // A window of its own (not a tool or a child dialog) so that it has a taskbar button.
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , options_(options)
    , menu_(menu)
    , settings_(settings)
    , gmtIni_(gmtIni)
    , time_(time)
    , clockWindow_(clockWindow)
    , dragger_(new WindowDragger(*this))
    , ticker_(new QTimer(this))
{
    setWindowTitle(QStringLiteral("数字时钟"));
    setFont(StripFont(12));
    setStyleSheet(kToolTipStyle);
    setGeometry(kDesignLeft, kDesignTop, kWideWidth, kFullHeight);
    buildLeftPart();
    buildRightPart();

    for (QWidget* handle :
         std::initializer_list<QWidget*>{leftBackground_, rightBackground_, clockMouseArea_})
        dragger_->watch(*handle);
    connect(clockMouseArea_, &MouseArea::rightPressed, this,
            &DigitalClockWindow::OnDigitalClockRightClick);
    connect(clockMouseArea_, &MouseArea::moved, this, &DigitalClockWindow::ShowWorldZoneTip);
    connect(clockMouseArea_, &MouseArea::doubleClicked, this,
            &DigitalClockWindow::RollUpDigitalClock);
    leftBackground_->installEventFilter(this);

    connect(expandButton_, &QToolButton::clicked, this, &DigitalClockWindow::OnExpandButtonClicked);
    connect(zoneBox_, &QComboBox::activated, this, &DigitalClockWindow::OnWorldZoneSelected);
    connect(daylightSavingBox_, &QCheckBox::clicked, this, &DigitalClockWindow::OnWorldDstToggled);
    // In step with the clock's own tick, a few milliseconds into each second and half
    // second, so that the program wakes once for both: the first period only reaches
    // that phase, every later one is the half second.
    ticker_->setTimerType(Qt::PreciseTimer);
    ticker_->setInterval(MillisecondsToTickPhase(time_.Now()));
    connect(ticker_, &QTimer::timeout, this, [this] {
        if (ticker_->interval() != kTickMs)
            ticker_->setInterval(kTickMs);
        OnDigitalClockTick();
    });

    OnDigitalClockCreated();
    ticker_->start();
}

DigitalClockWindow::~DigitalClockWindow() = default;

void DigitalClockWindow::buildLeftPart()
{
    leftBackground_ = new QLabel(this);
    leftBackground_->setGeometry(0, 0, kNarrowWidth, kFullHeight);
    leftBackground_->setStyleSheet(kLeftPanelStyle);
    leftBackground_->setMouseTracking(true);

    // Top line: year, month, day, weekday; the design texts show until the first tick.
    const Qt::Alignment centred = Qt::AlignCenter;
    yearLabel_ = AddTextLabel(this, QStringLiteral("年月日"), {}, kDateStyle, centred);
    monthLabel_ = AddTextLabel(this, QStringLiteral("星期"), {}, kDateStyle, centred);
    dayLabel_ = AddTextLabel(this, QStringLiteral("星期"), {}, kDateStyle, centred);
    weekdayLabel_ = AddTextLabel(this, QStringLiteral("星期"), {}, kWeekdayStyle, centred);
    layOutDateLine();

    // The LED time hh:mm:ss, the seconds smaller and set lower, sharing the baseline.
    const int ledTop = 26;
    const QFont colonFont = StripFont(20, true);
    hourTens_ = AddLedDigit(this, {42, ledTop, 16, 23});
    hourUnits_ = AddLedDigit(this, {60, ledTop, 16, 23});
    hourColon_ = AddTextLabel(this, kColon, {76, ledTop - 2, 10, 23}, kColonStyle, Qt::AlignCenter);
    hourColon_->setFont(colonFont);
    minuteTens_ = AddLedDigit(this, {86, ledTop, 16, 23});
    minuteUnits_ = AddLedDigit(this, {104, ledTop, 16, 23});
    minuteColon_
        = AddTextLabel(this, kColon, {120, ledTop - 2, 10, 23}, kColonStyle, Qt::AlignCenter);
    minuteColon_->setFont(colonFont);
    secondTens_ = AddLedDigit(this, {131, ledTop + 8, 10, 15});
    secondUnits_ = AddLedDigit(this, {142, ledTop + 8, 10, 15});

    lunarLabel_ = AddTextLabel(this, QStringLiteral("农历:年  月  日"), {4, 56, 182, 18},
                               kLunarStyle, Qt::AlignCenter);

    // Over the clock, below the 4-pixel line the rolled-up strip keeps and left of the
    // arrow button, so that the background still answers there.
    clockMouseArea_ = new MouseArea(this);
    clockMouseArea_->setGeometry(0, 4, kClockAreaWidth, kFullHeight - 4);

    expandButton_ = new QToolButton(this);
    expandButton_->setGeometry(190, 25, 10, 30);
    expandButton_->setIconSize(QSize(10, 30));
    expandButton_->setAutoRaise(true);
    expandButton_->setCursor(Qt::PointingHandCursor);
    expandButton_->setFocusPolicy(Qt::NoFocus);
    expandButton_->setStyleSheet(QStringLiteral(
        "QToolButton { border: none; padding: 0; margin: 0; background: transparent; }"));
}

void DigitalClockWindow::buildRightPart()
{
    rightBackground_ = new QLabel(this);
    rightBackground_->setGeometry(kNarrowWidth, 0, kWideWidth - kNarrowWidth, kFullHeight);
    rightBackground_->setStyleSheet(kRightPanelStyle);

    explanationLabel_
        = AddTextLabel(this, QStringLiteral("世界时间：可以随时了解世界各地的时间！"),
                       {214, 5, 392, 18}, kExplanationStyle, Qt::AlignLeft | Qt::AlignVCenter);

    zoneBox_ = new QComboBox(this);
    zoneBox_->setGeometry(214, 27, 392, 24);
    // Editable, so it can show a zone shifted by daylight saving, which is no item.
    zoneBox_->setEditable(true);
    zoneBox_->setInsertPolicy(QComboBox::NoInsert);
    zoneBox_->setMaxVisibleItems(20);
    zoneBox_->addItems(ZoneList());
    SetEditTextFromStart(*zoneBox_,
                         QStringLiteral("(GMT+08:00) 北京，重庆，香港特别行政区，乌鲁木齐"));

    daylightSavingBox_ = new QCheckBox(QStringLiteral("是否执行夏令时："), this);
    // The text asks the question and the box after it answers.
    daylightSavingBox_->setLayoutDirection(Qt::RightToLeft);
    QPalette palette = daylightSavingBox_->palette();
    palette.setColor(QPalette::WindowText, QColor(0x24, 0x40, 0x5a));
    daylightSavingBox_->setPalette(palette);
    daylightSavingBox_->setGeometry(QRect(QPoint(214, 55), daylightSavingBox_->sizeHint()));
}

void DigitalClockWindow::OnDigitalClockCreated()
{
    gmtIni_.refresh();
    SetEditTextFromStart(*zoneBox_, gmtIni_.worldZone());
    daylightSavingBox_->setChecked(gmtIni_.worldDaylightSaving());
    resize(kNarrowWidth, height());
    expandButton_->setIcon(QPixmap::fromImage(ArrowPicture(false)));
}

void DigitalClockWindow::OnDigitalClockTick()
{
    // Another program's writes count within half a second; a look that finds none is cheap.
    settings_.refresh();
    gmtIni_.refresh();
    // A stored 0 must not leave a strip that cannot be seen or found again.
    SetWindowTransparency(*this, std::clamp(settings_.value(SettingsField::kTransparency), 1, 255));
    ComputeWorldTime();
    showDate();
    showLedTime();
    ShowLunarDate();
    minuteColon_->setText(minuteColon_->text() == kColon ? QString() : kColon);
    SetAlwaysOnTop(*this, options_.isOn(ClockOption::KeepOnTop));
    dragger_->setEnabled(!options_.isOn(ClockOption::Embed));
    if (!options_.isOn(ClockOption::DigitalClock)) {
        clockWindow_.setVisible(true);
        Unload();
    }
}

void DigitalClockWindow::ComputeWorldTime()
{
    // The local zone as the tick found it: one saved in the settings program counts
    // within half a second. Both texts carry their daylight-saving hour already.
    worldTime_ = ::ComputeWorldTime(time_.Now(), gmtIni_.localZone(), zoneBox_->currentText());
}

void DigitalClockWindow::showDate()
{
    const QDate date = worldTime_.date();
    yearLabel_->setText(ToText(date.year()) + QStringLiteral("年"));
    monthLabel_->setText(ToText(date.month()) + QStringLiteral("月"));
    dayLabel_->setText(ToText(date.day()) + QStringLiteral("日"));
    weekdayLabel_->setText(WeekdayText(date));
    layOutDateLine();
}

void DigitalClockWindow::layOutDateLine()
{
    // Side by side and centred over the clock however wide the texts are, the date
    // written close as "2008年2月7日" and the weekday a little apart.
    QLabel* const line[] = {yearLabel_, monthLabel_, dayLabel_, weekdayLabel_};
    const int gaps[] = {2, 2, 8, 0};
    int total = 0;
    for (std::size_t i = 0; i < std::size(line); ++i)
        total += line[i]->sizeHint().width() + gaps[i];
    int x = std::max(0, (kClockAreaWidth - total) / 2);
    for (std::size_t i = 0; i < std::size(line); ++i) {
        const int width = line[i]->sizeHint().width();
        line[i]->setGeometry(x, kDateTop, width, kDateHeight);
        x += width + gaps[i];
    }
}

void DigitalClockWindow::showLedTime()
{
    // Two digits each, the tens "0" below ten: the hours run 00 to 23.
    const QTime time = worldTime_.time();
    SetLedText(*secondUnits_, UnitsDigit(time.second()));
    SetLedText(*minuteUnits_, UnitsDigit(time.minute()));
    SetLedText(*hourUnits_, UnitsDigit(time.hour()));
    SetLedText(*secondTens_, TensDigit(time.second()));
    SetLedText(*minuteTens_, TensDigit(time.minute()));
    SetLedText(*hourTens_, TensDigit(time.hour()));
}

void DigitalClockWindow::ShowLunarDate()
{
    lunarLabel_->setText(LunarDateLine(worldTime_.date()));
}

void DigitalClockWindow::OnWorldZoneSelected()
{
    SetEditTextFromStart(*zoneBox_,
                         StoreChosenZone(gmtIni_.path(), GmtIni::kWorldZone,
                                         zoneBox_->currentText(), daylightSavingBox_->isChecked()));
}

void DigitalClockWindow::OnWorldDstToggled(bool ticked)
{
    SetEditTextFromStart(*zoneBox_,
                         StoreDaylightSavingToggle(gmtIni_.path(), GmtIni::kWorldZone,
                                                   GmtIni::kWorldDaylightSaving,
                                                   zoneBox_->currentText(), ticked));
}

void DigitalClockWindow::OnExpandButtonClicked()
{
    const bool widening = width() == kNarrowWidth;
    // The arrow points the way the next click moves the right edge.
    expandButton_->setIcon(QPixmap::fromImage(ArrowPicture(widening)));
    setGeometry(kDesignLeft, y(), widening ? kWideWidth : kNarrowWidth, height());
}

QString DigitalClockWindow::WorldZoneTipText() const
{
    return ZoneTipText(zoneBox_->currentText());
}

void DigitalClockWindow::ShowWorldZoneTip()
{
    ShowPlainToolTip(QCursor::pos(), WorldZoneTipText(), clockMouseArea_);
}

void DigitalClockWindow::RollUpDigitalClock()
{
    move(x(), 0);
    int height = kFullHeight;
    for (int step = 0; step < kRollUpSteps; ++step) {
        --height;
        resize(width(), height);
    }
}

void DigitalClockWindow::RestoreDigitalClockHeight()
{
    resize(width(), kFullHeight);
}

void DigitalClockWindow::OnDigitalClockRightClick()
{
    menu_.popUpAtMouse();
}

bool DigitalClockWindow::isDraggable() const
{
    return dragger_->isEnabled();
}

void DigitalClockWindow::Unload()
{
    unloading_ = true;
    ticker_->stop();
    done(QDialog::Accepted);
}

void DigitalClockWindow::setVisible(bool visible)
{
    // QDialog ends its modal loop whenever it is hidden. The hide option, the tray and a
    // keep-on-top change (which re-creates the native window) hide this strip for a
    // while, and the clock must go on holding it: only Unload ends the hold.
    if (!visible && !unloading_) {
        QWidget::setVisible(false);
        return;
    }
    QDialog::setVisible(visible);
}

void DigitalClockWindow::reject()
{
    // Esc does not close the strip; it closes only at its own tick.
}

void DigitalClockWindow::closeEvent(QCloseEvent* event)
{
    if (unloading_)
        event->accept();
    else
        event->ignore();
}

bool DigitalClockWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == leftBackground_ && event->type() == QEvent::MouseMove)
        RestoreDigitalClockHeight();
    return QDialog::eventFilter(watched, event);
}
