#include "memo_reminder_window.h"

#include "first_row_places.h"
#include "memo_checks.h"
#include "memo_record.h"
#include "pictures.h"
#include "platform/animated_picture_box.h"
#include "platform/plain_text.h"
#include "platform/program_icon.h"
#include "platform/services.h"
#include "platform/window_runtime.h"
#include "run_directory.h"
#include "sounds.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tavik {

namespace {

const QString kDoneQuestion = QStringLiteral("本次提醒任务已完成，你确定要删除这条信息吗？");

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, int pixelSize,
                  const QColor& colour)
{
    auto* label = PlainTextLabel(new QLabel(parent));
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(place);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Transparent labels: the card of the background shows through.
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    return label;
}

// A label of a row and the room it keeps free after its text.
struct RowEntry {
    QLabel* label;
    int roomAfterText = 0;
};

// The labels of one row at their design places, each widened to its whole text where the
// font in use needs it, pushing the ones after it along.
void FitRow(std::initializer_list<RowEntry> row)
{
    QList<RowLabel> labels;
    for (const RowEntry& entry : row)
        labels.append({entry.label->x(), entry.label->width(),
                       entry.label->fontMetrics().size(0, entry.label->text()).width()
                           + entry.roomAfterText});
    const QList<RowPlace> places = FitRowPlaces(labels);
    qsizetype i = 0;
    for (const RowEntry& entry : row) {
        const RowPlace& place = places.at(i++);
        entry.label->setGeometry(place.left, entry.label->y(), place.width, entry.label->height());
    }
}

} // namespace

MemoReminderWindow::MemoReminderWindow(RecordFile& memos, int firedMemoRecord, Services& services,
                                       OpenEditor openEditor, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , memos_(memos)
    , firedMemoRecord_(firedMemoRecord)
    , services_(services)
    , openEditor_(std::move(openEditor))
{
    setObjectName(QStringLiteral("MemoReminderWindow"));
    setWindowIcon(ProgramIcon());
    setFixedSize(kWidth, kHeight);
    buildControls();
    ShowDueMemo();
}

MemoReminderWindow::~MemoReminderWindow()
{
    if (musicStarted_)
        services_.sounds.StopSounds();
}

void MemoReminderWindow::buildControls()
{
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("背景"));
    background->setGeometry(0, 0, 443, 335);
    background->setPixmap(QPixmap::fromImage(MemoReminderBackground()));

    // Decoration without text, as the window was drawn.
    for (const char* name : {"标签1", "标签2", "标签3"}) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromUtf8(name));
        label->setGeometry(0, 0, 0, 0);
    }

    // One line on the card above its red rule: date, hour, ": ", minute.
    const QColor black(0, 0, 0);
    constexpr int kLineTop = 36;
    时间标签_ = MakeLabel(this, "时间标签", QRect(28, kLineTop, 128, 18), 16, black);
    时标签_ = MakeLabel(this, "时标签", QRect(156, kLineTop, 24, 18), 16, black);
    透明标签3_ = MakeLabel(this, "透明标签3", QRect(180, kLineTop, 10, 18), 16, black);
    透明标签3_->setText(QStringLiteral(": "));
    分标签_ = MakeLabel(this, "分标签", QRect(190, kLineTop, 24, 18), 16, black);

    内容标签_ = MakeLabel(this, "内容标签", QRect(34, 80, 208, 192), 14, QColor(255, 128, 0));
    内容标签_->setWordWrap(true);
    内容标签_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    图片框1_ = new AnimatedPictureBox(this);
    图片框1_->setObjectName(QStringLiteral("图片框1"));
    图片框1_->setGeometry(330, 48, 60, 53);
    图片框1_->setFrames(MemoBellAnimationFrames(), kMemoBellFrameMs);

    超级按钮1_ = new QPushButton(QStringLiteral("我知道了"), this);
    超级按钮1_->setObjectName(QStringLiteral("超级按钮1"));
    超级按钮1_->setGeometry(318, 284, 100, 30);
    超级按钮1_->setAutoDefault(false);
    connect(超级按钮1_, &QPushButton::clicked, this, &MemoReminderWindow::AcknowledgeMemo);

    auto* dragger = new WindowDragger(*this);
    dragger->watch(*this);
    for (QLabel* label : findChildren<QLabel*>())
        dragger->watch(*label);
}

void MemoReminderWindow::ShowDueMemo()
{
    memos_.GoFirst();
    memos_.GoTo(firedMemoRecord_);
    时间标签_->setText(memos_.ReadText(MemoField::kDate));
    时标签_->setText(memos_.ReadText(MemoField::kHour));
    分标签_->setText(memos_.ReadText(MemoField::kMinute));
    内容标签_->setText(memos_.ReadText(MemoField::kText));
    // The date keeps a blank before the hour, as the design has it.
    FitRow({{时间标签_, 时间标签_->fontMetrics().horizontalAdvance(u' ')},
            {时标签_},
            {透明标签3_},
            {分标签_}});
}

void MemoReminderWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen the window opens on.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    if (musicStarted_)
        return;
    musicStarted_ = true;
    // The tune plays once, from the file the build made beside the program.
    services_.sounds.PlaySoundFile(RunDirectory::OfThisProgram().file(kMemoReminderMusicFile));
}

void MemoReminderWindow::keyPressEvent(QKeyEvent* event)
{
    // Only "我知道了" closes the reminder.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MemoReminderWindow::AcknowledgeMemo()
{
    // The boxes and the edit window that follow must not hide behind it.
    SetAlwaysOnTop(*this, false);
    show();

    if (!memos_.GoTo(firedMemoRecord_)) {
        services_.messages.ShowMessageBox(this, kMemoGone.text, kMemoGone.kind);
        accept();
        return;
    }
    if (memos_.ReadFlag(MemoField::kEveryDay)) {
        accept();
        return;
    }
    if (services_.messages.ShowMessageBox(this, kDoneQuestion, MessageBoxKind::YesNoQuestion)) {
        if (const MemoMessage* failure = removeFiredMemo())
            services_.messages.ShowMessageBox(this, failure->text, failure->kind);
    } else if (openEditor_) {
        openEditor_();
    }
    accept();
}

const MemoMessage* MemoReminderWindow::removeFiredMemo()
{
    if (!memos_.GoTo(firedMemoRecord_))
        return &kMemoGone;
    return RemoveCurrentMemo(memos_) ? nullptr : &kMemoNotDeleted;
}

void MemoReminderWindow::closeEvent(QCloseEvent* event)
{
    // Asked by the window manager (Alt+F4, a close button): only "我知道了" settles the
    // memo, so a one-off memo is never left unanswered.
    event->ignore();
}

} // namespace tavik
