// Setting the computer's clock from a Daytime server: a server of our own on 127.0.0.1
// sends the chosen line, whole, in pieces, or not at all, and a recording setter stands
// in for the computer's clock.
#include "eventually.h"
#include "fake_settings_services.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "internet_time_sync.h"
#include "system_tab.h"
#include "temp_run_directory.h"
#include "zone_text.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

using namespace zuruzo;
using namespace std::chrono_literals;

namespace {

const QByteArray kReply = "\n54841 09-01-10 07:41:05 00 0 0  50.0 UTC(NIST) *\n";
const QString kBeijing = ZoneList()[57]; // (GMT+08:00).北京，…
const QString kSyncFailed = QStringLiteral("同步失败！");

// A Daytime server on 127.0.0.1: to each client it sends the pieces a little apart,
// then closes, unless told to hold the line open (and then sends only on sendNow()).
class DaytimeServer : public QObject {
public:
    explicit DaytimeServer(QList<QByteArray> pieces, bool closeAfter = true, bool hold = false)
        : pieces_(std::move(pieces))
        , closeAfter_(closeAfter)
        , hold_(hold)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = server_.nextPendingConnection()) {
                ++connections;
                last_ = client;
                if (!hold_)
                    send(client, 0);
            }
        });
    }

    quint16 port() const { return server_.serverPort(); }
    void sendNow() { send(last_, 0); }

    int connections = 0;

private:
    void send(QPointer<QTcpSocket> client, qsizetype piece)
    {
        if (!client)
            return;
        if (piece == pieces_.size()) {
            if (closeAfter_)
                client->disconnectFromHost();
            return;
        }
        client->write(pieces_[piece]);
        client->flush();
        QTimer::singleShot(100ms, this, [this, client, piece] { send(client, piece + 1); });
    }

    QTcpServer server_;
    QList<QByteArray> pieces_;
    bool closeAfter_;
    bool hold_;
    QPointer<QTcpSocket> last_;
};

// A port on 127.0.0.1 that nothing listens on (for the moment).
quint16 ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QDateTime Wall(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
}

} // namespace

class InternetTimeSyncTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(settings.open(run.runDirectory())); }

    // The system tab with the server box pointed at the test's server.
    SystemTab& Open(quint16 port)
    {
        services.daytime.port = port;
        tab = std::make_unique<SystemTab>(settings, run.runDirectory(), services);
        tab->loadSettings();
        tab->cameToFront();
        tab->show();
        QLineEdit* server = Find<QComboBox>("组合框2").lineEdit();
        server->clear();
        QTest::keyClicks(server, QStringLiteral("127.0.0.1"));
        return *tab;
    }

    template <typename Control>
    Control& Find(const char* name) const
    {
        return *tab->findChild<Control*>(QString::fromUtf8(name));
    }
    QString Text(const char* label) const { return Find<QLabel>(label).text(); }
    void ClickUpdate() const { QTest::mouseClick(&Find<QPushButton>("按钮6"), Qt::LeftButton); }
    void StoreLocalZone(const QString& zone) const
    {
        WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, GmtIni::kLocalZone, zone);
    }
    // The attempt's end, whichever way it went.
    void WaitForResult() const
    {
        ASSERT_EVENTUALLY(
            !tab->timeSync().busy() && Text("透明标签12") != QStringLiteral("没有同步"), 20000);
    }

    TempRunDirectory run;
    SettingsModel settings;
    FakeSettingsServices fakeServices;
    FakeServices& fakes = fakeServices.common;
    std::shared_ptr<RecordingClockSetter>& clock = fakeServices.computerClock;
    SettingsServices& services = fakeServices.services;
    std::unique_ptr<SystemTab> tab;
};

