#pragma once

#include "clock_options.h"
#include "platform/mouse_area.h"

#include <QDateTime>
#include <QDialog>

class ClockMenu;
class GmtIniSettings;
class LedDigitLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QTimer;
class QToolButton;
class SettingsModel;
class TimeSource;
class WindowDragger;

// The world clock strip that stands in for the analog clock while "数字时钟[&S]" is
// ticked: the time of the zone chosen in its own picker in LED digits, with that zone's
// date, weekday and lunar date, all worked out twice a second from the local zone the
// settings program stored. Collapsed it is 200 pixels wide; the arrow button widens it
// to 620 to show the picker. The clock holds it open modally and it closes itself at
// the first tick after its option was unticked.
class DigitalClockWindow : public QDialog {
    Q_OBJECT
public:
    // clockWindow is shown again when the strip closes; the options, the menu, the
    // settings and the time belong to the clock and must outlive this window or be let
    // go by Unload() first.
    DigitalClockWindow(const ClockOptions& options, ClockMenu& menu, SettingsModel& settings,
                       GmtIniSettings& gmtIni, TimeSource& time, QWidget& clockWindow);
    ~DigitalClockWindow() override;

    // The 500 ms tick: transparency, world time, date, weekday, LED time, lunar date,
    // the blinking colon, keep-on-top and dragging from the menu, and closing when the
    // digital clock option is off.
    void OnDigitalClockTick();
    // Ends the modal hold without showing the clock: for a clock that is going away.
    // The tick stops, so nothing the clock owns is touched afterwards.
    void Unload();

    // The right arrow: 200 ↔ 620 wide, back at x 380.
    void OnExpandButtonClicked();
    // A double click on the clock: up to the top edge and down to a 4-pixel line.
    void RollUpDigitalClock();
    // The mouse over the left background: the full 80 pixels again.
    void RestoreDigitalClockHeight();
    // "当前时区： " and the places of the zone the picker shows.
    QString WorldZoneTipText() const;

    const QDateTime& worldTime() const { return worldTime_; }
    bool isDraggable() const;

    QLabel& leftBackground() { return *leftBackground_; }
    QLabel& rightBackground() { return *rightBackground_; }
    QLabel& yearLabel() { return *yearLabel_; }
    QLabel& monthLabel() { return *monthLabel_; }
    QLabel& dayLabel() { return *dayLabel_; }
    QLabel& weekdayLabel() { return *weekdayLabel_; }
    QLabel& lunarLabel() { return *lunarLabel_; }
    QLabel& hourColon() { return *hourColon_; }
    QLabel& minuteColon() { return *minuteColon_; }
    QLabel& explanationLabel() { return *explanationLabel_; }
    MouseArea& clockMouseArea() { return *clockMouseArea_; }
    LedDigitLabel& hourTens() { return *hourTens_; }
    LedDigitLabel& hourUnits() { return *hourUnits_; }
    LedDigitLabel& minuteTens() { return *minuteTens_; }
    LedDigitLabel& minuteUnits() { return *minuteUnits_; }
    LedDigitLabel& secondTens() { return *secondTens_; }
    LedDigitLabel& secondUnits() { return *secondUnits_; }
    QToolButton& expandButton() { return *expandButton_; }
    QComboBox& zoneBox() { return *zoneBox_; }
    QCheckBox& daylightSavingBox() { return *daylightSavingBox_; }
    QTimer& ticker() { return *ticker_; }

    void setVisible(bool visible) override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLeftPart();
    void buildRightPart();
    void OnDigitalClockCreated();
    void ComputeWorldTime();
    void showDate();
    void layOutDateLine();
    void showLedTime();
    void ShowLunarDate();
    void OnWorldZoneSelected();
    void OnWorldDstToggled(bool ticked);
    void ShowWorldZoneTip();
    void OnDigitalClockRightClick();

    const ClockOptions& options_;
    ClockMenu& menu_;
    SettingsModel& settings_;
    GmtIniSettings& gmtIni_;
    TimeSource& time_;
    QWidget& clockWindow_;
    QDateTime worldTime_;
    // Set while the window closes on purpose; every other hide keeps the modal hold.
    bool unloading_ = false;

    WindowDragger* dragger_;
    QLabel* leftBackground_; // 标签2
    QLabel* rightBackground_; // 标签1
    QLabel* yearLabel_; // 透明标签1
    QLabel* monthLabel_; // 透明标签2
    QLabel* dayLabel_; // 透明标签3
    QLabel* weekdayLabel_; // 透明标签4
    LedDigitLabel* hourTens_; // LedraLabel8
    LedDigitLabel* hourUnits_; // LedraLabel7
    QLabel* hourColon_; // 透明标签8
    LedDigitLabel* minuteTens_; // LedraLabel5
    LedDigitLabel* minuteUnits_; // LedraLabel4
    QLabel* minuteColon_; // 透明标签9
    LedDigitLabel* secondTens_; // LedraLabel2
    LedDigitLabel* secondUnits_; // LedraLabel1
    QLabel* lunarLabel_; // 透明标签5
    MouseArea* clockMouseArea_; // 透明标签6
    QToolButton* expandButton_; // 图形按钮1
    QComboBox* zoneBox_; // 组合框1
    QCheckBox* daylightSavingBox_; // 选择框1
    QLabel* explanationLabel_; // 透明标签7
    QTimer* ticker_; // 时钟1
};
