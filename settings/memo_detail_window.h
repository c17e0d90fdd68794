#pragma once

#include "platform/memo_editor_dialog.h"

namespace zuruzo {

// A memo of the memo tab's list shown in full, found by the number that begins its
// line: "修改" checks and stores it, "删除" removes it after a Yes, "确定" leaves it.
// When no memo has that number (an empty list, or the reminder removed it since the
// list was filled) the window shows nothing and both say so and change nothing.
class MemoDetailWindow : public MemoEditorDialog {
    Q_OBJECT
public:
    MemoDetailWindow(RecordFile& memos, const QString& selectedLine, Services& services,
                     QWidget* parent = nullptr);

    // The record shown; 0 when no memo had the line's number.
    int memoRecord() const { return memoRecord_; }

signals:
    // A change was stored; the list is to be refilled.
    void memoChanged();
    // The memo was removed; the list and the next number are to be refreshed.
    void memoRemoved();

private:
    void OnMemoDetailCreated(const QString& selectedLine);
    bool goToMemo() override;
    void memoSaved() override { emit memoChanged(); }
    void memoDeleted() override { emit memoRemoved(); }

    int memoRecord_ = 0;
};

// The memo number a list line begins with: its text before the first blank.
QString MemoNumberOfLine(const QString& line);

// Said when the detail window holds no memo to change or delete.
inline const MemoMessage kNoMemoSelected{
    QStringLiteral("列表中没有选中的备忘信息，无法修改或删除！"), MessageBoxKind::Information};

} // namespace zuruzo
