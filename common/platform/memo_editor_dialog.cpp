#include "memo_editor_dialog.h"

#include "memo_dates.h"
#include "memo_record.h"
#include "pictures.h"
#include "platform/animated_picture_box.h"
#include "platform/named_widget.h"
#include "platform/services.h"
#include "platform/store_write_box.h"
#include "platform/text_spin_box.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

MemoEditorDialog::MemoEditorDialog(RecordFile& memos, MemoEditor editor, Services& services,
                                   const Look& look, QWidget* parent)
    : QDialog(parent)
    , memos_(memos)
    , services_(services)
    , editor_(editor)
    , everyDayDisablesDate_(look.everyDayDisablesDate)
{
    setFixedSize(kWidth, kHeight);
    buildControls(look);
}

void MemoEditorDialog::buildControls(const Look& look)
{
    auto* 分组框1 = Named(new QGroupBox(QStringLiteral("备忘事项及提醒时间"), this), "分组框1",
                          QRect(10, 8, 354, 58));
    编辑框1_ = Named(new QLineEdit(分组框1), "编辑框1", QRect(10, 24, 70, 22));
    编辑框1_->setEnabled(false);
    日期框1_ = Named(new QDateEdit(分组框1), "日期框1", QRect(88, 24, 118, 22));
    日期框1_->setCalendarPopup(true);
    日期框1_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    日期框1_->setDate(services_.time.Now().date());
    编辑框3_ = Named(new TextSpinBox(0, 23, 分组框1), "编辑框3", QRect(214, 24, 44, 22));
    Named(new QLabel(QStringLiteral("点"), 分组框1), "透明标签2", QRect(260, 24, 18, 22));
    编辑框4_ = Named(new TextSpinBox(0, 59, 分组框1), "编辑框4", QRect(280, 24, 44, 22));
    Named(new QLabel(QStringLiteral("分"), 分组框1), "透明标签3", QRect(326, 24, 18, 22));
    if (look.shortTimeBoxes) {
        for (TextSpinBox* box : {编辑框3_, 编辑框4_}) {
            box->setMaxLength(2);
            box->setAlignment(Qt::AlignCenter);
        }
    }

    auto* 分组框2 = Named(new QGroupBox(QStringLiteral("备忘事项的内容"), this), "分组框2",
                          QRect(10, 72, 354, 178));
    编辑框5_ = Named(new QPlainTextEdit(分组框2), "编辑框5", QRect(10, 22, 334, 146));
    QFont textFont(QStringLiteral("宋体"));
    textFont.setPixelSize(look.textPixelSize);
    编辑框5_->setFont(textFont);

    auto* 分组框3 = Named(new QGroupBox(QStringLiteral("是否每一天提醒"), this), "分组框3",
                          QRect(10, 256, 270, 60));
    选择框1_ = Named(new QCheckBox(QStringLiteral("每一天提醒："), 分组框3), "选择框1",
                     QRect(14, 26, 160, 22));
    图片框1_ = Named(new AnimatedPictureBox(this), "图片框1", QRect(294, 260, 60, 53));
    图片框1_->setFrames(MemoBellAnimationFrames(), kMemoBellFrameMs);

    按钮1_ = Named(new QPushButton(QStringLiteral("修改"), this), "按钮1", QRect(30, 334, 80, 28));
    按钮2_ = Named(new QPushButton(QStringLiteral("删除"), this), "按钮2", QRect(147, 334, 80, 28));
    按钮3_ = Named(new QPushButton(QStringLiteral("确定"), this), "按钮3", QRect(264, 334, 80, 28));
    for (QPushButton* button : {按钮1_, 按钮2_, 按钮3_})
        button->setAutoDefault(false);
    connect(按钮1_, &QPushButton::clicked, this, &MemoEditorDialog::SaveMemoEdits);
    connect(按钮2_, &QPushButton::clicked, this, &MemoEditorDialog::DeleteMemo);
    connect(按钮3_, &QPushButton::clicked, this, &MemoEditorDialog::CloseMemoEditor);
    connect(选择框1_, &QCheckBox::toggled, this, &MemoEditorDialog::showEveryDay);
}