TEST_F(InternetTimeSyncTest, TheClockIsSetOnceToTheReceivedUtcMovedByTheLocalZone)
{
    struct Case {
        const char* why;
        std::optional<QString> zone;
        QList<QByteArray> pieces;
        QDateTime local;
    };
    const Case cases[] = {
        {"east of Greenwich", kBeijing, {kReply}, Wall(2009, 1, 10, 15, 41, 5)},
        {"daylight saving stored an hour on",
         ZoneHourShift(kBeijing, +1),
         {kReply},
         Wall(2009, 1, 10, 16, 41, 5)},
        {"three quarters past", ZoneList()[50], {kReply}, Wall(2009, 1, 10, 13, 26, 5)},
        {"half an hour behind", ZoneList()[19], {kReply}, Wall(2009, 1, 10, 4, 11, 5)},
        {"Greenwich", ZoneList()[26], {kReply}, Wall(2009, 1, 10, 7, 41, 5)},
        {"Casablanca", ZoneList()[27], {kReply}, Wall(2009, 1, 10, 7, 41, 5)},
        {"no zone stored", std::nullopt, {kReply}, Wall(2009, 1, 10, 7, 41, 5)},
        {"year 99 and the day after",
         kBeijing,
         {"\n51178 99-12-31 23:59:59 00 0 0 0.0 UTC(NIST) *\n"},
         Wall(2100, 1, 1, 7, 59, 59)},
        {"in two pieces",
         kBeijing,
         {kReply.left(14), kReply.mid(14)},
         Wall(2009, 1, 10, 15, 41, 5)},
        {"a byte at a time to the time",
         kBeijing,
         {"\n", "54841 ", "09-01-10 07:41", ":05", " UTC(NIST) *\n"},
         Wall(2009, 1, 10, 15, 41, 5)},
    };
    for (const Case& c : cases) {
        QFile::remove(run.file(GmtIni::kFile));
        if (c.zone)
            StoreLocalZone(*c.zone);
        clock->settings.clear();
        DaytimeServer server(c.pieces);
        Open(server.port());

        ClickUpdate();
        WaitForResult();
        EXPECT_EQ(Text("透明标签12"), QStringLiteral("同步成功！")) << c.why;
        ASSERT_EQ(clock->settings.size(), 1) << c.why;
        EXPECT_EQ(clock->settings[0].date(), c.local.date()) << c.why;
        EXPECT_EQ(clock->settings[0].time(), c.local.time()) << c.why;
        EXPECT_EQ(Text("透明标签10"), QStringLiteral("Windows 同步 127.0.0.1  连接成功！"));
        EXPECT_EQ(Text("透明标签11"), QStringLiteral("同步后的系统时间:"));
        EXPECT_EQ(fakes.messages.shown.last().first,
                  QStringLiteral("同步前请确认你选择的时区是否与计算机设置的时区相同？"));
        EXPECT_EQ(fakes.messages.shown.last().second, MessageBoxKind::YesNoQuestion);
    }
}

TEST_F(InternetTimeSyncTest, AReplyOfAnyOtherShapeFailsAndLeavesTheClockAlone)
{
    struct Case {
        const char* why;
        QList<QByteArray> pieces;
        bool closeAfter;
    };
    const Case cases[] = {
        {"no leading line feed", {kReply.mid(1)}, true},
        {"RFC 867's free layout", {"21 DEC 2026 15:53:17 UTC\r\n"}, true},
        {"binary", {QByteArray("\n54841 09-01-10 07:41:05 \x01\x02\xff\n")}, true},
        {"short, then closed", {"\n54841 09-01"}, true},
        {"nothing, then closed", {}, true},
        {"long without a line feed, held open", {QByteArray(300, '7')}, false},
        {"a line feed only after many bytes", {"\n" + QByteArray(400, '7') + "\n"}, true},
    };
    StoreLocalZone(kBeijing);
    for (const Case& c : cases) {
        DaytimeServer server(c.pieces, c.closeAfter);
        Open(server.port());

        ClickUpdate();
        WaitForResult();
        EXPECT_EQ(Text("透明标签12"), kSyncFailed) << c.why;
        EXPECT_TRUE(clock->settings.isEmpty()) << c.why;
        EXPECT_EQ(Text("透明标签11"), QStringLiteral("系统时间：")) << c.why;
    }
}

