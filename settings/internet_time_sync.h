#pragma once

#include "run_directory.h"
#include "settings_services.h"

#include <QByteArray>
#include <QDateTime>
#include <QGroupBox>
#include <QTcpSocket>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace zuruzo {

// "与Internet 时间服务器同步": asks the chosen Daytime server for the time, then sets the
// computer's clock once, to the UTC it sent moved by the local zone stored in GMT.ini.
// The connection, the reply and the setting all run on events, so the window answers
// throughout; a second "立即更新" while one attempt is under way is not taken.
class InternetTimeSync : public QGroupBox {
    Q_OBJECT
public:
    InternetTimeSync(const RunDirectory& runDirectory, SettingsServices& services,
                     QWidget* parent = nullptr);

    // The box under "系统时间：", which the window's one-second timer fills.
    QLineEdit& systemTimeBox() const { return *systemTimeBox_; }
    bool busy() const { return state_ != State::Idle; }

    // "立即更新".
    void StartTimeSync();

private:
    enum class State {
        Idle,
        Connecting,
        AwaitingReply,
        SettingClock
    };

    void OnConnected();
    void OnConnectionError();
    void OnTimeReplyArrived();
    void OnPeerClosed();
    void OnReplyTimeout();
    // The reply as far as it came: checked, and the clock set from it when it holds.
    void finishReply();
    void ApplyReplyToClock(const QDateTime& utc);
    void OnClockSet(bool ok);
    void fail();
    void endAttempt();

    RunDirectory runDirectory_;
    SettingsServices& services_;
    QComboBox* serverBox_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLabel* systemTimeLabel_ = nullptr;
    QLineEdit* systemTimeBox_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QLineEdit* replyBox_ = nullptr;
    QTcpSocket* client_ = nullptr;
    QTimer* deadline_ = nullptr;
    State state_ = State::Idle;
    QString server_;
    QByteArray received_;
};

} // namespace zuruzo
