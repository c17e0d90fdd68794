#pragma once

#include "record_file.h"
#include "settings_services.h"

#include <QWidget>

namespace zuruzo {

// The memo page of the settings window; it works on the memo file alone.
class MemoTab : public QWidget {
    Q_OBJECT
public:
    MemoTab(RecordFile& memos, SettingsServices& services, QWidget* parent = nullptr);

    // What it refreshes when it comes to the front: the list and the next number.
    void cameToFront();

signals:
    void okClicked();

private:
    RecordFile& memos_;
    SettingsServices& services_;
};

} // namespace zuruzo
