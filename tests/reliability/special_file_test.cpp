// A FIFO, a character device or a folder where a file of the run directory, or a file that
// a stored path names, should be: each program that opens it starts (or runs on) within two
// seconds, says in its log what stands there, writes no file but those it always writes,
// and ends on SIGTERM. An ordinary open of a FIFO that has no writer waits for good.
#include "eventually.h"
#include "file_snapshot.h"
#include "ini_keys.h"
#include "ini_settings.h"
#include "installed_program.h"
#include "memo_record.h"
#include "record_file.h"
#include "settings_record.h"
#include "sounds.h"
#include "special_files.h"
#include "store_passwords.h"
#include "temp_run_directory.h"
#include "x11_tools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kStartMs = 2000;

// A program over one of the files it opens.
struct Opener {
    const char* name;
    QString program;
    QString file; // relative to the run directory
    // Made before the special file goes in: the options or the stored path the run needs.
    std::function<void(const TempRunDirectory&)> prepare; // may be empty
    // What makes the program open the file when its start does not; returns false when
    // that could not be done.
    std::function<bool(InstalledProgram&)> open; // may be empty
    bool showsWindow = true; // its window, or a box, comes at its start
    // The files it writes in any run of its own (the clock's closing steps); a special
    // file among them must still be left as it is.
    QStringList writes;
};

void ClockOptions(const TempRunDirectory& run, bool digitalClock)
{
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));
    ASSERT_TRUE(run.setClockOptions(digitalClock, false));
}

void TavikToRun(const TempRunDirectory& run)
{
    TavikIniSettings ini(run.runDirectory());
    ASSERT_TRUE(ini.setRunFlag(true));
}

const QString kRingtone = QStringLiteral("music/铃声.wav");

void RingtoneStored(const TempRunDirectory& run)
{
    RecordFile record;
    ASSERT_TRUE(run.openSettings(record));
    ASSERT_TRUE(record.WriteField(SettingsField::kRingtonePath.name, run.file(kRingtone)));
}

// The settings program reads GMT.ini as its fourth tab, the system tab, comes to the front.
bool ShowSystemTab(InstalledProgram& settings)
{
    const QString window
        = WaitForWindow(settings.process().processId(), QStringLiteral("设置"), kStartMs);
    if (window.isEmpty())
        return false;
    const QString nextTab = QStringLiteral("ctrl+Tab");
    PressKeysIn(window, {nextTab, nextTab, nextTab});
    return true;
}

const QString kPasswords = QStringLiteral("Data/passwords.ini");
const QString kSettingsStore = QStringLiteral("Data/nlsj.edb");
const QString kMemoStore = QStringLiteral("Data/bwjl.edb");

std::vector<Opener> Openers()
{
    const QString clock = QStringLiteral("clock");
    const QString tavik = QStringLiteral("Tavik");
    const QString zuruzo = QStringLiteral("zuruzo");
    const QString sondrel = QStringLiteral("Sondrel");
    const QStringList clockWrites = {GmtIni::kFile, TavikIni::kFile, kSettingsStore};
    const auto clockWithStrip = [](const TempRunDirectory& run) { ClockOptions(run, true); };
    const auto clockAlone = [](const TempRunDirectory& run) { ClockOptions(run, false); };
    const std::function<void(const TempRunDirectory&)> nothing;
    const std::function<bool(InstalledProgram&)> itsStart; // the start opens the file
    return {
        {"clock, its strip reading GMT.ini", clock, GmtIni::kFile, clockWithStrip, itsStart, true,
         clockWrites},
        {"clock reading Tavik.ini", clock, TavikIni::kFile, clockAlone, itsStart, true,
         clockWrites},
        {"clock reading passwords.ini", clock, kPasswords, clockAlone, itsStart, true, clockWrites},
        {"clock opening its settings", clock, kSettingsStore, clockAlone, itsStart, true,
         clockWrites},
        {"Tavik reading its run flag", tavik, TavikIni::kFile, nothing, itsStart, false, {}},
        {"Tavik reading passwords.ini", tavik, kPasswords, TavikToRun, itsStart, true, {}},
        {"Tavik opening the memos", tavik, kMemoStore, TavikToRun, itsStart, true, {}},
        {"zuruzo's system tab reading GMT.ini",
         zuruzo,
         GmtIni::kFile,
         nothing,
         ShowSystemTab,
         true,
         {}},
        {"zuruzo reading passwords.ini", zuruzo, kPasswords, nothing, itsStart, true, {}},
        {"zuruzo opening its settings", zuruzo, kSettingsStore, nothing, itsStart, true, {}},
        {"zuruzo opening the memos", zuruzo, kMemoStore, nothing, itsStart, true, {}},
        {"Sondrel reading passwords.ini", sondrel, kPasswords, nothing, itsStart, true, {}},
        {"Sondrel opening its settings", sondrel, kSettingsStore, nothing, itsStart, true, {}},
        {"Sondrel playing its ringtone", sondrel, kRingtone, RingtoneStored, itsStart, true, {}},
        {"农历 playing its music",
         QStringLiteral("农历"),
         QString::fromUtf16(kLunarCalendarMusicFile),
         nothing,
         itsStart,
         true,
         {}},
    };
}

