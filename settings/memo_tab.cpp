#include "memo_tab.h"

namespace zuruzo {

MemoTab::MemoTab(RecordFile& memos, SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , memos_(memos)
    , services_(services)
{
}

void MemoTab::cameToFront() { }

} // namespace zuruzo
