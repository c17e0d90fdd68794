#include "x11_tools.h"

#include "installed_program.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

QStringList VisibleWindows(qint64 pid)
{
    return RunCommand(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                       QStringLiteral("--pid"), QString::number(pid)})
        .split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

bool HasVisibleWindow(qint64 pid)
{
    return !VisibleWindows(pid).isEmpty();
}

QString FindWindow(qint64 pid, const QString& title)
{
    for (const QString& id : VisibleWindows(pid)) {
        const QString name
            = RunCommand(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id});
        if (name.chopped(name.endsWith(u'\n') ? 1 : 0) == title)
            return id.trimmed();
    }
    return {};
}

QString WaitForWindow(qint64 pid, const QString& title, int timeoutMs)
{
    QString window;
    // The search is repeated while events run, and the last id found is kept in window.
    const bool shown = QTest::qWaitFor(
        [&] {
            window = FindWindow(pid, title);
            return !window.isEmpty();
        },
        timeoutMs);
    return shown ? window : QString();
}

QRect WindowGeometry(const QString& windowId)
{
    const QString shell
        = RunCommand(QStringLiteral("xdotool"),
                     {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId});
    // Output lines look like X=71; a missing key captures nothing and toInt gives 0, so a vanished
    // window yields an empty rectangle. The minus sign allows for windows partly off the screen.
    auto value = [&](const char* key) {
        const QRegularExpression pattern(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(key)),
                                         QRegularExpression::MultilineOption);
        return pattern.match(shell).captured(1).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

double WindowOpacity(const QString& windowId)
{
    const QString property
        = RunCommand(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), windowId, QStringLiteral("_NET_WM_WINDOW_OPACITY")});
    static const QRegularExpression value(QStringLiteral("=\\s*(\\d+)"));
    const QRegularExpressionMatch match = value.match(property);
    return match.hasMatch() ? match.captured(1).toDouble() / 0xffffffffu : 1.0;
}

void MoveWindow(const QString& windowId, int x, int y)
{
    RunCommand(QStringLiteral("xdotool"),
               {QStringLiteral("windowmove"), windowId, QString::number(x), QString::number(y)});
}

void ClickAt(int x, int y, int button)
{
    RunCommand(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                QStringLiteral("click"), QString::number(button)});
}

void PressKeys(const QStringList& keys)
{
    // The keys go in one command, 60 ms apart, in list order.
    RunCommand(QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")}
                   + keys);
}

void PressKeysIn(const QString& windowId, const QStringList& keys)
{
    // Focused first, then typed as a keyboard types: a key sent to the window itself is
    // pressed by the server when the window has the focus, and its release, sent after the
    // window closed on the press, would fail, leaving the key held down for the next window.
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), windowId});
    PressKeys(keys);
}

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

bool AskWindowToClose(const QString& windowId)
{
    // A connection of its own, on $DISPLAY, whatever platform this test's widgets use.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool sent = false;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = windowId.toUInt();
        message.type = InternAtom(connection, "WM_PROTOCOLS");
        message.data.data32[0] = InternAtom(connection, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_generic_error_t* error = xcb_request_check(
            connection,
            xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                                   reinterpret_cast<const char*>(&message)));
        sent = error == nullptr;
        std::free(error);
    }
    xcb_disconnect(connection);
    return sent;
}

void ChooseExitFromTheStripMenu()
{
    ClickAt(480, 40, 3);
    QTest::qWait(700);
    PressKeys({QStringLiteral("x")});
}
