#pragma once

#include <QString>
#include <QWidget>

class LunarMonthCalendar;
class SoundPlayer;
class TimeSource;

// The lunar calendar's only window: a fixed frame round the lunar month calendar,
// opened at today, centred on the screen, with background music while it is open.
class LunarCalendarWindow : public QWidget {
    Q_OBJECT
public:
    static const QString kCaption;

    // `musicFile` is played once when the window first shows; a missing file plays nothing.
    LunarCalendarWindow(const TimeSource& time, SoundPlayer& sounds, QString musicFile,
                        QWidget* parent = nullptr);

    LunarMonthCalendar& calendar() { return *农历月历1_; }

    // The calendar's date := now.
    void ShowTodayInLunarCalendar();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const TimeSource& time_;
    SoundPlayer& sounds_;
    const QString musicFile_;
    bool shownOnce_ = false;
    LunarMonthCalendar* 农历月历1_;
};
