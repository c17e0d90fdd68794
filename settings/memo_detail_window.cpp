#include "memo_detail_window.h"

#include "memo_numbers.h"
#include "platform/services.h"
#include "record_file.h"

namespace zuruzo {

namespace {

MemoEditorDialog::Look DetailLook()
{
    MemoEditorDialog::Look look;
    look.textPixelSize = 12;
    look.shortTimeBoxes = true;
    look.everyDayDisablesDate = true;
    return look;
}

} // namespace

QString MemoNumberOfLine(const QString& line)
{
    return line.section(u' ', 0, 0);
}

MemoDetailWindow::MemoDetailWindow(RecordFile& memos, const QString& selectedLine,
                                   Services& services, QWidget* parent)
    : MemoEditorDialog(memos, MemoEditor::DetailEdit, services, DetailLook(), parent)
{
    setObjectName(QStringLiteral("MemoDetailWindow"));
    OnMemoDetailCreated(selectedLine);
}

void MemoDetailWindow::OnMemoDetailCreated(const QString& selectedLine)
{
    if (selectedLine.isEmpty() || !FindMemoByNumber(memos_, MemoNumberOfLine(selectedLine)))
        return;
    memoRecord_ = memos_.CurrentRecordNumber();
    LoadMemoIntoEditor();
}

bool MemoDetailWindow::goToMemo()
{
    if (memoRecord_ == 0) {
        services_.messages.ShowMessageBox(this, kNoMemoSelected.text, kNoMemoSelected.kind);
        return false;
    }
    // Held by its record number, which no other memo ever takes, so a purge by the
    // reminder meanwhile can never make this window change another memo.
    if (memos_.GoTo(memoRecord_))
        return true;
    services_.messages.ShowMessageBox(this, kMemoGone.text, kMemoGone.kind);
    return false;
}

} // namespace zuruzo
