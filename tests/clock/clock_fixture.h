#pragma once

#include "clock_window.h"
#include "fake_services.h"
#include "ini_file.h"
#include "record_file.h"
#include "temp_run_directory.h"

#include <gtest/gtest.h>

#include <memory>

// A clock on a fresh run directory with recording services, and a second handle on
// its settings file, as the settings program would hold it.
class ClockFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.openSettings(record)) << record.lastError().toStdString();
    }

    // The clock window made and its start sequence run.
    ClockWindow& StartClock()
    {
        clock = std::make_unique<ClockWindow>(run.runDirectory(), fakes.services);
        clock->OnClockWindowCreated();
        return *clock;
    }

    QString ReadIniKey(const QString& file, const QString& section, const QString& key) const
    {
        return ReadIni(run.file(file), section, key);
    }
    void WriteIniKey(const QString& file, const QString& section, const QString& key,
                     const QString& value) const
    {
        WriteIni(run.file(file), section, key, value);
    }

    TempRunDirectory run;
    FakeServices fakes;
    RecordFile record;
    std::unique_ptr<ClockWindow> clock;
};
