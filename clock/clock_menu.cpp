#include "clock_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

ClockMenu::ClockMenu(QWidget* owner)
    : QObject(owner)
    , root_(new QMenu(QStringLiteral("        菜单[&M]"), owner))
{
    QMenu& menu = *root_;
    addItem(menu, ClockMenuItem::Help, QStringLiteral("帮助[&P]"));
    menu.addSeparator();
    addItem(menu, ClockMenuItem::DigitalClock, QStringLiteral("数字时钟[&S]"), true);
    menu.addSeparator();
    addItem(menu, ClockMenuItem::KeepOnTop, QStringLiteral("保持最前[&Q]"), true);
    addItem(menu, ClockMenuItem::HideClock, QStringLiteral("隐藏时钟[&Y]"), true);
    addItem(menu, ClockMenuItem::Embed, QStringLiteral("镶嵌到桌面"), true);
    menu.addSeparator();
    addItem(menu, ClockMenuItem::Settings, QStringLiteral("设置[&O]"));
    menu.addSeparator();

    QMenu* calendar = menu.addMenu(QStringLiteral("日历[&R]"));
    items_.insert(ClockMenuItem::Calendar, calendar->menuAction());
    addItem(*calendar, ClockMenuItem::GregorianCalendar, QStringLiteral("公历"));
    calendar->addSeparator();
    addItem(*calendar, ClockMenuItem::LunarCalendar, QStringLiteral("农历[&N]"));

    menu.addSeparator();
    addItem(menu, ClockMenuItem::Chime, QStringLiteral("整点报时"), true, true);
    addItem(menu, ClockMenuItem::Alarm, QStringLiteral("闹铃"), true, true);
    menu.addSeparator();
    addItem(menu, ClockMenuItem::Memo, QStringLiteral("备忘录提醒[&B]"), true, true);
    menu.addSeparator();
    addItem(menu, ClockMenuItem::Shutdown, QStringLiteral("定时关机[&D]"));
    menu.addSeparator();
    addItem(menu, ClockMenuItem::About, QStringLiteral("关于[&G]"));
    menu.addSeparator();
    addItem(menu, ClockMenuItem::Exit, QStringLiteral("退出 (&X)"));
}

ClockMenu::~ClockMenu() = default;

QAction* ClockMenu::addItem(QMenu& menu, ClockMenuItem which, const QString& text, bool checkable,
                            bool ticked)
{
    QAction* action = menu.addAction(text);
    action->setCheckable(checkable);
    action->setChecked(ticked);
    connect(action, &QAction::triggered, this, [this, which] { emit chosen(which); });
    items_.insert(which, action);
    return action;
}

QAction& ClockMenu::item(ClockMenuItem which) const
{
    return *items_.value(which);
}

bool ClockMenu::isTicked(ClockMenuItem which) const
{
    return item(which).isChecked();
}

void ClockMenu::setTicked(ClockMenuItem which, bool ticked)
{
    item(which).setChecked(ticked);
}

void ClockMenu::setItemEnabled(ClockMenuItem which, bool enabled)
{
    item(which).setEnabled(enabled);
}

void ClockMenu::popUpAtMouse()
{
    root_->exec(QCursor::pos());
}
