#include "window_probe.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Reply>
struct Freed {
    Reply* reply;
    ~Freed() { std::free(reply); }
};

} // namespace

WindowProbe::WindowProbe(const QElapsedTimer& clock, QObject* parent)
    : QObject(parent)
    , clock_(clock)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const char* names[] = {"WM_PROTOCOLS", "_NET_WM_PING", "_NET_WM_PID"};
    xcb_intern_atom_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_intern_atom(connection_, 0, uint16_t(std::strlen(names[i])), names[i]);
    xcb_atom_t* atoms[] = {&wmProtocols_, &wmPing_, &wmPid_};
    for (int i = 0; i < 3; ++i) {
        const Freed<xcb_intern_atom_reply_t> reply{
            xcb_intern_atom_reply(connection_, cookies[i], nullptr)};
        *atoms[i] = reply.reply ? reply.reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    // Maps of top-level windows; and the answers to pings, which Qt sends to the root
    // window for those who watch its structure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);

    notifier_
        = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WindowProbe::readEvents);
    pinger_ = new QTimer(this);
    pinger_->setTimerType(Qt::PreciseTimer);
    connect(pinger_, &QTimer::timeout, this, &WindowProbe::ping);
}

WindowProbe::~WindowProbe()
{
    if (connection_)
        xcb_disconnect(connection_);
}

void WindowProbe::readEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const Freed<xcb_generic_event_t> freed{event};
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            onMapped(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            break;
        case XCB_CLIENT_MESSAGE:
            onClientMessage(*reinterpret_cast<xcb_client_message_event_t*>(event));
            break;
        default:
            break;
        }
    }
}

void WindowProbe::onMapped(xcb_window_t window)
{
    if (window_ != 0 || pid_ == 0 || windowPid(window) != pid_)
        return;
    windowShownMs_ = clock_.elapsed();
    window_ = window;
    pinger_->start(kPingIntervalMs);
    ping();
}

void WindowProbe::onClientMessage(const xcb_client_message_event_t& message)
{
    if (message.type != wmProtocols_ || message.data.data32[0] != wmPing_)
        return;
    const auto sent = waiting_.constFind(message.data.data32[1]);
    if (sent == waiting_.constEnd())
        return;
    longestAnsweredMs_ = std::max(longestAnsweredMs_, clock_.elapsed() - *sent);
    waiting_.erase(sent);
}

void WindowProbe::ping()
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_;
    message.type = wmProtocols_;
    message.data.data32[0] = wmPing_;
    message.data.data32[1] = nextPing_; // in place of a time stamp: the answer carries it back
    message.data.data32[2] = window_;
    waiting_.insert(nextPing_++, clock_.elapsed());
    xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

qint64 WindowProbe::windowPid(xcb_window_t window) const
{
    const Freed<xcb_get_property_reply_t> reply{xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, wmPid_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr)};
    if (!reply.reply || xcb_get_property_value_length(reply.reply) != 4)
        return 0;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.reply));
}

qint64 WindowProbe::longestUnansweredMs() const
{
    qint64 longest = longestAnsweredMs_;
    const qint64 now = clock_.elapsed();
    for (const qint64 sent : waiting_)
        longest = std::max(longest, now - sent);
    return longest;
}
