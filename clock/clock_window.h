#pragma once

#include "clock_menu.h"
#include "clock_options.h"
#include "clock_ticker.h"
#include "face_geometry.h"
#include "ini_settings.h"
#include "platform/mouse_area.h"
#include "platform/services.h"
#include "run_directory.h"
#include "settings_model.h"
#include "timed_triggers.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

class ClockFace;
class DigitalClockWindow;
class WindowDragger;

// The clock's startup window: a borderless square whose face is the skin picture with
// the hands drawn over it every second. It holds the settings file and the two INI files
// for the program's life, and the options the menu shows.
class ClockWindow : public QWidget {
    Q_OBJECT
public:
    ClockWindow(const RunDirectory& runDirectory, Services& services);
    ~ClockWindow() override;

    // The start sequence: open the settings, load them, place the window, then apply
    // the options. With the digital clock on this returns only when that window closes.
    void OnClockWindowCreated();
    // Size, place, skin, options and hand insets from the settings record.
    void LoadClockSettings();
    // "退出 (&X)": clears the run flags and ends the program, the digital clock with it.
    void OnExitMenu();
    // The closing steps: the window's close and its destruction run them, and so does
    // the end of the program by a signal or by the desktop session. Only the first
    // call of the window's life does anything.
    void OnClockWindowClosing();

    // Option apply routines.
    void ApplyKeepOnTopOption();
    void ApplyHideOption();
    void ApplyEmbedOption();
    void ApplyMemoOption();
    void ApplyDigitalClockOption();

    // Tray events: kind 1 brings the clock back (left click), kind 3 shows the menu.
    void OnTrayEvent(int kind);
    // Face mouse events.
    void OnFaceRightClick();
    void ShowTodayTip();
    QString TodayTipText() const;
    void OnFaceDoubleClick();

    // The one-second tick: redraw, follow the record, fire the timed actions.
    void OnClockTick(const QDateTime& second);
    // A second the tick was held up through: only its timed actions.
    void OnMissedSecond(const QDateTime& second);
    const QTime& tickTime() const { return tickTime_; }
    ClockTicker& ticker() { return *ticker_; }

    ClockOptions& options() { return options_; }
    ClockMenu& menu() { return *menu_; }
    SettingsModel& settings() { return settings_; }
    const RunDirectory& runDirectory() const { return runDirectory_; }
    const HandInsets& handInsets() const { return handInsets_; }
    ClockFace& face() { return *face_; }
    MouseArea& mouseArea() { return *mouseArea_; }
    bool isDraggable() const;
    bool hasTrayIcon() const { return tray_ != nullptr; }
    // The digital clock window while it is open, else null.
    DigitalClockWindow* digitalWindow() const;

    // The help file the help command opens.
    static inline const QString kHelpFile = QStringLiteral("使用说明.html");

signals:
    // The tray icon is up (the start sequence's fifth step).
    void trayIconSet();

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnClockWindowMoved();
    void onMenuChosen(ClockMenuItem item);
    void toggleOption(ClockOption option);
    void storeOption(ClockOption option);
    void runMenuCommand(ClockMenuItem item);
    void setTrayIcon();
    void runTriggers();
    // The hands of the tick's time on the face as it is now.
    FaceDrawing faceDrawing() const;
    bool faceChangedInRecord() const;
    // The modal windows of the menu: month calendar, timed shutdown, about.
    void openSmallWindow(ClockMenuItem item);
    // Hides the analog clock and holds the digital clock open until its option is off.
    void showDigitalClock();

    RunDirectory runDirectory_;
    Services& services_;
    SettingsModel settings_;
    GmtIniSettings gmtIni_;
    TavikIniSettings tavikIni_;
    ClockOptions options_;
    ClockMenu* menu_;
    ClockFace* face_;
    MouseArea* mouseArea_;
    WindowDragger* dragger_;
    QSystemTrayIcon* tray_ = nullptr;
    HandInsets handInsets_ = StepTenInsets();
    ClockTicker* ticker_;
    // Lives on the stack of showDigitalClock while the clock holds it open.
    QPointer<DigitalClockWindow> digitalWindow_;
    QTime tickTime_;
    // The size the last reload asked the window for.
    int requestedSize_ = 0;
    bool closingHandled_ = false;
};
