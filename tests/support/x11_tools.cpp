#include "x11_tools.h"

#include "installed_program.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

QString FindWindow(qint64 pid, const QString& title)
{
    const QString ids = RunCommand(QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--pid"), QString::number(pid)});
    for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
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

void ChooseExitFromTheStripMenu()
{
    ClickAt(480, 40, 3);
    QTest::qWait(700);
    PressKeys({QStringLiteral("x")});
}
