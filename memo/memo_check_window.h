#pragma once

#include "due_memo_scan.h"
#include "ini_settings.h"
#include "record_file.h"
#include "run_directory.h"

#include <QWidget>

class QTimer;
class TimeSource;

namespace tavik {

// The memo watcher's startup window, never shown: its timer scans the memo file twice a
// second, opens each due memo's reminder and waits for it, and after every scan reads
// the run flag, which ends the program when the clock has set it to "假".
class MemoCheckWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMilliseconds = 500;

    // `show` opens the fired memo's reminder over this window's memo file and returns
    // when it has closed.
    MemoCheckWindow(const RunDirectory& runDirectory, TimeSource& time, DueMemoScan::ShowMemo show,
                    QWidget* parent = nullptr);

    RecordFile& memos() { return memos_; }
    QTimer& tickTimer() { return *时钟1_; }
    int FiredMemoRecord() const { return scan_.FiredMemoRecord(); }
    bool isScanning() const { return scan_.isScanning(); }

public slots:
    // 时钟1's tick: one scan, then the run-flag test.
    void CheckDueMemos();

signals:
    // The run flag read "假": the window is closing and the program ends.
    void runFlagCleared();

private:
    TimeSource& time_;
    RecordFile memos_;
    DueMemoScan scan_;
    DueMemoScan::ShowMemo show_;
    TavikIniSettings runFlag_;
    bool ended_ = false;
    QTimer* 时钟1_;
};

} // namespace tavik
