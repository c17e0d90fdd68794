#pragma once

#include "fake_autorun_entries.h"
#include "fake_clock_setter.h"
#include "fake_file_chooser.h"
#include "fake_services.h"
#include "settings_services.h"

#include <QColor>
#include <QList>
#include <QUrl>

#include <memory>
#include <optional>

// The settings program's services for a test, every one a fake: the common fakes, file and
// colour dialogs that answer as the test chose, a browser that only notes the pages asked
// for, start-up entries in memory and a computer clock that is never set.
class FakeSettingsServices {
public:
    struct Colours final : zuruzo::ColourChooser {
        // The answer of the next dialogs; nothing is a cancel.
        std::optional<QColor> answer;
        QList<QColor> shownWith;
        std::optional<QColor> ChooseColour(QWidget*, const QColor& current) override
        {
            shownWith << current;
            return answer;
        }
    };
    struct WebPages final : zuruzo::WebPageOpener {
        QList<QUrl> opened;
        void OpenWebPage(const QUrl& address) override { opened << address; }
    };

    FakeServices common;
    FakeFileChooser files;
    Colours colours;
    WebPages webPages;
    std::shared_ptr<FakeAutorunEntries> autorun = std::make_shared<FakeAutorunEntries>();
    std::shared_ptr<RecordingClockSetter> computerClock = std::make_shared<RecordingClockSetter>();
    zuruzo::SettingsServices services{.common = common.services,
                                      .fileChooser = files,
                                      .colours = colours,
                                      .webPages = webPages,
                                      .autorun = autorun,
                                      .computerClock = computerClock};
};
