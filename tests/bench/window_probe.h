#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <xcb/xcb.h>

class QSocketNotifier;
class QTimer;

// Watches the X display ($DISPLAY) from outside a program: when a window of that process
// is first mapped, and from then on how long the program takes to answer a ping
// (_NET_WM_PING, which a Qt window answers from its event loop), one every 10 ms.
class WindowProbe : public QObject {
    Q_OBJECT
public:
    static constexpr int kPingIntervalMs = 10;

    // Times are counted from `clock`, started by the caller when the program starts.
    explicit WindowProbe(const QElapsedTimer& clock, QObject* parent = nullptr);
    ~WindowProbe() override;

    bool connected() const { return connection_ != nullptr; }
    void watch(qint64 pid) { pid_ = pid; }

    // When the window showed, -1 while it has not.
    qint64 windowShownMs() const { return windowShownMs_; }
    // The longest a ping waited for its answer, those still waiting counted until now.
    qint64 longestUnansweredMs() const;

private:
    void readEvents();
    void onMapped(xcb_window_t window);
    void onClientMessage(const xcb_client_message_event_t& message);
    void ping();
    qint64 windowPid(xcb_window_t window) const;

    const QElapsedTimer& clock_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t wmProtocols_ = 0;
    xcb_atom_t wmPing_ = 0;
    xcb_atom_t wmPid_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* pinger_ = nullptr;
    qint64 pid_ = 0;
    xcb_window_t window_ = 0;
    qint64 windowShownMs_ = -1;
    quint32 nextPing_ = 1;
    QHash<quint32, qint64> waiting_; // ping number → when it was sent
    qint64 longestAnsweredMs_ = 0;
};
