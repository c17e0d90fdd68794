#pragma once

#include "memo_checks.h"

#include <QDate>
#include <QDialog>

#include <optional>

class AnimatedPictureBox;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RecordFile;
class TextSpinBox;
struct Services;

// One memo of the memo file opened for a change: the settings program's detail window
// and the memo reminder's edit window have the same controls, checks, writes and
// read-back. "修改" checks and stores the boxes, "删除" removes the memo after a Yes,
// "确定" leaves it as it is. Which memo it is, and what follows a change, is each
// window's own.
class MemoEditorDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 374;
    static constexpr int kHeight = 378;

    // Where the two windows differ in their controls.
    struct Look {
        int textPixelSize = 16;
        // The hour and minute boxes take two characters, centred; otherwise any text.
        bool shortTimeBoxes = false;
        // The date box is disabled while the every-day box is ticked.
        bool everyDayDisablesDate = false;
    };

    MemoEditorDialog(RecordFile& memos, MemoEditor editor, Services& services, const Look& look,
                     QWidget* parent = nullptr);

public slots:
    void SaveMemoEdits();
    void DeleteMemo();
    void CloseMemoEditor();

protected:
    // Makes the memo current; when it cannot, says why in a box and answers false.
    virtual bool goToMemo() = 0;
    // After a change was stored and read back, or the memo removed, as the window closes.
    virtual void memoSaved() { }
    virtual void memoDeleted() { }

    // The current record into the controls.
    void LoadMemoIntoEditor();

    RecordFile& memos_;
    Services& services_;

private:
    void buildControls(const Look& look);
    void showEveryDay(bool everyDay);
    // What "修改" writes: the boxes' texts, and for a field the user did not touch the
    // stored text itself, byte for byte (the content box evens out line ends and blanks,
    // the date box writes its own form of a date).
    QString dateToWrite(const QDateTime& date, bool everyDay) const;
    QString textToWrite() const;

    // The memo as stored and as the boxes showed it when it was loaded.
    struct Loaded {
        QString date;
        QString text;
        QString shownText;
        QDate shownDate;
        bool everyDay = false;
    };
    std::optional<Loaded> loaded_;

    const MemoEditor editor_;
    const bool everyDayDisablesDate_;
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
