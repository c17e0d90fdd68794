#include "skin_tab.h"

#include "colour_picker.h"
#include "hyperlink_label.h"
#include "platform/named_widget.h"
#include "settings_save.h"
#include "skin_files.h"
#include "skin_picture_box.h"
#include "skin_size_window.h"
#include "widget_places.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace zuruzo {

using namespace SettingsField;

namespace {

// The list's item picture: a small round face.
QIcon SkinItemIcon()
{
    QPixmap picture(16, 15);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    painter.setBrush(QColor(0xF4, 0xF1, 0xE6));
    painter.drawEllipse(QRectF(1.5, 1, 13, 13));
    painter.drawLine(QPointF(8, 7.5), QPointF(8, 3.5));
    painter.drawLine(QPointF(8, 7.5), QPointF(11, 7.5));
    painter.end();
    return QIcon(picture);
}

} // namespace

SkinTab::SkinTab(SettingsModel& settings, const RunDirectory& runDirectory,
                 SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
    , runDirectory_(runDirectory)
    , services_(services)
{
    auto* group = Named(new QGroupBox(QStringLiteral("选择要更换的皮肤"), this),
                        QStringLiteral("分组框4"), OnPage(8, 40, 344, 320));
    list_ = Named(new QListWidget(group), QStringLiteral("皮肤文件框"), {8, 24, 144, 288});
    list_->setIconSize(QSize(16, 15));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    Named(new QLabel(QStringLiteral("显示要更换的皮肤"), group), QStringLiteral("透明标签2"),
          {200, 16, 104, 16});
    preview_ = Named(new SkinPictureBox(group), QStringLiteral("画板1"), {184, 40, 143, 143});

    auto* outline = Named(new QFrame(group), QStringLiteral("外形框1"), {184, 192, 144, 24});
    outline->setFrameShape(QFrame::StyledPanel);
    Named(new QLabel(QStringLiteral("皮肤外形："), outline), QStringLiteral("透明标签8"),
          {8, 5, 64, 16});
    rectangular_ = Named(new QCheckBox(QStringLiteral("矩形"), outline), QStringLiteral("选择框2"),
                         {72, 5, 48, 16});

    Named(new QLabel(QStringLiteral("定义钟表指针的颜色："), group), QStringLiteral("透明标签3"),
          {192, 224, 120, 16});
    const QString hands[]
        = {QStringLiteral("时针"), QStringLiteral("分针"), QStringLiteral("秒针")};
    ColourPicker** pickers[] = {&hourColour_, &minuteColour_, &secondColour_};
    for (int i = 0; i < 3; ++i) {
        const int left = 168 + 56 * i;
        Named(new QLabel(hands[i], group), QStringLiteral("透明标签%1").arg(4 + i),
              {left, 248, 32, 16});
        *pickers[i] = Named(new ColourPicker(services_.colours, group),
                            QStringLiteral("颜色选择器%1").arg(1 + i), {left, 264, 48, 16});
        (*pickers[i])->setToolTip(hands[i]);
    }
    apply_ = Named(new QPushButton(QStringLiteral("更换皮肤"), group), QStringLiteral("按钮2"),
                   {168, 288, 160, 24});

    download_ = Named(new HyperlinkLabel(QStringLiteral("钟表皮肤下载"), this),
                      QStringLiteral("超级链接框1"), OnPage(24, 368, 128, 24));
    size_ = Named(new QPushButton(QStringLiteral("高级设置"), this), QStringLiteral("按钮3"),
                  OnPage(168, 368, 80, 24));
    ok_ = Named(new QPushButton(QStringLiteral("确定"), this), QStringLiteral("按钮4"),
                OnPage(264, 368, 80, 24));

    // Selection, not the current item: the list makes its first item current when it
    // takes the focus, which is no choice of the user's.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        PreviewSkin(selected.isEmpty() ? nullptr : selected.first());
    });
    connect(apply_, &QPushButton::clicked, this, &SkinTab::ApplySkin);
    connect(size_, &QPushButton::clicked, this, &SkinTab::OpenSkinSizeWindow);
    connect(ok_, &QPushButton::clicked, this, &SkinTab::okClicked);
    connect(download_, &HyperlinkLabel::clicked, this,
            [this] { services_.webPages.OpenWebPage(SkinDownloadPage()); });
}

QUrl SkinTab::SkinDownloadPage()
{
    return QUrl(QStringLiteral("https://www.zorvane.com/skins/"));
}

void SkinTab::loadSettings()
{
    hourColour_->setStoredColour(settings_.value(kHourHandColour));
    minuteColour_->setStoredColour(settings_.value(kMinuteHandColour));
    secondColour_->setStoredColour(settings_.value(kSecondHandColour));
    rectangular_->setChecked(settings_.value(kRectangularOutline));
    preview_->setPicture(settings_.value(kSkin));
    refusal_.clear();
}

void SkinTab::cameToFront()
{
    FillSkinList();
}

QString SkinTab::skinFolder() const
{
    return runDirectory_.file(u"Skin");
}

// Cleared first, so each switch to the tab lists every file once. Clearing leaves no item
// selected, which leaves the preview as it is.
void SkinTab::FillSkinList()
{
    list_->clear();
    const QIcon icon = SkinItemIcon();
    for (const QString& name : SkinFileNames(skinFolder()))
        new QListWidgetItem(icon, name, list_);
}

void SkinTab::PreviewSkin(QListWidgetItem* item)
{
    if (!item)
        return;
    const SkinFile file = ReadSkinFile(skinFolder(), item->text());
    preview_->setPicture(file.bytes);
    refusal_ = file.refusal;
}

// A file that cannot be a face is refused whole: the clock would show no face, so
// neither the picture nor the colours that go with it are stored.
void SkinTab::ApplySkin()
{
    if (!refusal_.isEmpty()) {
        services_.common.messages.ShowMessageBox(this, refusal_, MessageBoxKind::Exclamation);
        return;
    }
    // The picture with the colours and shape that go with it, or none of them.
    SaveSettings(settings_,
                 {Setting(kSkin, preview_->picture()),
                  Setting(kHourHandColour, hourColour_->storedColour()),
                  Setting(kMinuteHandColour, minuteColour_->storedColour()),
                  Setting(kSecondHandColour, secondColour_->storedColour()),
                  Setting(kRectangularOutline, rectangular_->isChecked())},
                 services_.common.messages, this);
}

void SkinTab::OpenSkinSizeWindow()
{
    SkinSizeWindow window(settings_, services_.common.messages, preview_->picture(), this);
    window.exec();
}

} // namespace zuruzo