// SQLite's journal files beside a store, which a program ended by a signal leaves behind.
bool IsJournal(const QString& file)
{
    return file.endsWith(QLatin1String("-wal")) || file.endsWith(QLatin1String("-shm"));
}

// One program started over one special file.
class SpecialRun {
public:
    SpecialRun(const Opener& opener, const SpecialFileKind& kind)
        : opener_(opener)
        , kind_(kind)
        , program_(run_, opener.program)
    {
        if (opener.prepare)
            opener.prepare(run_);
        EXPECT_TRUE(PutSpecialFile(path(), kind.kind)) << path().toStdString();
        before_ = SnapshotFiles(run_.runDirectory().path());
        program_.captureLog();
        program_.process().setChildProcessModifier([] {
            std::signal(SIGTERM, SIG_DFL);
            std::signal(SIGINT, SIG_DFL);
        });
        sinceStart_.start();
        EXPECT_TRUE(program_.start());
    }

    QString path() const { return run_.file(opener_.file); }
    InstalledProgram& program() { return program_; }
    qint64 pid() { return program_.process().processId(); }
    QString trace() const
    {
        return QStringLiteral("%1 over %2")
            .arg(QString::fromUtf8(opener_.name), QString::fromUtf8(kind_.name));
    }
    std::string log() const { return program_.log().toStdString(); }

    // Looked at while the runs start side by side: the time its first window took.
    bool lookForWindow()
    {
        if (windowMs_ < 0 && HasVisibleWindow(pid()))
            windowMs_ = sinceStart_.elapsed();
        return windowMs_ >= 0 || !opener_.showsWindow;
    }
    qint64 windowMs() const { return windowMs_; }

    bool saidWhatStandsThere() const
    {
        return program_.log().contains(
            QStringLiteral("%1 is not opened: %2").arg(path(), QString::fromUtf8(kind_.logged)));
    }

    void open()
    {
        if (opener_.open) {
            EXPECT_TRUE(opener_.open(program_)) << log();
        }
    }

    // Ends it by SIGTERM; then the run directory holds what it held, apart from the files
    // the program always writes, and the special file is still there as it was made.
    void endAndCompare()
    {
        ASSERT_EQ(program_.process().state(), QProcess::Running) << log();
        ASSERT_EQ(::kill(static_cast<pid_t>(pid()), SIGTERM), 0);
        ASSERT_TRUE(program_.process().waitForFinished(5000)) << "SIGTERM did not end it\n"
                                                              << log();
        // These leave by their closing steps; Sondrel and 农历 end by the signal itself.
        const QStringList endNormally
            = {QStringLiteral("clock"), QStringLiteral("Tavik"), QStringLiteral("zuruzo")};
        if (endNormally.contains(opener_.program)) {
            EXPECT_EQ(program_.process().exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program_.process().exitCode(), 0) << log();
        }
        QStringList changed = ChangedFiles(before_, SnapshotFiles(run_.runDirectory().path()));
        changed.removeIf([&](const QString& file) {
            return IsJournal(file) || (opener_.writes.contains(file) && file != opener_.file);
        });
        EXPECT_EQ(changed, QStringList()) << log();
        const QFileInfo special(path());
        EXPECT_TRUE(special.exists() && (special.isSymLink() || !special.isFile()))
            << "the special file was replaced";
    }

private:
    const Opener& opener_;
    const SpecialFileKind& kind_;
    TempRunDirectory run_;
    InstalledProgram program_;
    FileSnapshot before_;
    QElapsedTimer sinceStart_;
    qint64 windowMs_ = -1;
};

