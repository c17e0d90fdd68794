#pragma once

#include "platform/memo_editor_dialog.h"

namespace tavik {

// The fired memo opened for a change from its reminder: "修改" checks and stores it,
// "删除" removes it after a Yes, "确定" leaves it as it is.
class MemoEditWindow : public MemoEditorDialog {
    Q_OBJECT
public:
    MemoEditWindow(RecordFile& memos, int firedMemoRecord, Services& services,
                   QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnMemoEditorCreated();
    // Makes the fired memo current; when another program deleted it, says so.
    bool goToMemo() override;

    const int firedMemoRecord_;
};

} // namespace tavik
