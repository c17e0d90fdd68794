#include "alarm_player_window.h"

#include "media_player_widget.h"
#include "picture_button.h"
#include "platform/program_icon.h"
#include "platform/window_runtime.h"
#include "player_status.h"
#include "settings_model.h"
#include "sondrel_log.h"
#include "sondrel_pictures.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace sondrel {

AlarmPlayerWindow::AlarmPlayerWindow(const RunDirectory& runDirectory, MessageBoxes& messages,
                                     QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , 标签1_(new QLabel(QStringLiteral("标签"), this))
    , 图形按钮1_(new PictureButton(this))
    , 播放器1_(new MediaPlayerWidget(this))
    , 时钟1_(new QTimer(this))
{
    buildControls();
    startRinging(runDirectory, messages);

    时钟1_->setObjectName(QStringLiteral("时钟1"));
    connect(时钟1_, &QTimer::timeout, this, &AlarmPlayerWindow::closeWhenStopped);
    时钟1_->start(kStopCheckMilliseconds);
}

void AlarmPlayerWindow::buildControls()
{
    setWindowTitle(QStringLiteral("Sondrel"));
    setWindowIcon(ProgramIcon());
    setGeometry(800, 180, 208, 200);
    setFixedSize(208, 200);

    标签1_->setObjectName(QStringLiteral("标签1"));
    标签1_->setGeometry(0, 0, 208, 16);

    图形按钮1_->setObjectName(QStringLiteral("图形按钮1"));
    for (const auto state :
         {PictureButtonState::Normal, PictureButtonState::Hover, PictureButtonState::Pressed})
        图形按钮1_->setPicture(state, DrawCloseButtonPicture(state));
    图形按钮1_->setToolTip(QStringLiteral("关闭"));
    图形按钮1_->setGeometry(192, 1, 14, 14);
    图形按钮1_->raise();
    connect(图形按钮1_, &PictureButton::clicked, this, &AlarmPlayerWindow::stopRinging);

    播放器1_->setObjectName(QStringLiteral("播放器1"));
    播放器1_->setGeometry(0, 16, 208, 184);

    // Presses that no control takes (the strip, the player's face and labels) reach
    // the window, so watching the window alone makes every free point a handle.
    (new WindowDragger(*this))->watch(*this);
    CloseOnEscape(*this);
}

void AlarmPlayerWindow::startRinging(const RunDirectory& runDirectory, MessageBoxes& messages)
{
    // A settings file that does not open, or a ringtone stored as anything but text,
    // reads as the empty text: the player then says it has nothing to play and the
    // window waits for the user.
    if (!settings_.open(runDirectory)) {
        qCWarning(lcSondrel, "no ringtone without the settings: %ls",
                  qUtf16Printable(settings_.error()));
        messages.ShowMessageBox(this, settings_.openFailureText(), MessageBoxKind::Stop);
    }
    const QString ringtone = settings_.value(SettingsField::kRingtonePath);
    // What the player says it cannot play, also where nobody looks at the window.
    connect(播放器1_, &MediaPlayerWidget::statusTextChanged, this,
            [ringtone](const QString& status) {
                if (status.startsWith(media::PlayerStatus::kCannotPlayPrefix))
                    qCWarning(lcSondrel, "ringtone \"%ls\": %ls", qUtf16Printable(ringtone),
                              qUtf16Printable(status));
            });
    播放器1_->setMediaLocation(ringtone);
}

void AlarmPlayerWindow::closeWhenStopped()
{
    if (media::IsStoppedStatus(播放器1_->statusText()))
        close();
}

void AlarmPlayerWindow::stopRinging()
{
    close();
}

void AlarmPlayerWindow::closeEvent(QCloseEvent* event)
{
    // The sound ends with the window even where the window outlives its closing.
    时钟1_->stop();
    播放器1_->stop();
    QWidget::closeEvent(event);
}

} // namespace sondrel
