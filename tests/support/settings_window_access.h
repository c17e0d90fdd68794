#pragma once

#include "settings_window.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

// Driving the settings window as a user does, and finding its controls by their names.

// Brings a tab to the front by clicking its tab; false when it did not come.
inline bool ClickTab(zuruzo::SettingsWindow& window, int index)
{
    QTabBar* bar = window.tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    return window.tabs()->currentIndex() == index;
}

// The control of that name, a test failure when there is none.
template <typename Widget>
Widget* Control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Widget*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
