// The real programs on INI files, a skin and ringtones that are not what they should be:
// each carries on as it does with a missing key, picture or sound, says so where it
// says anything, never ends or hangs by it, and keeps every byte of a file it writes to.
#include "bad_ini_bytes.h"
#include "eventually.h"
#include "file_snapshot.h"
#include "gbk.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "installed_program.h"
#include "settings_record.h"
#include "sounds.h"
#include "temp_run_directory.h"
#include "watcher_process.h"
#include "x11_tools.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

using namespace SettingsField;

namespace {

const QString kNoZoneBox = QStringLiteral("message box: 你还没有进行时区选择");

const QString kGoodTavikText = QStringLiteral("[beiwanglu]\r\nxqmr=2\r\nbeizhu=北京的备忘\r\n");

// The lines without their breaks, so that a file written again with its lines kept, and
// more after them, starts with the bytes it had.
QByteArray WithoutLineBreaks(QByteArray bytes)
{
    bytes.replace('\r', QByteArray());
    bytes.replace('\n', QByteArray());
    return bytes;
}

struct BadIni {
    const char* name;
    QString file; // GmtIni::kFile or TavikIni::kFile
    std::function<QByteArray()> bytes;
    // GMT.ini only: the local zone cannot be read, so the strip says none was chosen.
    bool noZone = false;
    // Over the cap: refused by readers and writers, left as it is.
    bool refused = false;
};

const QList<BadIni>& BadInis()
{
    static const QList<BadIni> cases = {
        {"GMT.ini truncated", GmtIni::kFile, [] { return CutInACharacter(GoodGmtText()); }},
        {"GMT.ini random bytes", GmtIni::kFile, [] { return RandomBytes(4096); }, true},
        {"GMT.ini in UTF-8", GmtIni::kFile, [] { return GoodGmtText().toUtf8(); }},
        {"GMT.ini in UTF-16", GmtIni::kFile, [] { return Utf16(GoodGmtText()); }, true},
        {"GMT.ini without its section", GmtIni::kFile,
         [] { return ToGbk(GoodGmtText().section(u'\n', 1)); }, true},
        {"GMT.ini of 10 MB", GmtIni::kFile, [] { return TenMegabytes(GoodGmtText()); }, true, true},
        {"Tavik.ini truncated", TavikIni::kFile, [] { return CutInACharacter(kGoodTavikText); }},
        {"Tavik.ini random bytes", TavikIni::kFile, [] { return RandomBytes(4096); }},
        {"Tavik.ini in UTF-8", TavikIni::kFile, [] { return kGoodTavikText.toUtf8(); }},
        {"Tavik.ini in UTF-16", TavikIni::kFile, [] { return Utf16(kGoodTavikText); }},
        {"Tavik.ini without its section", TavikIni::kFile,
         [] { return ToGbk(QStringLiteral("xqmr=1\r\ndakai=假\r\n")); }},
        {"Tavik.ini of 10 MB", TavikIni::kFile, [] { return TenMegabytes(kGoodTavikText); }, false,
         true},
    };
    return cases;
}

// The clock with its digital clock and its memo watcher on, started on the bad file;
// the zones are good in GMT.ini unless that is the bad file.
void RunClockAndTavik(const BadIni& bad)
{
    TempRunDirectory run;
    ASSERT_TRUE(run.setClockOptions(true, true));
    WriteFileBytes(run.file(GmtIni::kFile), ToGbk(GoodGmtText()));
    const QString path = run.file(bad.file);
    const QByteArray original = bad.bytes();
    WriteFileBytes(path, original);
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));
    InstalledProgram tavikCopy(run, QStringLiteral("Tavik"));
    InstalledProgram clock(run, QStringLiteral("clock"));
    clock.captureLog();
    clock.process().setChildProcessModifier([] { std::signal(SIGTERM, SIG_DFL); });
    ASSERT_TRUE(clock.start());
    const qint64 pid = clock.process().processId();

    if (bad.noZone) {
        ASSERT_EVENTUALLY(clock.log().contains(kNoZoneBox), 15000) << clock.log().toStdString();
        const QString box = WaitForWindow(pid, QStringLiteral("clock"), 5000);
        ASSERT_FALSE(box.isEmpty());
        PressKeysIn(box, {QStringLiteral("Return")});
        EXPECT_FALSE(WaitForWindow(pid, QStringLiteral("Zorvane ")).isEmpty());
    } else {
        EXPECT_FALSE(WaitForWindow(pid, QStringLiteral("数字时钟")).isEmpty())
            << clock.log().toStdString();
    }
    qint64 tavik = 0;
    ASSERT_EVENTUALLY((tavik = WatcherPid(tavikCopy.path())) != 0, 10000);
    WatcherGuard tavikGuard(tavik);
    QTest::qWait(1000);
    ASSERT_EQ(clock.process().state(), QProcess::Running) << clock.log().toStdString();
    ASSERT_TRUE(IsProcessRunning(tavik));

    // Its exit command where the strip shows; a signal where the face does.
    if (bad.noZone)
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    else
        ChooseExitFromTheStripMenu();
    ExpectEndedNormally(clock, 15000);
    const QString log = clock.log();
    EXPECT_EQ(log.count(QStringLiteral("message box:")), bad.noZone ? 1 : 0) << log.toStdString();

    if (bad.refused) {
        EXPECT_EQ(FileBytes(path), original) << "the file over the cap was written";
        EXPECT_TRUE(log.contains(QStringLiteral("%1 is larger than").arg(path)))
            << log.toStdString();
    } else {
        EXPECT_TRUE(WithoutLineBreaks(FileBytes(path)).startsWith(WithoutLineBreaks(original)))
            << "the clock's write lost bytes of the file";
    }
    if (bad.file == GmtIni::kFile && !bad.refused) {
        EXPECT_EQ(ReadIni(path, GmtIni::kSection, GmtIni::kDigitalClockOff), QStringLiteral("真"));
    }

    // The watcher ends on the flag the exit command wrote; else on one written for it.
    const bool flagWritten = !bad.noZone && !(bad.refused && bad.file == TavikIni::kFile);
    if (!flagWritten) {
        QTest::qWait(1000);
        ASSERT_TRUE(IsProcessRunning(tavik)) << "the watcher ended without its flag";
        WriteFileBytes(run.file(TavikIni::kFile), "[beiwanglu]\r\ndakai=\xBC\xD9\r\n"); // 假
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !IsProcessRunning(tavik); }, 5000))
        << "the watcher did not end on its flag";
}

} // namespace

