#include "web_page_opener.h"

#include <QDesktopServices>

namespace zuruzo {

namespace {

class BrowserWebPageOpener final : public WebPageOpener {
public:
    void OpenWebPage(const QUrl& address) override { QDesktopServices::openUrl(address); }
};

} // namespace

WebPageOpener& DesktopWebPageOpener()
{
    static BrowserWebPageOpener opener;
    return opener;
}

} // namespace zuruzo
