#include "internet_time_sync.h"

#include "daytime_reply.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "platform/named_widget.h"
#include "platform/plain_text.h"
#include "time_server_list.h"
#include "zone_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace zuruzo {

namespace {

const QString kSyncFailed = QStringLiteral("同步失败！");

} // namespace

InternetTimeSync::InternetTimeSync(const RunDirectory& runDirectory, SettingsServices& services,
                                   QWidget* parent)
    : QGroupBox(QStringLiteral("与Internet 时间服务器同步"), parent)
    , runDirectory_(runDirectory)
    , services_(services)
    , client_(new QTcpSocket(this))
    , deadline_(new QTimer(this))
{
    setObjectName(QStringLiteral("分组框10"));
    Named(new QLabel(QStringLiteral("服务器："), this), QStringLiteral("透明标签7"),
          {10, 26, 52, 22});
    serverBox_ = Named(new QComboBox(this), QStringLiteral("组合框2"), {62, 24, 176, 24});
    // A server that is not in the list may be typed in.
    serverBox_->setEditable(true);
    serverBox_->setInsertPolicy(QComboBox::NoInsert);
    serverBox_->addItems(TimeServerList());
    serverBox_->setCurrentIndex(1);
    updateButton_ = Named(new QPushButton(QStringLiteral("立即更新"), this),
                          QStringLiteral("按钮6"), {246, 24, 80, 24});
    // It names the server as typed.
    statusLabel_
        = Named(PlainTextLabel(new QLabel(this)), QStringLiteral("透明标签10"), {10, 54, 316, 20});
    systemTimeLabel_ = Named(new QLabel(QStringLiteral("系统时间："), this),
                             QStringLiteral("透明标签11"), {10, 78, 200, 20});
    systemTimeBox_ = Named(new QLineEdit(this), QStringLiteral("编辑框5"), {10, 100, 200, 24});
    systemTimeBox_->setAlignment(Qt::AlignCenter);
    systemTimeBox_->setReadOnly(true);
    resultLabel_ = Named(new QLabel(QStringLiteral("没有同步"), this), QStringLiteral("透明标签12"),
                         {222, 100, 104, 24});
    // The last reply as it came, kept out of sight.
    replyBox_ = Named(new QLineEdit(this), QStringLiteral("编辑框6"), {10, 128, 200, 24});
    replyBox_->setVisible(false);
    client_->setObjectName(QStringLiteral("客户1"));
    deadline_->setSingleShot(true);

    connect(updateButton_, &QPushButton::clicked, this, &InternetTimeSync::StartTimeSync);
    connect(client_, &QTcpSocket::connected, this, &InternetTimeSync::OnConnected);
    connect(client_, &QTcpSocket::errorOccurred, this, &InternetTimeSync::OnConnectionError);
    connect(client_, &QTcpSocket::readyRead, this, &InternetTimeSync::OnTimeReplyArrived);
    connect(client_, &QTcpSocket::disconnected, this, &InternetTimeSync::OnPeerClosed);
    connect(deadline_, &QTimer::timeout, this, &InternetTimeSync::OnReplyTimeout);
}

void InternetTimeSync::StartTimeSync()
{
    if (busy())
        return;
    if (!services_.common.messages.ShowMessageBox(
            this, QStringLiteral("同步前请确认你选择的时区是否与计算机设置的时区相同？"),
            MessageBoxKind::YesNoQuestion))
        return;
    server_ = serverBox_->currentText().trimmed();
    statusLabel_->setText(QStringLiteral("请等待，Windows 正在同步 ") + server_);
    received_.clear();
    state_ = State::Connecting;
    deadline_->start(services_.daytime.connectTimeout);
    // Nothing is ever sent: the server speaks first and only once.
    client_->connectToHost(server_, services_.daytime.port, QIODevice::ReadOnly);
}

void InternetTimeSync::OnConnected()
{
    if (state_ != State::Connecting)
        return;
    statusLabel_->setText(QStringLiteral("Windows 同步 ") + server_
                          + QStringLiteral("  连接成功！"));
    state_ = State::AwaitingReply;
    deadline_->start(services_.daytime.replyTimeout);
}

void InternetTimeSync::OnConnectionError()
{
    // Once connected, the peer's close ends the reply (OnPeerClosed) and a time-out or a
    // broken line fails it there.
    if (state_ == State::AwaitingReply
        && client_->error() != QAbstractSocket::RemoteHostClosedError) {
        fail();
        return;
    }
    if (state_ != State::Connecting)
        return;
    statusLabel_->setText(QStringLiteral("Windows 同步 ") + server_
                          + QStringLiteral("  时连接出错！"));
    fail();
}

void InternetTimeSync::OnTimeReplyArrived()
{
    if (state_ != State::AwaitingReply)
        return;
    // One byte past the limit is enough to know the reply is too long.
    received_ += client_->read(kMaxDaytimeReplyBytes + 1 - received_.size());
    replyBox_->setText(QString::fromLatin1(received_));
    if (IsWholeDaytimeReply(received_) || received_.size() > kMaxDaytimeReplyBytes)
        finishReply();
}

void InternetTimeSync::OnPeerClosed()
{
    if (state_ != State::AwaitingReply)
        return;
    OnTimeReplyArrived();
    if (state_ == State::AwaitingReply)
        finishReply();
}

void InternetTimeSync::OnReplyTimeout()
{
    if (state_ == State::Connecting)
        OnConnectionError();
    else if (state_ == State::AwaitingReply)
        fail();
}

void InternetTimeSync::finishReply()
{
    const std::optional<QDateTime> utc = ParseDaytimeReply(DaytimeReplyLine(received_));
    if (!utc) {
        fail();
        return;
    }
    ApplyReplyToClock(*utc);
}

void InternetTimeSync::ApplyReplyToClock(const QDateTime& utc)
{
    // The reply is all there is to have from the server.
    state_ = State::SettingClock;
    deadline_->stop();
    client_->abort();
    // Set once, straight to local time: a clock left on UTC after a failed second
    // setting would be hours wrong. The zone text already carries its daylight saving.
    const ZoneOffsetValue offset = ZoneOffset(
        ReadIni(runDirectory_.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kLocalZone));
    const QDateTime local = utc.addSecs(offset.hours * 3600LL + offset.minutes * 60LL);
    services_.computerClock->SetComputerClock(local, [self = QPointer(this)](bool ok) {
        if (self)
            self->OnClockSet(ok);
    });
}

void InternetTimeSync::OnClockSet(bool ok)
{
    if (state_ != State::SettingClock)
        return;
    if (!ok) {
        fail();
        return;
    }
    resultLabel_->setText(QStringLiteral("同步成功！"));
    systemTimeLabel_->setText(QStringLiteral("同步后的系统时间:"));
    endAttempt();
}

void InternetTimeSync::fail()
{
    resultLabel_->setText(kSyncFailed);
    endAttempt();
}

void InternetTimeSync::endAttempt()
{
    // Idle first, so the signals of the abort find nothing left to do.
    state_ = State::Idle;
    deadline_->stop();
    client_->abort();
}

} // namespace zuruzo
