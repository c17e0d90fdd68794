#include "lunar_calendar_window.h"

#include "lunar_calendar_geometry.h"
#include "lunar_log.h"
#include "lunar_month_calendar.h"
#include "platform/program_icon.h"
#include "platform/services.h"
#include "platform/window_runtime.h"
#include "regular_file.h"

#include <QCloseEvent>
#include <QScreen>

// "农历", three blanks, then the version in full-width brackets and colon.
const QString LunarCalendarWindow::kCaption = QStringLiteral("农历   （版本：1.0）");

LunarCalendarWindow::LunarCalendarWindow(const TimeSource& time, SoundPlayer& sounds,
                                         QString musicFile, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , time_(time)
    , sounds_(sounds)
    , musicFile_(std::move(musicFile))
    , 农历月历1_(new LunarMonthCalendar(time, this))
{
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon());
    // The calendar is the whole client area; the frame round it is the desktop's.
    setFixedSize(lunar_geometry::kCalendarSize);
    农历月历1_->setObjectName(QStringLiteral("农历月历1"));
    农历月历1_->move(0, 0);
    农历月历1_->setFocus();
    CloseOnEscape(*this);
    ShowTodayInLunarCalendar();
}

void LunarCalendarWindow::ShowTodayInLunarCalendar()
{
    农历月历1_->setDateTime(time_.Now());
}

void LunarCalendarWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // Centred with its frame; move() places the frame's corner.
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // A FIFO or device in the music's place is left out like a missing file.
    if (const RegularFileCheck music = CheckRegularFile(musicFile_); music.ok())
        sounds_.PlaySoundFile(musicFile_);
    else
        qCWarning(lcLunar, "the calendar opens without its music: %ls: %ls",
                  qUtf16Printable(musicFile_), qUtf16Printable(music.cause));
}

void LunarCalendarWindow::closeEvent(QCloseEvent* event)
{
    sounds_.StopSounds();
    QWidget::closeEvent(event);
}
