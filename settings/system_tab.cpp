#include "system_tab.h"

#include "ini_file.h"
#include "ini_keys.h"
#include "internet_time_sync.h"
#include "picked_text_only.h"
#include "platform/edit_text_from_start.h"
#include "settings_record.h"
#include "settings_save.h"
#include "values.h"
#include "widget_places.h"
#include "zone_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zuruzo {

namespace {

QLabel* AddNote(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* note = Named(new QLabel(text, parent), name, geometry);
    note->setWordWrap(true);
    return note;
}

} // namespace

SystemTab::SystemTab(SettingsModel& settings, const RunDirectory& runDirectory,
                     SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
    , runDirectory_(runDirectory)
    , services_(services)
{
    QGroupBox* autorunGroup = Named(new QGroupBox(QStringLiteral("设置自动运行"), this),
                                    QStringLiteral("分组框5"), {8, 4, 336, 46});
    autorunBox_ = Named(new QCheckBox(QStringLiteral("系统启动后自动运行"), autorunGroup),
                        QStringLiteral("选择框1"), {10, 20, 200, 20});
    autorunBox_->setChecked(true);

    QGroupBox* zoneGroup = Named(new QGroupBox(QStringLiteral("选择你所在地区的时区"), this),
                                 QStringLiteral("分组框9"), {8, 54, 336, 118});
    zoneBox_ = Named(new QComboBox(zoneGroup), QStringLiteral("组合框1"), {10, 20, 316, 24});
    // Editable, so it can show a zone shifted by daylight saving, which is no item.
    zoneBox_->setEditable(true);
    zoneBox_->setInsertPolicy(QComboBox::NoInsert);
    zoneBox_->setMaxVisibleItems(20);
    zoneBox_->addItems(ZoneList());
    SetEditTextFromStart(*zoneBox_,
                         QStringLiteral("(GMT+08:00) 北京，重庆，香港特别行政区，乌鲁木齐"));
    AddNote(zoneGroup, QStringLiteral("透明标签1"),
            QStringLiteral("注：选择的时区必须与计算机系统设置的时区相同"), {10, 46, 316, 18});
    zoneTyping_ = new PickedTextOnly(*zoneBox_, [this] { OnLocalZoneSelected(); });
    daylightSavingBox_ = Named(new QCheckBox(QStringLiteral("是否执行夏令时:"), zoneGroup),
                               QStringLiteral("选择框4"), {10, 64, 200, 20});
    AddNote(zoneGroup, QStringLiteral("透明标签13"),
            QStringLiteral("特别提示：如果你的计算机系统时间已设为夏令时，请选择执行夏令时！"),
            {10, 84, 316, 30});

    timeSync_ = new InternetTimeSync(runDirectory_, services_, this);
    timeSync_->setGeometry(8, 176, 336, 160);

    okButton_ = Named(new QPushButton(QStringLiteral("确定"), this), QStringLiteral("按钮5"),
                      OnPage(264, 368, 80, 24));

    connect(autorunBox_, &QCheckBox::clicked, this, &SystemTab::OnAutorunToggled);
    connect(zoneBox_, &QComboBox::activated, this, &SystemTab::OnLocalZoneSelected);
    connect(daylightSavingBox_, &QCheckBox::clicked, this, &SystemTab::OnDstToggled);
    connect(okButton_, &QPushButton::clicked, this, &SystemTab::OnSystemTabOk);
}

void SystemTab::loadSettings()
{
    autorunBox_->setChecked(settings_.value(SettingsField::kAutorun));
}

void SystemTab::cameToFront()
{
    SetEditTextFromStart(*zoneBox_, ReadIni(gmtIniPath(), GmtIni::kSection, GmtIni::kLocalZone));
    daylightSavingBox_->setChecked(
        IsTrueText(ReadIni(gmtIniPath(), GmtIni::kSection, GmtIni::kLocalDaylightSaving)));
}

void SystemTab::showSystemTime(const QString& text)
{
    timeSync_->systemTimeBox().setText(text);
}

QString SystemTab::AutorunEntryName()
{
    return QStringLiteral("多功能Zorvane");
}

QString SystemTab::autorunProgram() const
{
    return runDirectory_.program(u"clock.exe");
}

void SystemTab::OnAutorunToggled(bool ticked)
{
    // The entry itself waits for "确定".
    SaveSettings(settings_, {Setting(SettingsField::kAutorun, ticked)}, services_.common.messages,
                 this);
}

void SystemTab::OnSystemTabOk()
{
    ApplyAutorun();
    emit okClicked();
}

void SystemTab::ApplyAutorun()
{
    if (settings_.value(SettingsField::kAutorun))
        services_.autorun->SetAutorunEntry(AutorunEntryName(), autorunProgram());
    else
        services_.autorun->RemoveAutorunEntry(AutorunEntryName());
}

void SystemTab::OnLocalZoneSelected()
{
    SetEditTextFromStart(*zoneBox_,
                         StoreChosenZone(gmtIniPath(), GmtIni::kLocalZone, zoneBox_->currentText(),
                                         daylightSavingBox_->isChecked()));
}

void SystemTab::OnDstToggled(bool ticked)
{
    // The zone shown, never a text typed and not chosen.
    zoneTyping_->dropTypedText();
    SetEditTextFromStart(*zoneBox_,
                         StoreDaylightSavingToggle(gmtIniPath(), GmtIni::kLocalZone,
                                                   GmtIni::kLocalDaylightSaving,
                                                   zoneBox_->currentText(), ticked));
}

QString SystemTab::gmtIniPath() const
{
    return runDirectory_.file(GmtIni::kFile);
}

} // namespace zuruzo
