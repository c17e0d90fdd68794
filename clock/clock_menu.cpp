/*
 * Builds the popup menu and keeps its option items in step with ClockOptions. A choice runs the
 * handler set in addItem, which puts the mark back to the option's state and emits chosen. When a
 * receiver then changes the option, its changed signal leads to showOption, which updates the mark
 * and whether the item can be chosen.
 */
#include "clock_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

// Decides which items carry a mark: addItem makes an item checkable just when this yields an
// option. Commands and the calendar submenu yield nullopt.
std::optional<ClockOption> OptionOfItem(ClockMenuItem item)
{
    switch (item) {
    case ClockMenuItem::DigitalClock:
        return ClockOption::DigitalClock;
    case ClockMenuItem::KeepOnTop:
        return ClockOption::KeepOnTop;
    case ClockMenuItem::HideClock:
        return ClockOption::HideClock;
    case ClockMenuItem::Embed:
        return ClockOption::Embed;
    case ClockMenuItem::Chime:
        return ClockOption::Chime;
    case ClockMenuItem::Alarm:
        return ClockOption::Alarm;
    case ClockMenuItem::Memo:
        return ClockOption::Memo;
    default:
        return std::nullopt;
    }
}

ClockMenu::ClockMenu(const ClockOptions& options, QWidget* owner)
    : QObject(owner)
    , options_(options)
    , root_(new QMenu(QStringLiteral("        菜单[&M]"), owner))
{
    QMenu& menu = *root_;
    addItem(menu, ClockMenuItem::Help, QStringLiteral("帮助[&P]"));
    menu.addSeparator();
    addItem(menu, ClockMenuItem::DigitalClock, QStringLiteral("数字时钟[&S]"));
    menu.addSeparator();
    addItem(menu, ClockMenuItem::KeepOnTop, QStringLiteral("保持最前[&Q]"));
    addItem(menu, ClockMenuItem::HideClock, QStringLiteral("隐藏时钟[&Y]"));
    addItem(menu, ClockMenuItem::Embed, QStringLiteral("镶嵌到桌面"));
    menu.addSeparator();
    addItem(menu, ClockMenuItem::Settings, QStringLiteral("设置[&O]"));
    menu.addSeparator();

    QMenu* calendar = menu.addMenu(QStringLiteral("日历[&R]"));
    // The submenu does not pass through addItem, so its action is entered here; item() could not
    // find it otherwise.
    items_.insert(ClockMenuItem::Calendar, calendar->menuAction());
    addItem(*calendar, ClockMenuItem::GregorianCalendar, QStringLiteral("公历"));
    calendar->addSeparator();
    addItem(*calendar, ClockMenuItem::LunarCalendar, QStringLiteral("农历[&N]"));

    menu.addSeparator();
    addItem(menu, ClockMenuItem::Chime, QStringLiteral("整点报时"));
    addItem(menu, ClockMenuItem::Alarm, QStringLiteral("闹铃"));
    menu.addSeparator();
    addItem(menu, ClockMenuItem::Memo, QStringLiteral("备忘录提醒[&B]"));
    menu.addSeparator();
    addItem(menu, ClockMenuItem::Shutdown, QStringLiteral("定时关机[&D]"));
    menu.addSeparator();
    addItem(menu, ClockMenuItem::About, QStringLiteral("关于[&G]"));
    menu.addSeparator();
    addItem(menu, ClockMenuItem::Exit, QStringLiteral("退出 (&X)"));

    connect(&options_, &ClockOptions::changed, this, &ClockMenu::showOption);
    // The signal reports later changes only, so the present states are copied once, after every
    // item is in items_.
    for (auto it = items_.cbegin(); it != items_.cend(); ++it)
        if (const std::optional<ClockOption> option = OptionOfItem(it.key()))
            showOption(*option);
}

ClockMenu::~ClockMenu() = default;

QAction* ClockMenu::addItem(QMenu& menu, ClockMenuItem which, const QString& text)
{
    QAction* action = menu.addAction(text);
    action->setCheckable(OptionOfItem(which).has_value());
    connect(action, &QAction::triggered, this, [this, which, action] {
        // Qt flips a checkable mark by itself; the mark shows the option, which the
        // handler of `chosen` changes or keeps.
        if (const std::optional<ClockOption> option = OptionOfItem(which))
            action->setChecked(options_.isOn(*option));
        // With the chime on, a click has unticked the item and the line above ticked it again; a
        // receiver that turns the option off makes showOption untick it.
        emit chosen(which);
    });
    items_.insert(which, action);
    return action;
}

void ClockMenu::showOption(ClockOption option)
{
    // An empty optional equals no option, so command items are passed over.
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) {
        if (OptionOfItem(it.key()) == option) {
            it.value()->setChecked(options_.isOn(option));
            it.value()->setEnabled(options_.isOffered(option));
        }
    }
}

QAction& ClockMenu::item(ClockMenuItem which) const
{
    // The item must be in items_: a missing key gives a null pointer, which is dereferenced here.
    return *items_.value(which);
}

bool ClockMenu::isTicked(ClockMenuItem which) const
{
    return item(which).isChecked();
}

void ClockMenu::popUpAtMouse()
{
    // exec runs an event loop of its own, so timers and other slots can run before this returns.
    root_->exec(QCursor::pos());
}
