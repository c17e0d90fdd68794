#pragma once

#include "record_file.h"
#include "settings_services.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace zuruzo {

class MemoDetailWindow;

// The memo page, "备忘录设置": a new memo entered and added under the number offered,
// and every memo as one line of a list, from which the detail window opens. It works on
// the memo file alone.
class MemoTab : public QWidget {
    Q_OBJECT
public:
    MemoTab(RecordFile& memos, SettingsServices& services, QWidget* parent = nullptr);

    // What it refreshes when it comes to the front: the list and the next number.
    void cameToFront();

    // The list from the file in record order, its first line selected.
    void RefreshMemoList();
    // The smallest free memo number into the 序号 box.
    void OfferNextMemoNumber();

public slots:
    void AddMemo();
    // Opens the detail window on the selected line, modally.
    void OpenMemoDetail();

public:
    // The detail window on the selected line, its changes refreshing this page.
    std::unique_ptr<MemoDetailWindow> CreateMemoDetail();

signals:
    void okClicked();

private:
    void buildControls();
    void OnMemoEveryDayToggled(bool everyDay);
    void OnMemoListDoubleClick(QListWidgetItem* item);
    // The texts of the two time combo boxes: "时" and "分" until a time is chosen.
    QString hourText() const;
    QString minuteText() const;
    void clearInputs();

    RecordFile& memos_;
    SettingsServices& services_;

    QCheckBox* 选择框3_;
    QDateEdit* 记事日_;
    QComboBox* 记事时_;
    QComboBox* 记事分_;
    QPlainTextEdit* 记事内容_;
    QLineEdit* 序号_;
    QPushButton* 添加按钮_;
    QListWidget* 备忘列表_;
    QPushButton* 明细查看按钮_;
    QPushButton* 按钮7_;
};

} // namespace zuruzo
