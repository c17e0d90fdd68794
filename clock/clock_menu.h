#pragma once

#include <QHash>
#include <QObject>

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

// The menu tree. Options are checkable items whose tick mark is the live state of the
// option; Qt flips the mark when the item is chosen, before `chosen` is emitted.
class ClockMenu : public QObject {
    Q_OBJECT
public:
    explicit ClockMenu(QWidget* owner);
    ~ClockMenu() override;

    QMenu& root() { return *root_; }
    QAction& item(ClockMenuItem which) const;

    bool isTicked(ClockMenuItem which) const;
    void setTicked(ClockMenuItem which, bool ticked);
    void setItemEnabled(ClockMenuItem which, bool enabled);

    // Shows the menu at the mouse and returns when it closes.
    void popUpAtMouse();

signals:
    void chosen(ClockMenuItem which);

private:
    QAction* addItem(QMenu& menu, ClockMenuItem which, const QString& text, bool checkable = false,
                     bool ticked = false);

    QMenu* root_;
    QHash<ClockMenuItem, QAction*> items_;
};