TEST(BadFileTest, ClockAndTavikCarryOnOverBrokenIniFilesAndKeepTheirBytes)
{
    for (const BadIni& bad : BadInis()) {
        SCOPED_TRACE(bad.name);
        RunClockAndTavik(bad);
    }
}

// The settings program reads the local zone from GMT.ini as its system tab comes to the
// front: over each broken GMT.ini that tab shows, and the window closed without 确定 leaves
// the file as it was.
TEST(BadFileTest, ZuruzoOpensOverABrokenGmtIniAndLeavesItsBytes)
{
    for (const BadIni& bad : BadInis()) {
        if (bad.file != GmtIni::kFile)
            continue;
        SCOPED_TRACE(bad.name);
        TempRunDirectory run;
        const QString path = run.file(bad.file);
        const QByteArray original = bad.bytes();
        WriteFileBytes(path, original);
        InstalledProgram settings(run, QStringLiteral("zuruzo"));
        settings.captureLog();
        ASSERT_TRUE(settings.start());
        const QString window
            = WaitForWindow(settings.process().processId(), QStringLiteral("设置"));
        ASSERT_FALSE(window.isEmpty()) << settings.log().toStdString();
        // The fourth tab, the system tab.
        const QString nextTab = QStringLiteral("ctrl+Tab");
        PressKeysIn(window, {nextTab, nextTab, nextTab});
        QTest::qWait(1300); // a tick of its system time, and more
        ASSERT_EQ(settings.process().state(), QProcess::Running) << settings.log().toStdString();

        ASSERT_TRUE(AskWindowToClose(window));
        ExpectEndedNormally(settings, 5000);
        EXPECT_EQ(FileBytes(path), original);
        if (bad.refused) {
            EXPECT_TRUE(settings.log().contains(QStringLiteral("%1 is larger than").arg(path)))
                << settings.log().toStdString();
        }
    }
}