TEST_F(InternetTimeSyncTest, ARefusedSettingIsAFailure)
{
    StoreLocalZone(kBeijing);
    clock->answer = false;
    DaytimeServer server({kReply});
    Open(server.port());

    ClickUpdate();
    WaitForResult();
    EXPECT_EQ(Text("透明标签12"), kSyncFailed);
    EXPECT_EQ(clock->settings.size(), 1);
    EXPECT_EQ(Text("透明标签11"), QStringLiteral("系统时间："));
}

TEST_F(InternetTimeSyncTest, NoToTheQuestionChangesNothing)
{
    fakes.messages.answer = false;
    DaytimeServer server({kReply});
    Open(server.port());

    ClickUpdate();
    QTest::qWait(300); // long enough for a connection that should not come
    EXPECT_EQ(fakes.messages.shown.size(), 1);
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(Text("透明标签10"), QString());
    EXPECT_EQ(Text("透明标签12"), QStringLiteral("没有同步"));
    EXPECT_TRUE(clock->settings.isEmpty());
}

TEST_F(InternetTimeSyncTest, ARefusedConnectionFailsAndTheNextAttemptStartsAfresh)
{
    Open(ClosedPort());
    ClickUpdate();
    WaitForResult();
    EXPECT_EQ(Text("透明标签10"), QStringLiteral("Windows 同步 127.0.0.1  时连接出错！"));
    EXPECT_EQ(Text("透明标签12"), kSyncFailed);
    EXPECT_TRUE(clock->settings.isEmpty());

    DaytimeServer server({kReply});
    services.daytime.port = server.port();
    ClickUpdate();
    ASSERT_EVENTUALLY_EQ(Text("透明标签12"), QStringLiteral("同步成功！"), 20000);
    EXPECT_EQ(clock->settings.size(), 1);
}

TEST_F(InternetTimeSyncTest, ASilentServerTimesOutWhileTheWindowGoesOn)
{
    services.daytime.replyTimeout = 300ms;
    DaytimeServer server({}, false, true);
    Open(server.port());

    ClickUpdate();
    // The click has returned before any answer: the connection runs on events.
    EXPECT_EQ(Text("透明标签10"), QStringLiteral("请等待，Windows 正在同步 127.0.0.1"));
    EXPECT_TRUE(tab->timeSync().busy());
    ASSERT_EVENTUALLY_EQ(Text("透明标签10"), QStringLiteral("Windows 同步 127.0.0.1  连接成功！"),
                         20000);
    WaitForResult();
    EXPECT_EQ(Text("透明标签12"), kSyncFailed);
    EXPECT_TRUE(clock->settings.isEmpty());
}

TEST_F(InternetTimeSyncTest, UpdateDuringAnAttemptStartsNoSecondOne)
{
    StoreLocalZone(kBeijing);
    DaytimeServer server({kReply}, true, true);
    clock->holdAnswers = true;
    Open(server.port());

    ClickUpdate();
    ASSERT_EVENTUALLY(server.connections == 1, 20000);
    ClickUpdate();
    server.sendNow();
    ASSERT_EVENTUALLY(clock->settings.size() == 1, 20000);
    // While the clock is being set (the system may be asking for a password).
    ClickUpdate();
    QTest::qWait(200);
    EXPECT_EQ(fakes.messages.shown.size(), 1);
    EXPECT_EQ(server.connections, 1);
    EXPECT_EQ(clock->settings.size(), 1);

    clock->answerNow();
    EXPECT_EQ(Text("透明标签12"), QStringLiteral("同步成功！"));
    EXPECT_FALSE(tab->timeSync().busy());
}

