#pragma once

#include <QUrl>

namespace zuruzo {

// Opens a web page in the user's browser.
class WebPageOpener {
public:
    virtual ~WebPageOpener() = default;
    virtual void OpenWebPage(const QUrl& address) = 0;
};

// The desktop's browser. It keeps no state, so one serves the whole program.
WebPageOpener& DesktopWebPageOpener();

} // namespace zuruzo
