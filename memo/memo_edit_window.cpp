#include "memo_edit_window.h"

#include "platform/program_icon.h"
#include "platform/services.h"
#include "record_file.h"

#include <QKeyEvent>
#include <QScreen>

namespace tavik {

MemoEditWindow::MemoEditWindow(RecordFile& memos, int firedMemoRecord, Services& services,
                               QWidget* parent)
    : MemoEditorDialog(memos, MemoEditor::ReminderEdit, services, Look{}, parent)
    , firedMemoRecord_(firedMemoRecord)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(QStringLiteral("MemoEditWindow"));
    setWindowTitle(QStringLiteral("提醒设置窗口"));
    setWindowIcon(ProgramIcon());
    OnMemoEditorCreated();
}

void MemoEditWindow::OnMemoEditorCreated()
{
    memos_.GoFirst();
    memos_.GoTo(firedMemoRecord_);
    LoadMemoIntoEditor();
}

bool MemoEditWindow::goToMemo()
{
    if (memos_.GoTo(firedMemoRecord_))
        return true;
    services_.messages.ShowMessageBox(this, kMemoGone.text, kMemoGone.kind);
    return false;
}

void MemoEditWindow::showEvent(QShowEvent* event)
{
    MemoEditorDialog::showEvent(event);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MemoEditWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    MemoEditorDialog::keyPressEvent(event);
}

} // namespace tavik
