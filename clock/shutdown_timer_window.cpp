#include "shutdown_timer_window.h"

#include "pictures.h"
#include "settings_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Has toInt judge the text: "7" passes, while an empty text or "7.5" fails.
bool IsWholeNumberText(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

ShutdownTimerWindow::ShutdownTimerWindow(SettingsModel& settings, Services& services,
                                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , settings_(settings)
    , services_(services)
    , hourBox_(new QComboBox(this))
    , minuteBox_(new QComboBox(this))
    , modeBox_(new QComboBox(this))
    , armedBox_(new QCheckBox(QStringLiteral(" 应用："), this))
    , confirmButton_(new QPushButton(QStringLiteral("确定[&Y]"), this))
{
    setWindowTitle(QStringLiteral("定时关机"));

    for (int hour = 0; hour < 24; ++hour)
        hourBox_->addItem(QString::number(hour));
    // Minutes are padded to two digits, hours are not, and findText wants an exact match: a stored
    // "05" finds its item here, while "5" or "07" does not and is kept aside.
    for (int minute = 0; minute < 60; minute += 5)
        minuteBox_->addItem(QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
    // DueTriggers compares the mode with these same two texts, so a change here must be made there
    // too.
    modeBox_->addItems({QStringLiteral("关机"), QStringLiteral("休眠")});

    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(ShutdownWindowPicture()));

    auto* group = new QGroupBox(QStringLiteral("设定关机时间及模式"), this);
    // Adding the boxes to this layout moves them from the dialog to the group, which then deletes
    // them as its children.
    auto* inputs = new QGridLayout(group);
    inputs->addWidget(new QLabel(QStringLiteral("设定时："), group), 0, 0);
    inputs->addWidget(hourBox_, 0, 1);
    inputs->addWidget(new QLabel(QStringLiteral("设定分："), group), 1, 0);
    inputs->addWidget(minuteBox_, 1, 1);
    inputs->addWidget(new QLabel(QStringLiteral("  模式："), group), 2, 0);
    inputs->addWidget(modeBox_, 2, 1);
    inputs->addWidget(armedBox_, 3, 0, 1, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(group);
    right->addWidget(confirmButton_, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(confirmButton_, &QPushButton::clicked, this, &ShutdownTimerWindow::OnShutdownConfirm);
    OnShutdownWindowCreated();
}

void ShutdownTimerWindow::OnShutdownWindowCreated()
{
    using namespace SettingsField;
    settings_.refresh();
    showStoredText(*hourBox_, settings_.value(kShutdownHour));
    showStoredText(*minuteBox_, settings_.value(kShutdownMinute));
    showStoredText(*modeBox_, settings_.value(kShutdownMode));
    armedBox_->setChecked(settings_.value(kShutdownArmed));
}

// Shows a stored text: the item it names, or no item for a text that is none (written by
// another program), which is then kept as it is unless the user chooses an item.
void ShutdownTimerWindow::showStoredText(QComboBox& box, const QString& text)
{
    box.setCurrentIndex(box.findText(text));
    if (box.currentIndex() < 0)
        unshownTexts_.insert(&box, text);
}

QString ShutdownTimerWindow::chosenText(const QComboBox& box) const
{
    // An item chosen by the user wins over the kept text, which stays in the hash but is no longer
    // read.
    return box.currentIndex() < 0 ? unshownTexts_.value(&box) : box.currentText();
}

void ShutdownTimerWindow::OnShutdownConfirm()
{
    using namespace SettingsField;
    // Armed without a time would count the empty texts as 0:00 and shut the computer
    // down, forced, at 00:00:10 every night: refuse to arm until both are chosen.
    if (armedBox_->isChecked()) {
        QString missing;
        if (!IsWholeNumberText(chosenText(*hourBox_)))
            missing = QStringLiteral("请选择关机的时间：设定时。");
        else if (!IsWholeNumberText(chosenText(*minuteBox_)))
            missing = QStringLiteral("请选择关机的时间：设定分。");
        if (!missing.isEmpty()) {
            services_.messages.ShowMessageBox(this, missing, MessageBoxKind::Exclamation);
            return;
        }
    }
    // All four or none; a refusal is the file's to log, and the clock runs on.
    settings_.setAll({Setting(kShutdownHour, chosenText(*hourBox_)),
                      Setting(kShutdownMinute, chosenText(*minuteBox_)),
                      Setting(kShutdownArmed, armedBox_->isChecked()),
                      Setting(kShutdownMode, chosenText(*modeBox_))});
    accept();
}
