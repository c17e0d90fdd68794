#pragma once

#include <QDialog>

#include <functional>

class AnimatedPictureBox;
class QLabel;
class QPushButton;
class RecordFile;
struct MemoMessage;
struct Services;

namespace tavik {

// The reminder of the memo a scan found due: a borderless picture window, always on
// top, with music, showing the memo's date, time and text until "我知道了" settles it.
class MemoReminderWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 443;
    static constexpr int kHeight = 336;

    // Opens the edit window on the fired memo and returns when it has closed.
    using OpenEditor = std::function<void()>;

    MemoReminderWindow(RecordFile& memos, int firedMemoRecord, Services& services,
                       OpenEditor openEditor, QWidget* parent = nullptr);
    // The music ends with the window.
    ~MemoReminderWindow() override;

    int FiredMemoRecord() const { return firedMemoRecord_; }

public slots:
    // 超级按钮1: an every-day memo stays; any other is deleted on Yes, or edited on No.
    void AcknowledgeMemo();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // The created event: the fired memo's fields into the labels, as stored.
    void ShowDueMemo();
    // Deletes the fired memo, marking it only now that the user said Yes; what to say
    // when it cannot: another program deleted it meanwhile, or the file refused.
    const MemoMessage* removeFiredMemo();

    RecordFile& memos_;
    const int firedMemoRecord_;
    Services& services_;
    OpenEditor openEditor_;
    bool musicStarted_ = false;

    QLabel* 时间标签_;
    QLabel* 时标签_;
    QLabel* 透明标签3_;
    QLabel* 分标签_;
    QLabel* 内容标签_;
    AnimatedPictureBox* 图片框1_;
    QPushButton* 超级按钮1_;
};

} // namespace tavik
