#include "skin_size_window.h"

#include "balloon_tip.h"
#include "hand_length_table.h"
#include "platform/named_widget.h"
#include "settings_save.h"
#include "skin_picture_box.h"
#include "skin_size_table.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace zuruzo {

using namespace SettingsField;

SkinSizeWindow::SkinSizeWindow(SettingsModel& settings, MessageBoxes& messages,
                               const QByteArray& skin, QWidget* parent)
    : QDialog(parent)
    , settings_(settings)
    , messages_(messages)
{
    setWindowTitle(QStringLiteral("皮肤高级设置"));
    setFixedSize(267, 304);
    setModal(true);

    Named(new QLabel(QStringLiteral("改变钟表皮肤的大小："), this), QStringLiteral("透明标签1"),
          {16, 0, 216, 24});
    Named(new QFrame(this), QStringLiteral("画板1"), {8, 24, 192, 192});
    frame_ = Named(new QFrame(this), QStringLiteral("外形框1"), {14, 30, 183, 183});
    frame_->setFrameShape(QFrame::Box);
    preview_ = Named(new SkinPictureBox(frame_), QStringLiteral("图片框1"), {20, 20, 143, 143});
    slider_ = Named(new QSlider(Qt::Vertical, this), QStringLiteral("滑块条1"), {197, 23, 48, 193});
    slider_->setRange(6, 10);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBothSides);
    slider_->setTickInterval(1);
    slider_->setValue(10);
    ok_ = Named(new QPushButton(QStringLiteral("确定"), this), QStringLiteral("按钮1"),
                {168, 232, 72, 24});
    tip_ = new BalloonTip(this);
    tip_->setObjectName(QStringLiteral("气球提示框1"));

    // What the window shows at opening: the skin at the stored size. The slider is set
    // before its handler is connected, so opening writes nothing.
    settings_.refresh();
    preview_->setPicture(skin);
    slider_->setValue(settings_.value(kSizeStep));
    FitSkinPreview();

    connect(slider_, &QSlider::valueChanged, this, &SkinSizeWindow::OnSkinSizeSliderMoved);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

QString SkinSizeWindow::HintText()
{
    return QStringLiteral("上下移动滑快调整钟表皮肤的大小");
}

void SkinSizeWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (hintShown_)
        return;
    hintShown_ = true;
    tip_->showAt(frame_, HintText());
}

// The stored size, at the place of the stored step; a step that is none of the five
// keeps the design place.
void SkinSizeWindow::FitSkinPreview()
{
    const int size = settings_.value(kClockSize);
    const int place = PreviewPlaceOfStep(settings_.value(kSizeStep));
    preview_->resize(size, size);
    if (place >= 0)
        preview_->move(place, place);
}

void SkinSizeWindow::OnSkinSizeSliderMoved(int step)
{
    const int size = ClockSizeOfStep(step);
    const int place = PreviewPlaceOfStep(step);
    preview_->setGeometry(place, place, size, size);
    tip_->hide();

    // One transaction, so that the clock, which reloads its face, insets and all, when it
    // sees a new size, never finds the size without the insets of that size.
    QList<SettingEntry> values{Setting(kSizeStep, step)};
    for (const HandLength& length : HandLengthTable(step))
        values.append({length.field, length.value});
    values.append(Setting(kClockSize, size));
    SaveSettings(settings_, values, messages_, this);
}

} // namespace zuruzo
