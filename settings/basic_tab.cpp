#include "basic_tab.h"

#include "alarm_time.h"
#include "media_player_widget.h"
#include "platform/plain_text.h"
#include "platform/widen_to_fit.h"
#include "settings_record.h"
#include "settings_save.h"
#include "values.h"
#include "widget_places.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace zuruzo {

namespace {

const QString kRingtoneFilter
    = QStringLiteral("音频文件(*.MID;*.WAV;*.WP3;*.WMA)|*.MID;*.WAV;*.MP3;*.WMA");
constexpr int kPlayerVolume = 50;

QLineEdit* ValueBox(QWidget* parent, const char* name, const QRect& place)
{
    auto* box = Named(new QLineEdit(parent), name, place);
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(false);
    return box;
}

} // namespace

BasicTab::BasicTab(SettingsModel& settings, const RunDirectory& runDirectory,
                   SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
    , runDirectory_(runDirectory)
    , services_(services)
{
    setObjectName(QStringLiteral("BasicTab"));
    buildControls();
}

void BasicTab::buildControls()
{
    auto* 分组框1 = Named(new QGroupBox(QStringLiteral("时钟透明度设置"), this), "分组框1",
                          OnPage(8, 40, 344, 72));
    滑块条1_ = Named(new QSlider(Qt::Horizontal, 分组框1), "滑块条1", QRect(8, 24, 328, 32));
    滑块条1_->setRange(1, 255);
    滑块条1_->setValue(255);
    编辑框4_ = ValueBox(分组框1, "编辑框4", QRect(160, 0, 24, 18));

    auto* 分组框3 = Named(new QGroupBox(QStringLiteral("闹钟铃声设置"), this), "分组框3",
                          OnPage(8, 120, 344, 160));
    透明标签9_ = Named(PlainTextLabel(new QLabel(分组框3)), "透明标签9", QRect(8, 24, 112, 80));
    透明标签9_->setWordWrap(true);
    透明标签9_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    超级按钮1_ = Named(new QPushButton(QStringLiteral("打开音频文件"), 分组框3), "超级按钮1",
                       QRect(8, 104, 112, 24));
    超级按钮2_ = Named(new QPushButton(QStringLiteral("试听播放"), 分组框3), "超级按钮2",
                       QRect(8, 128, 112, 24));
    播放器1_ = Named(new media::MediaPlayerWidget(分组框3), "播放器1", QRect(128, 16, 208, 136));
    播放器1_->setVolume(kPlayerVolume);

    auto* 分组框2 = Named(new QGroupBox(QStringLiteral("闹钟时间设置"), this), "分组框2",
                          OnPage(8, 288, 344, 112));
    滑块条2_ = Named(new QSlider(Qt::Horizontal, 分组框2), "滑块条2", QRect(8, 24, 328, 32));
    滑块条2_->setRange(0, kAlarmSliderSteps);
    滑块条2_->setValue(0);
    auto* 标签1 = Named(new QLabel(分组框2), "标签1", QRect(24, 72, 80, 32));
    标签1->setFrameShape(QFrame::Panel);
    标签1->setFrameShadow(QFrame::Sunken);
    auto* 标签2 = Named(new QLabel(QStringLiteral("："), 分组框2), "标签2", QRect(56, 80, 8, 18));
    单选框10_ = Named(new QRadioButton(QStringLiteral("AM"), 分组框2), "单选框10",
                      QRect(112, 80, 32, 16));
    单选框10_->setChecked(true);
    单选框11_ = Named(new QRadioButton(QStringLiteral("PM"), 分组框2), "单选框11",
                      QRect(152, 80, 32, 16));
    编辑框1_ = ValueBox(this, "编辑框1", OnPage(168, 288, 24, 18));
    编辑框2_ = ValueBox(this, "编辑框2", OnPage(50, 368, 16, 18));
    编辑框3_ = ValueBox(this, "编辑框3", OnPage(79, 368, 16, 18));

    // The design's sizes where the font in use fits the widest value, wider where not.
    WidenToFit(*编辑框4_, QStringLiteral("255"));
    WidenToFit(*编辑框1_, QStringLiteral("144"));
    WidenToFit(*编辑框2_, QStringLiteral("11"));
    WidenToFit(*编辑框3_, QStringLiteral("55"));
    WidenToFit(*标签2);
    WidenToFit(*单选框10_);
    WidenToFit(*单选框11_);
    // A widened hour box reaches under the separator: the separator stays on top, and the
    // hour and minute show on the time display's backdrop.
    标签2->raise();
    for (QLineEdit* box : {编辑框2_, 编辑框3_}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        box->setPalette(palette);
    }

    按钮1_ = Named(new QPushButton(QStringLiteral("确定[&Y]"), this), "按钮1",
                   OnPage(264, 368, 80, 24));

    connect(滑块条1_, &QSlider::valueChanged, this, &BasicTab::OnTransparencySliderMoved);
    connect(滑块条2_, &QSlider::valueChanged, this, &BasicTab::OnAlarmSliderMoved);
    connect(超级按钮1_, &QPushButton::clicked, this, &BasicTab::ChooseRingtone);
    connect(超级按钮2_, &QPushButton::clicked, this, &BasicTab::PreviewRingtone);
    connect(按钮1_, &QPushButton::clicked, this, &BasicTab::okClicked);
}

void BasicTab::loadSettings()
{
    using namespace SettingsField;
    透明标签9_->setText(settings_.value(kRingtonePath));
    const int transparency = settings_.value(kTransparency);
    const int alarm = ToWhole(settings_.value(kAlarmSliderPosition));
    编辑框1_->setText(ToText(alarm));
    编辑框2_->setText(settings_.value(kAlarmHour));
    编辑框4_->setText(ToText(transparency));
    {
        const QSignalBlocker quiet1(滑块条1_);
        const QSignalBlocker quiet2(滑块条2_);
        滑块条1_->setValue(transparency);
        滑块条2_->setValue(alarm);
    }
    编辑框3_->setText(settings_.value(kAlarmMinute));
    if (settings_.value(kAlarmPm))
        单选框11_->setChecked(true);
}

void BasicTab::cameToFront()
{
}

bool BasicTab::pmChecked() const
{
    return 单选框11_->isChecked();
}

void BasicTab::OnTransparencySliderMoved(int position)
{
    using namespace SettingsField;
    编辑框4_->setText(ToText(position));
    SaveSettings(settings_,
                 {Setting(kTransparency, position), Setting(kDefaultTransparency, position)},
                 services_.common.messages, this);
}

void BasicTab::OnAlarmSliderMoved(int position)
{
    using namespace SettingsField;
    编辑框1_->setText(ToText(position));
    const AlarmTimeTexts time = AlarmTimeOfPosition(position);
    编辑框2_->setText(time.hour);
    编辑框3_->setText(time.minute);
    SaveSettings(settings_,
                 {Setting(kAlarmSliderPosition, ToNumber(编辑框1_->text())),
                  Setting(kAlarmMinute, 编辑框3_->text()), Setting(kAlarmHour, 编辑框2_->text())},
                 services_.common.messages, this);
}

void BasicTab::ChooseRingtone()
{
    // A run directory shipped without its music folder opens the dialog in the run
    // directory itself, never wherever the program happened to be started from.
    const QString music = runDirectory_.file(u"music");
    const QString start = QDir(music).exists() ? music : runDirectory_.path();
    const std::optional<QString> chosen
        = services_.fileChooser.ChooseFileToOpen(this, start, kRingtoneFilter);
    if (!chosen)
        return;
    const QString path = QDir::toNativeSeparators(*chosen);
    透明标签9_->setText(path);
    播放器1_->setMediaLocation(path);
    SaveSettings(settings_, {Setting(SettingsField::kRingtonePath, path)},
                 services_.common.messages, this);
}

void BasicTab::PreviewRingtone()
{
    // Read afresh: another program may have changed it since the page was loaded.
    settings_.refresh();
    播放器1_->setMediaLocation(settings_.value(SettingsField::kRingtonePath));
}

} // namespace zuruzo
