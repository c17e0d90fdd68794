#pragma once

#include <QDialog>

class AnimatedPictureBox;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RecordFile;
class TextSpinBox;
struct Services;

namespace tavik {

// The fired memo opened for a change from its reminder: "修改" checks and stores it,
// "删除" removes it after a Yes, "确定" leaves it as it is.
class MemoEditWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 374;
    static constexpr int kHeight = 378;

    MemoEditWindow(RecordFile& memos, int firedMemoRecord, Services& services,
                   QWidget* parent = nullptr);

public slots:
    void SaveMemoEdits();
    void DeleteMemo();
    void CloseMemoEditor();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void OnMemoEditorCreated();
    void LoadMemoIntoEditor();
    // Makes the fired memo current; when another program deleted it, says so.
    bool goToFiredMemo();

    RecordFile& memos_;
    const int firedMemoRecord_;
    Services& services_;

    QLineEdit* 编辑框1_;
    QDateEdit* 日期框1_;
    TextSpinBox* 编辑框3_;
    TextSpinBox* 编辑框4_;
    QPlainTextEdit* 编辑框5_;
    QCheckBox* 选择框1_;
    AnimatedPictureBox* 图片框1_;
    QPushButton* 按钮1_;
    QPushButton* 按钮2_;
    QPushButton* 按钮3_;
};

} // namespace tavik
