#include "memo_tab.h"

#include "memo_checks.h"
#include "memo_dates.h"
#include "memo_detail_window.h"
#include "memo_numbers.h"
#include "memo_record.h"
#include "platform/store_write_box.h"
#include "platform/window_runtime.h"
#include "widget_places.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zuruzo {

namespace {

const QString kContentPrompt = QStringLiteral("内容：");

QComboBox* TimeCombo(QWidget* parent, const char* name, const QRect& place, const QString& prompt,
                     int count, int step, int digits)
{
    auto* combo = Named(new QComboBox(parent), name, place);
    // A time may be typed too; the memo checks judge whatever text the box holds.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 0; i < count; ++i)
        combo->addItem(QStringLiteral("%1").arg(i * step, digits, 10, QLatin1Char('0')));
    // Until an item is chosen the box reads its prompt, which the number check refuses.
    combo->setCurrentIndex(-1);
    combo->setEditText(prompt);
    return combo;
}

} // namespace

MemoTab::MemoTab(RecordFile& memos, SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , memos_(memos)
    , services_(services)
{
    setObjectName(QStringLiteral("MemoTab"));
    buildControls();
}

void MemoTab::buildControls()
{
    auto* 分组框6 = Named(new QGroupBox(QStringLiteral("备忘事项及提醒时间录入"), this), "分组框6",
                          QRect(8, 6, 344, 142));
    选择框3_ = Named(new QCheckBox(QStringLiteral("每一天："), 分组框6), "选择框3",
                     QRect(10, 22, 76, 22));
    记事日_ = Named(new QDateEdit(分组框6), "记事日", QRect(88, 22, 112, 22));
    记事日_->setCalendarPopup(true);
    记事日_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    记事日_->setDate(services_.common.time.Now().date());
    记事时_ = TimeCombo(分组框6, "记事时", QRect(208, 22, 60, 22), QStringLiteral("时"), 24, 1, 1);
    记事分_ = TimeCombo(分组框6, "记事分", QRect(274, 22, 60, 22), QStringLiteral("分"), 12, 5, 2);
    记事内容_
        = Named(new QPlainTextEdit(kContentPrompt, 分组框6), "记事内容", QRect(10, 50, 324, 84));

    auto* 分组框7 = Named(new QGroupBox(QStringLiteral("提醒事项添加"), this), "分组框7",
                          QRect(8, 152, 344, 52));
    auto* 标签5
        = Named(new QLabel(QStringLiteral("序号:"), 分组框7), "标签5", QRect(10, 22, 36, 22));
    标签5->setEnabled(false);
    序号_ = Named(new QLineEdit(分组框7), "序号", QRect(48, 22, 80, 22));
    序号_->setEnabled(false);
    添加按钮_ = Named(new QPushButton(QStringLiteral("添加"), 分组框7), "添加按钮",
                      QRect(254, 20, 80, 26));

    auto* 分组框8 = Named(new QGroupBox(QStringLiteral("备忘录列表"), this), "分组框8",
                          QRect(8, 208, 344, 120));
    备忘列表_ = Named(new QListWidget(分组框8), "备忘列表", QRect(10, 20, 324, 92));

    明细查看按钮_ = Named(new QPushButton(QStringLiteral("备忘录明细查看、编辑、修改、删除"), this),
                          "明细查看按钮", QRect(8, 344, 244, 24));
    // Every tab's 确定 at one place, so that it stays under the mouse from tab to tab.
    按钮7_
        = Named(new QPushButton(QStringLiteral("确定"), this), "按钮7", OnPage(264, 368, 80, 24));

    connect(选择框3_, &QCheckBox::toggled, this, &MemoTab::OnMemoEveryDayToggled);
    connect(添加按钮_, &QPushButton::clicked, this, &MemoTab::AddMemo);
    connect(备忘列表_, &QListWidget::itemDoubleClicked, this, &MemoTab::OnMemoListDoubleClick);
    connect(明细查看按钮_, &QPushButton::clicked, this, &MemoTab::OpenMemoDetail);
    connect(按钮7_, &QPushButton::clicked, this, &MemoTab::okClicked);
}

void MemoTab::cameToFront()
{
    序号_->setFocus();
    RefreshMemoList();
    OfferNextMemoNumber();
}

QString MemoTab::hourText() const
{
    return 记事时_->currentText();
}

QString MemoTab::minuteText() const
{
    return 记事分_->currentText();
}

void MemoTab::OnMemoEveryDayToggled(bool everyDay)
{
    记事日_->setEnabled(!everyDay);
}

void MemoTab::AddMemo()
{
    序号_->setFocus();
    MemoCheckInput input;
    input.number = 序号_->text();
    input.numberTaken = !input.number.isEmpty() && IsMemoNumberTaken(memos_, input.number);
    input.hour = hourText();
    input.minute = minuteText();
    input.everyDay = 选择框3_->isChecked();
    input.date = 记事日_->date().startOfDay();
    input.now = services_.common.time.Now();
    const auto refuse = [this](const MemoCheckFailure& failure) {
        services_.common.messages.ShowMessageBox(this, failure.text, failure.kind);
    };
    if (const auto failure = CheckMemo(MemoEditor::Add, input, MemoCheckSet::NumberOnly))
        return refuse(*failure);

    // Records without a number are removed, each purged by itself: a deletion mark that
    // the reminder set on some other memo meanwhile stays its own.
    while (memos_.GoFirst() && memos_.FindRecord([](const RecordFile& memo) {
        return memo.ReadText(MemoField::kNumber).isEmpty();
    }) && memos_.MarkDeleted()
           && memos_.PurgeCurrent()) { }

    if (const auto failure = CheckMemo(MemoEditor::Add, input, MemoCheckSet::AfterNumber))
        return refuse(*failure);

    // The whole memo at once: the reminder, scanning meanwhile, never meets it half written.
    // The boxes keep what was typed when the file refuses it, for another try.
    if (!memos_.AppendRecordWith({
            {MemoField::kDate, MemoDateText(input.date, input.everyDay)},
            {MemoField::kNumber, input.number},
            {MemoField::kHour, input.hour},
            {MemoField::kMinute, input.minute},
            {MemoField::kText, 记事内容_->toPlainText()},
            {MemoField::kEveryDay, input.everyDay},
        })
        && SayNotSaved(services_.common.messages, this, kMemoNotSavedWhat, memos_.writeFailure()))
        return;

    if (IsMemoNumberTaken(memos_, input.number))
        clearInputs();
    RefreshMemoList();
    OfferNextMemoNumber();
    记事日_->setEnabled(true);
}

void MemoTab::clearInputs()
{
    序号_->clear();
    for (QComboBox* combo : {记事时_, 记事分_}) {
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    记事内容_->setPlainText(kContentPrompt);
    选择框3_->setChecked(false);
}

void MemoTab::RefreshMemoList()
{
    const int count = memos_.RecordCount();
    备忘列表_->clear();
    bool onRecord = memos_.GoFirst();
    for (int i = 0; i < count && onRecord; ++i) {
        备忘列表_->addItem(MemoListLine(memos_));
        onRecord = memos_.Skip();
    }
    备忘列表_->setCurrentRow(0);
}

void MemoTab::OfferNextMemoNumber()
{
    序号_->setText(NextMemoNumber(memos_));
}

void MemoTab::OnMemoListDoubleClick(QListWidgetItem* item)
{
    备忘列表_->setCurrentItem(item);
    OpenMemoDetail();
}

std::unique_ptr<MemoDetailWindow> MemoTab::CreateMemoDetail()
{
    const QListWidgetItem* selected = 备忘列表_->currentItem();
    auto window = std::make_unique<MemoDetailWindow>(
        memos_, selected ? selected->text() : QString(), services_.common, this);
    connect(window.get(), &MemoDetailWindow::memoChanged, this, &MemoTab::RefreshMemoList);
    connect(window.get(), &MemoDetailWindow::memoRemoved, this, [this] {
        RefreshMemoList();
        OfferNextMemoNumber();
    });
    return window;
}

void MemoTab::OpenMemoDetail()
{
    const std::unique_ptr<MemoDetailWindow> window = CreateMemoDetail();
    LoadWindow(*window);
}

} // namespace zuruzo
