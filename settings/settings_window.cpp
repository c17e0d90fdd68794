#include "settings_window.h"

#include "basic_tab.h"
#include "memo_record.h"
#include "memo_tab.h"
#include "platform/program_icon.h"
#include "settings_save.h"
#include "skin_tab.h"
#include "system_tab.h"
#include "system_time_text.h"

#include <QTabWidget>
#include <QTimer>

namespace zuruzo {

SettingsWindow::SettingsWindow(const RunDirectory& runDirectory, SettingsServices& services,
                               QWidget* parent)
    : QWidget(parent)
    , runDirectory_(runDirectory)
    , services_(services)
{
    setWindowTitle(QStringLiteral("设置"));
    setWindowIcon(ProgramIcon());
    setFixedSize(381, 450);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("高级选择夹1"));
    tabs_->setGeometry(10, 16, 360, 408);
    basic_ = new BasicTab(settings_, runDirectory_, services_);
    skin_ = new SkinTab(settings_, runDirectory_, services_);
    memo_ = new MemoTab(memos_, services_);
    system_ = new SystemTab(settings_, runDirectory_, services_);
    tabs_->addTab(basic_, QStringLiteral("基本设置"));
    tabs_->addTab(skin_, QStringLiteral("皮肤更换"));
    tabs_->addTab(memo_, QStringLiteral("备忘录设置"));
    tabs_->addTab(system_, QStringLiteral("系统设置"));
    tabs_->setCurrentIndex(Basic);

    connect(tabs_, &QTabWidget::currentChanged, this, &SettingsWindow::onTabChanged);
    connect(basic_, &BasicTab::okClicked, this, &SettingsWindow::onOk);
    connect(skin_, &SkinTab::okClicked, this, &SettingsWindow::onOk);
    connect(memo_, &MemoTab::okClicked, this, &SettingsWindow::onOk);
    connect(system_, &SystemTab::okClicked, this, &SettingsWindow::onOk);

    时钟1_ = new QTimer(this);
    时钟1_->setInterval(1000);
    connect(时钟1_, &QTimer::timeout, this, &SettingsWindow::ShowSystemTime);
    connect(this, &SettingsWindow::systemTimeShown, system_, &SystemTab::showSystemTime);
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::OnSettingsWindowCreated()
{
    if (!settings_.open(runDirectory_))
        services_.common.messages.ShowMessageBox(this, settings_.openFailureText(),
                                                 MessageBoxKind::Stop);
    if (!OpenMemoDatabase(memos_, runDirectory_))
        services_.common.messages.ShowMessageBox(
            this, StoreOpenFailureText(MemoDatabasePath(runDirectory_), memos_.openFailure()),
            MessageBoxKind::Stop);
    basic_->loadSettings();
    skin_->loadSettings();
    system_->loadSettings();
    ShowSystemTime();
    时钟1_->start();
}

void SettingsWindow::ShowSystemTime()
{
    emit systemTimeShown(SystemTimeText(services_.common.time.Now()));
}

void SettingsWindow::onTabChanged(int index)
{
    switch (index) {
    case Basic:
        basic_->cameToFront();
        break;
    case Skin:
        skin_->cameToFront();
        break;
    case Memo:
        memo_->cameToFront();
        break;
    case System:
        system_->cameToFront();
        break;
    default:
        break;
    }
}

void SettingsWindow::onOk()
{
    // A choice the file refused stays in the window, for another try.
    if (!SaveSettings(settings_, {Setting(SettingsField::kAlarmPm, basic_->pmChecked())},
                      services_.common.messages, this)
        && settings_.isOpen())
        return;
    close();
}

} // namespace zuruzo
