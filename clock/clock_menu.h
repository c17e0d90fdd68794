#pragma once

#include "clock_options.h"

#include <QHash>
#include <QObject>

#include <optional>

class QAction;
class QMenu;
class QWidget;

// The items of the clock's one popup menu, shared by the face, the tray icon and the
// digital clock window.
enum class ClockMenuItem {
    Help,
    DigitalClock,
    KeepOnTop,
    HideClock,
    Embed,
    Settings,
    Calendar,
    GregorianCalendar,
    LunarCalendar,
    Chime,
    Alarm,
    Memo,
    Shutdown,
    About,
    Exit,
};

// The option an item shows, if it is an option item.
std::optional<ClockOption> OptionOfItem(ClockMenuItem item);

// The menu tree. Option items show the state of ClockOptions: their tick marks and
// whether they can be chosen follow its changes. Choosing an item only emits `chosen`;
// the mark changes when the option does.
class ClockMenu : public QObject {
    Q_OBJECT
public:
    ClockMenu(const ClockOptions& options, QWidget* owner);
    ~ClockMenu() override;

    QMenu& root() { return *root_; }
    QAction& item(ClockMenuItem which) const;

    bool isTicked(ClockMenuItem which) const;

    // Shows the menu at the mouse and returns when it closes.
    void popUpAtMouse();

signals:
    void chosen(ClockMenuItem which);

private:
    QAction* addItem(QMenu& menu, ClockMenuItem which, const QString& text);
    void showOption(ClockOption option);

    const ClockOptions& options_;
    QMenu* root_;
    QHash<ClockMenuItem, QAction*> items_;
};