TEST(BadFileTest, ClockShowsItsFaceWithoutASkinThatIsNoPictureAndSaysSoOnce)
{
    TempRunDirectory run;
    ASSERT_TRUE(run.setClockOptions(false, false));
    RecordFile record;
    ASSERT_TRUE(run.openSettings(record));
    const QByteArray notAPicture = "\x89PNG\r\n\x1a\n" + RandomBytes(3000);
    ASSERT_TRUE(record.WriteField(kSkin.name, notAPicture));
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));
    InstalledProgram clock(run, QStringLiteral("clock"));
    clock.captureLog();
    clock.process().setChildProcessModifier([] { std::signal(SIGTERM, SIG_DFL); });
    ASSERT_TRUE(clock.start());

    EXPECT_FALSE(WaitForWindow(clock.process().processId(), QStringLiteral("Zorvane ")).isEmpty());
    QTest::qWait(2200); // two ticks, each comparing the stored skin with the face's
    ASSERT_EQ(clock.process().state(), QProcess::Running);
    EXPECT_EQ(clock.log().count(QStringLiteral("is no picture")), 1) << clock.log().toStdString();

    ::kill(static_cast<pid_t>(clock.process().processId()), SIGTERM);
    ExpectEndedNormally(clock, 15000);
    EXPECT_EQ(record.ReadBytes(kSkin.name), notAPicture);
}

// A ringtone that is no file here is not played, fetched or asked about: the ringer says
// why in its window and waits for the user.
TEST(BadFileTest, SondrelPlaysNoRingtoneThatIsMissingOrOnTheNetworkAndWaits)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const struct {
        QString ringtone;
        QString said;
    } cases[] = {
        {QStringLiteral("/music/没有这首.wav"), QStringLiteral("无法播放: 找不到文件")},
        {QStringLiteral("http://127.0.0.1:%1/x.wav").arg(server.serverPort()),
         QStringLiteral("无法播放: 只能播放本机上的文件")},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.ringtone.toStdString());
        TempRunDirectory run;
        {
            RecordFile record;
            ASSERT_TRUE(run.openSettings(record));
            ASSERT_TRUE(record.WriteField(kRingtonePath.name, bad.ringtone));
        }
        InstalledProgram ringer(run, QStringLiteral("Sondrel"));
        ringer.captureLog();
        ASSERT_TRUE(ringer.start());
        ASSERT_EVENTUALLY(ringer.log().contains(bad.said), 10000) << ringer.log().toStdString();
        const QString window
            = WaitForWindow(ringer.process().processId(), QStringLiteral("Sondrel"));
        ASSERT_FALSE(window.isEmpty());
        EXPECT_FALSE(server.waitForNewConnection(1500)) << "the ringer went to the network";
        ASSERT_EQ(ringer.process().state(), QProcess::Running) << "it did not wait for the user";
        EXPECT_FALSE(ringer.log().contains(QStringLiteral("message box:")));

        PressKeysIn(window, {QStringLiteral("Escape")});
        ExpectEndedNormally(ringer, 5000);
    }
}

// The lunar calendar reads no file but its music, played as it opens: without it, or with
// noise in its place, the calendar opens all the same, silent, and Esc ends it.
TEST(BadFileTest, LunarCalendarOpensWithoutItsMusicOrOverNoiseAndEndsOnEsc)
{
    const QString music = QString::fromUtf16(kLunarCalendarMusicFile);
    const struct {
        const char* name;
        std::function<void(const TempRunDirectory&)> apply;
    } cases[] = {
        {"missing", [](const TempRunDirectory&) {}},
        {"random bytes",
         [&](const TempRunDirectory& run) {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(run.file(music)).path()));
             WriteFileBytes(run.file(music), RandomBytes(64 * 1024));
         }},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        TempRunDirectory run;
        InstalledProgram calendar(run, QStringLiteral("农历"));
        bad.apply(run);
        const FileSnapshot before = SnapshotFiles(run.runDirectory().path());
        calendar.captureLog();
        ASSERT_TRUE(calendar.start());
        const QString window
            = WaitForWindow(calendar.process().processId(), QStringLiteral("农历   （版本：1.0）"));
        ASSERT_FALSE(window.isEmpty()) << calendar.log().toStdString();
        QTest::qWait(1000); // the music's start, and its failure, come after the window
        ASSERT_EQ(calendar.process().state(), QProcess::Running) << calendar.log().toStdString();

        PressKeysIn(window, {QStringLiteral("Escape")});
        ExpectEndedNormally(calendar, 5000);
        EXPECT_EQ(ChangedFiles(before, SnapshotFiles(run.runDirectory().path())), QStringList());
    }
}