void MemoEditorDialog::showEveryDay(bool everyDay)
{
    if (everyDayDisablesDate_)
        日期框1_->setEnabled(!everyDay);
}

void MemoEditorDialog::LoadMemoIntoEditor()
{
    编辑框1_->setText(memos_.ReadText(MemoField::kNumber) + QStringLiteral(" 项"));
    编辑框3_->setText(memos_.ReadText(MemoField::kHour));
    编辑框4_->setText(memos_.ReadText(MemoField::kMinute));
    编辑框5_->setPlainText(memos_.ReadText(MemoField::kText));
    选择框1_->setChecked(memos_.ReadFlag(MemoField::kEveryDay));
    showEveryDay(选择框1_->isChecked());
    // An every-day memo names no date: the box keeps today's, which a save writes once
    // the user unticks every day.
    if (!选择框1_->isChecked())
        日期框1_->setDate(ToDateTime(memos_.ReadField(MemoField::kDate)).date());
    loaded_ = Loaded{memos_.ReadText(MemoField::kDate), memos_.ReadText(MemoField::kText),
                     编辑框5_->toPlainText(), 日期框1_->date(), 选择框1_->isChecked()};
}

QString MemoEditorDialog::dateToWrite(const QDateTime& date, bool everyDay) const
{
    const bool untouched = loaded_ && loaded_->everyDay == everyDay
        && (everyDay || loaded_->shownDate == date.date());
    return untouched ? loaded_->date : MemoDateText(date, everyDay);
}

QString MemoEditorDialog::textToWrite() const
{
    const QString shown = 编辑框5_->toPlainText();
    return loaded_ && loaded_->shownText == shown ? loaded_->text : shown;
}

void MemoEditorDialog::SaveMemoEdits()
{
    if (!goToMemo())
        return;
    MemoCheckInput input;
    input.hour = 编辑框3_->text();
    input.minute = 编辑框4_->text();
    input.everyDay = 选择框1_->isChecked();
    input.date = QDateTime(日期框1_->date(), QTime(0, 0));
    input.now = services_.time.Now();
    if (const auto failure = CheckMemo(editor_, input)) {
        services_.messages.ShowMessageBox(this, failure->text, failure->kind);
        return;
    }

    const QString date = dateToWrite(input.date, input.everyDay);
    const QString text = textToWrite();
    // All the fields or none: a full disk never leaves a memo half changed. The boxes
    // keep what was typed, for another try.
    if (!memos_.WriteFields({{MemoField::kDate, date},
                             {MemoField::kHour, input.hour},
                             {MemoField::kMinute, input.minute},
                             {MemoField::kText, text},
                             {MemoField::kEveryDay, input.everyDay}})
        && SayNotSaved(services_.messages, this, kMemoNotSavedWhat, memos_.writeFailure()))
        return;

    const MemoMessage& result = MemoSaveMessage(memos_, input.hour, input.minute, text);
    // Every written field must read back, the date and the flag too.
    const bool allBack = &result == &kMemoSaved && memos_.ReadText(MemoField::kDate) == date
        && memos_.ReadField(MemoField::kEveryDay) == QVariant(input.everyDay);
    const MemoMessage& shown = allBack ? kMemoSaved : kMemoNotSaved;
    services_.messages.ShowMessageBox(this, shown.text, shown.kind);
    if (!allBack)
        return;
    memoSaved();
    accept();
}

void MemoEditorDialog::DeleteMemo()
{
    if (!goToMemo())
        return;
    // Marked only after the Yes, and only this memo purged: a mark the other program set
    // meanwhile stays its own, and no program ever sees a mark the user then took back.
    if (!services_.messages.ShowMessageBox(this, kMemoDeleteQuestion.text,
                                           kMemoDeleteQuestion.kind))
        return;
    if (!goToMemo())
        return;
    if (!RemoveCurrentMemo(memos_)) {
        services_.messages.ShowMessageBox(this, kMemoNotDeleted.text, kMemoNotDeleted.kind);
        return;
    }
    memoDeleted();
    accept();
}

void MemoEditorDialog::CloseMemoEditor()
{
    reject();
}