// Runs the program over each kind of special file: side by side where nothing depends on
// which window has the focus, else one after another. The slowest first window it saw.
qint64 RunOverEachKind(const Opener& opener, bool sideBySide)
{
    qint64 slowestWindowMs = 0;
    const QList<SpecialFileKind>& kinds = SpecialFileKinds();
    for (qsizetype first = 0; first < kinds.size(); first += sideBySide ? kinds.size() : 1) {
        std::vector<std::unique_ptr<SpecialRun>> runs;
        for (qsizetype k = first; k < (sideBySide ? kinds.size() : first + 1); ++k)
            runs.push_back(std::make_unique<SpecialRun>(opener, kinds[k]));

        // Each run's time is its own; the bound is checked for each below.
        [[maybe_unused]] const bool allShown = QTest::qWaitFor(
            [&] {
                return std::all_of(runs.begin(), runs.end(),
                                   [](const auto& run) { return run->lookForWindow(); });
            },
            kStartMs);
        for (const auto& run : runs) {
            SCOPED_TRACE(run->trace().toStdString());
            if (opener.showsWindow) {
                EXPECT_GE(run->windowMs(), 0) << "no window within two seconds\n" << run->log();
                slowestWindowMs = std::max(slowestWindowMs, run->windowMs());
            }
            run->open();
        }
        for (const auto& run : runs) {
            SCOPED_TRACE(run->trace().toStdString());
            EXPECT_TRUE(QTest::qWaitFor([&] { return run->saidWhatStandsThere(); }, kStartMs))
                << "the log does not say what stands there\n"
                << run->log();
        }
        for (const auto& run : runs) {
            SCOPED_TRACE(run->trace().toStdString());
            run->endAndCompare();
        }
    }
    return slowestWindowMs;
}

// The clock's "帮助[&P]" from the menu of its face: a right click on the face, then the
// command's access key. Keys go to the window with the focus, so one clock at a time.
bool ChooseHelp(InstalledProgram& clock)
{
    const QString face
        = WaitForWindow(clock.process().processId(), QStringLiteral("Zorvane "), kStartMs);
    if (face.isEmpty())
        return false;
    const QRect place = WindowGeometry(face);
    ClickAt(place.center().x(), place.center().y(), 3);
    QTest::qWait(700);
    PressKeys({QStringLiteral("p")});
    return true;
}

} // namespace

TEST(SpecialFileTest, EachProgramStartsOverAFifoADeviceOrAFolderSaysWhatItIsAndEndsOnSigterm)
{
    qint64 slowestWindowMs = 0;
    for (const Opener& opener : Openers())
        slowestWindowMs = std::max(slowestWindowMs, RunOverEachKind(opener, true));
    std::printf("slowest first window over a special file: %lld ms\n",
                static_cast<long long>(slowestWindowMs));
}

// The help file is opened by the desktop's program for it, which would hang on a FIFO or
// read a device without end: it is not given one.
TEST(SpecialFileTest, TheClocksHelpCommandHandsNoSpecialFileToTheDesktop)
{
    const Opener help{"clock's help command",
                      QStringLiteral("clock"),
                      QStringLiteral("使用说明.html"),
                      [](const TempRunDirectory& run) { ClockOptions(run, false); },
                      ChooseHelp,
                      true,
                      {GmtIni::kFile, TavikIni::kFile, kSettingsStore}};
    RunOverEachKind(help, false);
}

// Tavik.ini swapped for a special file while Tavik runs: Tavik runs on, and ends on the
// flag of the normal file put back in its place.
TEST(SpecialFileTest, TavikRunsOnOverASwappedRunFlagFileAndEndsOnTheOnePutBack)
{
    for (const SpecialFileKind& kind : SpecialFileKinds()) {
        SCOPED_TRACE(kind.name);
        TempRunDirectory run;
        TavikIniSettings ini(run.runDirectory());
        ASSERT_TRUE(ini.setRunFlag(true));
        InstalledProgram watcher(run, QStringLiteral("Tavik"));
        watcher.captureLog();
        ASSERT_TRUE(watcher.start());
        QTest::qWait(700); // a scan of its own, and its look at the flag

        const QString path = run.file(TavikIni::kFile);
        ASSERT_TRUE(PutSpecialFile(path, kind.kind));
        ASSERT_EVENTUALLY(
            watcher.log().contains(
                QStringLiteral("%1 is not opened: %2").arg(path, QString::fromUtf8(kind.logged))),
            kStartMs)
            << watcher.log().toStdString();
        ASSERT_EQ(watcher.process().state(), QProcess::Running) << watcher.log().toStdString();

        ASSERT_TRUE(RemoveSpecialFile(path));
        ASSERT_TRUE(ini.setRunFlag(false));
        ExpectEndedNormally(watcher, 3000);
    }
}
