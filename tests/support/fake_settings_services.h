#pragma once

#include "fake_services.h"
#include "settings_services.h"

#include <QColor>
#include <QList>
#include <QUrl>

#include <optional>

// The settings program's services for a test: the common fakes, a colour dialog that
// answers with a colour the test chose, and a browser that only notes the pages asked for.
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
    Colours colours;
    WebPages webPages;
    zuruzo::SettingsServices services{.common = common.services,
                                      .colours = colours,
                                      .webPages = webPages};
};
