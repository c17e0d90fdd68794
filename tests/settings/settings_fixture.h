#pragma once

// The settings window over a temporary run directory, built and loaded as the program
// builds it, with recording services and a file dialog the test answers; a second handle
// on each file looks at them as the other programs do.
#include "fake_settings_services.h"
#include "memo_record.h"
#include "record_file.h"
#include "settings_services.h"
#include "settings_window.h"
#include "settings_window_access.h"
#include "temp_run_directory.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.openSettings(settings));
        ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory()));
        fake.time.now = QDateTime(QDate(2008, 1, 5), QTime(10, 0, 0));
    }

    // The program's start: the window built, then its created event.
    zuruzo::SettingsWindow& openWindow()
    {
        window = std::make_unique<zuruzo::SettingsWindow>(run.runDirectory(), services);
        window->show();
        window->OnSettingsWindowCreated();
        return *window;
    }

    // Brings a tab to the front as a user does, by its tab.
    void clickTab(int index) { ASSERT_TRUE(ClickTab(*window, index)); }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        return Control<Widget>(*window, name);
    }

    TempRunDirectory run;
    FakeSettingsServices fakes;
    FakeServices& fake = fakes.common;
    FakeFileChooser& chooser = fakes.files;
    zuruzo::SettingsServices& services = fakes.services;
    // The clock's and the reminder's handles on the same files.
    RecordFile settings;
    RecordFile memos;
    std::unique_ptr<zuruzo::SettingsWindow> window;
};