#ifdef Q_OS_LINUX
// A listening socket whose queue of one is taken: the system drops further connection
// requests, so a connect to it neither succeeds nor is refused.
class FullListener {
public:
    FullListener()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0
            || listen(fd_, 0) != 0
            || getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        for (QTcpSocket& filler : fillers_)
            filler.connectToHost(QHostAddress::LocalHost, port_);
    }
    ~FullListener()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
    QTcpSocket fillers_[3];
};

TEST_F(InternetTimeSyncTest, AConnectionThatIsNeverAnsweredTimesOut)
{
    services.daytime.connectTimeout = 500ms;
    FullListener listener;
    ASSERT_NE(listener.port(), 0);
    QTest::qWait(200); // the fillers take the queue
    Open(listener.port());

    ClickUpdate();
    EXPECT_EQ(Text("透明标签10"), QStringLiteral("请等待，Windows 正在同步 127.0.0.1"));
    WaitForResult();
    EXPECT_EQ(Text("透明标签10"), QStringLiteral("Windows 同步 127.0.0.1  时连接出错！"));
    EXPECT_EQ(Text("透明标签12"), kSyncFailed);
    EXPECT_TRUE(clock->settings.isEmpty());
}
#endif

// Debian's own Daytime service, xinetd's internal one, run by this test on a free port:
// it answers in RFC 867's free layout ("31 DEC 2026 01:31:38 UTC"), which is refused.
TEST_F(InternetTimeSyncTest, TheFreeLayoutOfXinetdsDaytimeServiceIsRefused)
{
    // A system daemon, so outside a normal user's PATH.
    QString xinetd = QStandardPaths::findExecutable(QStringLiteral("xinetd"));
    if (xinetd.isEmpty())
        xinetd = QStandardPaths::findExecutable(
            QStringLiteral("xinetd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (xinetd.isEmpty())
        GTEST_SKIP() << "xinetd is not installed";
    QTemporaryDir folder;
    const quint16 port = ClosedPort();
    QFile config(folder.filePath(QStringLiteral("xinetd.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("defaults\n{\n}\n"
                                "service daytime\n{\n"
                                "    type = INTERNAL UNLISTED\n"
                                "    id = daytime-stream\n"
                                "    socket_type = stream\n"
                                "    protocol = tcp\n"
                                "    port = %1\n"
                                "    bind = 127.0.0.1\n"
                                "    wait = no\n}\n")
                     .arg(port)
                     .toUtf8());
    config.close();
    const QString log = folder.filePath(QStringLiteral("xinetd.log"));
    QProcess daemon;
    daemon.start(xinetd,
                 {QStringLiteral("-dontfork"), QStringLiteral("-f"), config.fileName(),
                  QStringLiteral("-filelog"), log, QStringLiteral("-pidfile"),
                  folder.filePath(QStringLiteral("xinetd.pid"))});
    if (!daemon.waitForStarted(10000))
        GTEST_SKIP() << "xinetd does not start: " << daemon.errorString().toStdString();
    const auto serving = [&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly)
            && file.readAll().contains("Started working: 1 available service");
    };
    if (!QTest::qWaitFor([&] { return serving() || daemon.state() == QProcess::NotRunning; }, 10000)
        || !serving()) {
        daemon.kill();
        daemon.waitForFinished();
        GTEST_SKIP() << "xinetd serves nothing here";
    }
    StoreLocalZone(kBeijing);
    Open(port);

    ClickUpdate();
    WaitForResult();
    EXPECT_EQ(Text("透明标签10"), QStringLiteral("Windows 同步 127.0.0.1  连接成功！"));
    EXPECT_EQ(Text("透明标签12"), kSyncFailed);
    EXPECT_TRUE(clock->settings.isEmpty());
    // What it did send: the free layout, day, month's name, year, time and zone.
    EXPECT_TRUE(Find<QLineEdit>("编辑框6").text().endsWith(QStringLiteral(" UTC\r\n")))
        << Find<QLineEdit>("编辑框6").text().toStdString();
    daemon.terminate();
    ASSERT_TRUE(daemon.waitForFinished(10000));
}
