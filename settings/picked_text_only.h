#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;

namespace zuruzo {

// An editable combo box that stores only its list's entries: it shows texts its program
// sets (a zone moved by daylight saving is no entry), and lets the user type, but typed
// text is never taken as it is. When the typing ends (Enter, the focus leaving) a typed
// entry counts as chosen from the list; any other text gives way to what the box showed
// before, so "(GMT+99:00)" can never reach GMT.ini and move the clock.
class PickedTextOnly : public QObject {
    Q_OBJECT
public:
    // `chosen` runs when a typed entry stands in the box, as a choice from the list does.
    PickedTextOnly(QComboBox& box, std::function<void()> chosen);

    // Ends the typing: a typed entry is chosen, any other text gives way.
    void settleTypedText();
    // Puts back what the box showed before any typing: called before the box's text is
    // used for anything but a choice.
    void dropTypedText();

private:
    QComboBox& box_;
    std::function<void()> chosen_;
    // The last text set by the program, and whether the user has typed since.
    QString shown_;
    bool typed_ = false;
    // Between a typed change's textEdited and its textChanged.
    bool editing_ = false;
};

} // namespace zuruzo
