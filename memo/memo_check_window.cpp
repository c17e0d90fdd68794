#include "memo_check_window.h"

#include "memo_record.h"
#include "platform/program_icon.h"
#include "platform/services.h"

#include <QTimer>

namespace tavik {

MemoCheckWindow::MemoCheckWindow(const RunDirectory& runDirectory, TimeSource& time,
                                 DueMemoScan::ShowMemo show, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
    , time_(time)
    , scan_(memos_)
    , show_(std::move(show))
    , runFlag_(runDirectory)
    , 时钟1_(new QTimer(this))
{
    setObjectName(QStringLiteral("MemoCheckWindow"));
    setWindowTitle(QStringLiteral("备忘录提醒开启"));
    setWindowIcon(ProgramIcon());
    // A file that fails to open holds no records: the scans find nothing, and the run
    // flag still ends the program.
    OpenMemoDatabase(memos_, runDirectory);

    时钟1_->setObjectName(QStringLiteral("时钟1"));
    时钟1_->setInterval(kTickMilliseconds);
    connect(时钟1_, &QTimer::timeout, this, &MemoCheckWindow::CheckDueMemos);
    时钟1_->start();
}

void MemoCheckWindow::CheckDueMemos()
{
    // The tick of a scan that waits in a reminder does nothing, the run-flag test too:
    // that scan tests the flag when it has finished.
    if (scan_.isScanning() || ended_)
        return;
    scan_.CheckDueMemos(time_.Now(), show_);

    runFlag_.refresh();
    if (!runFlag_.runFlag()) {
        ended_ = true;
        时钟1_->stop();
        emit runFlagCleared();
        close();
    }
}

} // namespace tavik
