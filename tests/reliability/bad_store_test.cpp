// The real programs on a record file that does not open, for each way it can fail: each
// says so once in a stop box naming the file and the cause, carries on as it does without
// the file, leaves when asked, and leaves every file of its run directory as it was.
#include "eventually.h"
#include "file_snapshot.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "ini_settings.h"
#include "installed_program.h"
#include "memo_record.h"
#include "read_only_folder.h"
#include "settings_record.h"
#include "sqlite_database.h"
#include "store_passwords.h"
#include "temp_run_directory.h"
#include "x11_tools.h"

#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <memory>

namespace {

// One store of a run directory, with the key of its password in Data/passwords.ini.
struct Store {
    QString path;
    QString passwordKey;
};

struct Damage {
    const char* name;
    void (*apply)(const TempRunDirectory& run, const Store& store);
    // What the box says of the cause.
    const char* cause;
    // Every store of the directory fails by it, not only the one damaged.
    bool failsEveryStore = false;
    // The store's folder is made read-only for the program's run.
    bool readOnlyFolder = false;
};

const char kDamaged[] = "文件已损坏，或不是本程序的记录文件。";
const char kNoPassword[] = "Data/passwords.ini 中没有它的密码设置。";

const Damage kDamages[] = {
    {"missing", [](const TempRunDirectory&, const Store& store) { QFile::remove(store.path); },
     "文件不存在。"},
    {"random bytes",
     [](const TempRunDirectory&, const Store& store) {
         WriteFileBytes(store.path, RandomBytes(8192));
     },
     kDamaged},
    // SQLite's header stands, every page after it is noise.
    {"damaged pages",
     [](const TempRunDirectory&, const Store& store) {
         const QByteArray bytes = FileBytes(store.path);
         WriteFileBytes(store.path, bytes.left(100) + RandomBytes(bytes.size() - 100));
     },
     kDamaged},
    {"truncated",
     [](const TempRunDirectory&, const Store& store) {
         ASSERT_TRUE(QFile::resize(store.path, QFileInfo(store.path).size() / 2));
     },
     kDamaged},
    {"zero length",
     [](const TempRunDirectory&, const Store& store) { ASSERT_TRUE(QFile::resize(store.path, 0)); },
     kDamaged},
    // A sound SQLite file, but another program's.
    {"foreign tables",
     [](const TempRunDirectory&, const Store& store) {
         QFile::remove(store.path);
         SqliteDatabase other;
         ASSERT_TRUE(other.open(store.path, true));
         ASSERT_TRUE(other.execute("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);"
                                   "INSERT INTO notes(body) VALUES('北京')"));
     },
     kDamaged},
    {"no passwords file",
     [](const TempRunDirectory& run, const Store&) {
         QFile::remove(StorePasswordsPath(run.runDirectory()));
     },
     kNoPassword, true},
    {"no password setting",
     [](const TempRunDirectory& run, const Store& store) {
         // The file as it is, less the line of this store.
         const QString path = StorePasswordsPath(run.runDirectory());
         QByteArray kept;
         for (const QByteArray& line : FileBytes(path).split('\n'))
             if (!line.startsWith(store.passwordKey.toLatin1() + '=') && !line.isEmpty())
                 kept += line + '\n';
         WriteFileBytes(path, kept);
     },
     kNoPassword},
    {"wrong password",
     [](const TempRunDirectory& run, const Store& store) {
         ASSERT_TRUE(WriteIni(StorePasswordsPath(run.runDirectory()), QStringLiteral("passwords"),
                              store.passwordKey, QStringLiteral("qwerty")));
     },
     "密码不对（见 Data/passwords.ini）。"},
    // The store as it is, in a folder where its journal cannot keep its files.
    {"read-only folder", [](const TempRunDirectory&, const Store&) {},
     "没有写入这个文件或它所在文件夹的权限。", true, true},
};

// A damage applied to a run directory for as long as the object lives: a folder made
// read-only is writable again before the run directory is removed.
class AppliedDamage {
public:
    AppliedDamage(const Damage& damage, const TempRunDirectory& run, const Store& store)
    {
        damage.apply(run, store);
        if (damage.readOnlyFolder)
            readOnly_ = std::make_unique<ReadOnlyFolder>(QFileInfo(store.path).path());
    }

    // False where this process cannot make it so (see ReadOnlyFolder), which it says.
    bool took() const
    {
        const bool took = !readOnly_ || readOnly_->holds();
        if (!took)
            std::cout << "[  SKIPPED ] the folder could not be made read-only here\n";
        return took;
    }

private:
    std::unique_ptr<ReadOnlyFolder> readOnly_;
};

// The box of a failed open, said in the log and shown as a window of the program (which,
// without a title of its own, bears the program's name). Its window id.
QString WaitForTheBox(InstalledProgram& program, const QString& store, const char* cause,
                      const QString& programName)
{
    const QString said = QStringLiteral("message box: 无法打开记录文件 %1：%2")
                             .arg(QDir::toNativeSeparators(store), QString::fromUtf8(cause));
    if (!QTest::qWaitFor([&] { return program.log().contains(said); }, 15000)) {
        ADD_FAILURE() << "no box saying " << said.toStdString() << "\n"
                      << program.log().toStdString();
        return {};
    }
    const QString box = WaitForWindow(program.process().processId(), programName, 5000);
    EXPECT_FALSE(box.isEmpty()) << "the box was said but not shown\n"
                                << program.log().toStdString();
    return box;
}

// Return on the box's OK until it has gone: a key that comes before the box has taken
// the focus is lost.
void CloseTheBox(const QString& box)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (WindowGeometry(box).isEmpty())
            return;
        PressKeysIn(box, {QStringLiteral("Return")});
        QTest::qWait(300);
    }
    ADD_FAILURE() << "the box does not close";
}

// After the boxes were closed, a tick of the program's timer and more: no further box, no end.
void ExpectItRunsOnWithoutAnotherBox(InstalledProgram& program, int boxes = 1)
{
    QTest::qWait(1300);
    EXPECT_EQ(program.process().state(), QProcess::Running) << program.log().toStdString();
    EXPECT_EQ(program.log().count(QStringLiteral("message box:")), boxes)
        << program.log().toStdString();
}

// The program started on the damaged store, the box it showed closed: the files as they
// were at the start, and the box, empty when it did not show (a failure said already).
// Nothing is started where the damage did not take.
class DamagedStart {
public:
    DamagedStart(const TempRunDirectory& run, InstalledProgram& program, const QString& programName,
                 const Damage& damage, const Store& store)
        : damage_(damage, run, store)
        , took_(damage_.took())
    {
        if (!took_)
            return;
        before_ = SnapshotFiles(run.runDirectory().path());
        program.captureLog();
        EXPECT_TRUE(program.start());
        box_ = WaitForTheBox(program, store.path, damage.cause, programName);
        if (!box_.isEmpty())
            CloseTheBox(box_);
    }

    bool took() const { return took_; }
    const QString& box() const { return box_; }
    const FileSnapshot& before() const { return before_; }

private:
    AppliedDamage damage_;
    bool took_;
    FileSnapshot before_;
    QString box_;
};

void RunClock(const Damage& damage)
{
    TempRunDirectory run;
    ASSERT_TRUE(InstalledProgram::CopyShippedFile(run, QStringLiteral("time.ico")));
    InstalledProgram clock(run, QStringLiteral("clock"));
    clock.process().setChildProcessModifier([] { std::signal(SIGTERM, SIG_DFL); });
    const DamagedStart start(
        run, clock, QStringLiteral("clock"), damage,
        {SettingsDatabasePath(run.runDirectory()), QStringLiteral("settings")});
    if (!start.took())
        return;
    ASSERT_FALSE(start.box().isEmpty());
    // It runs on with its design values: the face shows.
    EXPECT_FALSE(WaitForWindow(clock.process().processId(), QStringLiteral("Zorvane ")).isEmpty());
    ExpectItRunsOnWithoutAnotherBox(clock);

    ::kill(static_cast<pid_t>(clock.process().processId()), SIGTERM);
    ExpectEndedNormally(clock, 15000);
    EXPECT_EQ(ChangedFiles(start.before(), SnapshotFiles(run.runDirectory().path())),
              QStringList());
}

void RunSondrel(const Damage& damage)
{
    TempRunDirectory run;
    InstalledProgram ringer(run, QStringLiteral("Sondrel"));
    const DamagedStart start(
        run, ringer, QStringLiteral("Sondrel"), damage,
        {SettingsDatabasePath(run.runDirectory()), QStringLiteral("settings")});
    if (!start.took())
        return;
    ASSERT_FALSE(start.box().isEmpty());
    // Then its window, with nothing to play, waits for the user.
    QString window;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window = FindWindow(ringer.process().processId(), QStringLiteral("Sondrel"));
            return window != start.box() && WindowGeometry(window) == QRect(800, 180, 208, 200);
        },
        10000));
    ExpectItRunsOnWithoutAnotherBox(ringer);

    PressKeysIn(window, {QStringLiteral("Escape")});
    ExpectEndedNormally(ringer, 5000);
    EXPECT_EQ(ChangedFiles(start.before(), SnapshotFiles(run.runDirectory().path())),
              QStringList());
}

void RunTavik(const Damage& damage)
{
    TempRunDirectory run;
    TavikIniSettings ini(run.runDirectory());
    ASSERT_TRUE(ini.setRunFlag(true));
    InstalledProgram watcher(run, QStringLiteral("Tavik"));
    const DamagedStart start(run, watcher, QStringLiteral("Tavik"), damage,
                             {MemoDatabasePath(run.runDirectory()), QStringLiteral("memo")});
    if (!start.took())
        return;
    ASSERT_FALSE(start.box().isEmpty());
    ExpectItRunsOnWithoutAnotherBox(watcher);
    // Its scans find no memo, and its run flag still ends it.
    ASSERT_TRUE(ini.setRunFlag(false));
    ExpectEndedNormally(watcher, 3000);
    EXPECT_EQ(ChangedFiles(start.before(), SnapshotFiles(run.runDirectory().path())),
              QStringList{TavikIni::kFile})
        << "only the run flag the test wrote";
}

// The settings program opens both stores as its window comes: a box for each that fails,
// in the order it opens them, then its window over what did open, until it is closed.
enum class Damaged {
    Settings,
    Memos
};

void RunZuruzo(const Damage& damage, Damaged which)
{
    TempRunDirectory run;
    const Store settings{SettingsDatabasePath(run.runDirectory()), QStringLiteral("settings")};
    const Store memos{MemoDatabasePath(run.runDirectory()), QStringLiteral("memo")};
    const Store& damaged = which == Damaged::Settings ? settings : memos;
    QList<Store> failing;
    for (const Store& store : {settings, memos})
        if (damage.failsEveryStore || store.path == damaged.path)
            failing << store;
    InstalledProgram program(run, QStringLiteral("zuruzo"));
    const AppliedDamage applied(damage, run, damaged);
    if (!applied.took())
        return;
    const FileSnapshot before = SnapshotFiles(run.runDirectory().path());
    program.captureLog();
    ASSERT_TRUE(program.start());
    for (const Store& store : failing) {
        const QString box
            = WaitForTheBox(program, store.path, damage.cause, QStringLiteral("zuruzo"));
        ASSERT_FALSE(box.isEmpty());
        CloseTheBox(box);
    }
    const QString window = WaitForWindow(program.process().processId(), QStringLiteral("设置"));
    ASSERT_FALSE(window.isEmpty()) << program.log().toStdString();
    ExpectItRunsOnWithoutAnotherBox(program, int(failing.size()));

    ASSERT_TRUE(AskWindowToClose(window)) << window.toStdString();
    ExpectEndedNormally(program, 5000);
    EXPECT_EQ(ChangedFiles(before, SnapshotFiles(run.runDirectory().path())), QStringList());
}

// Runs each damage, or those of the names given, under its name.
void ForEachDamage(const std::function<void(const Damage&)>& run,
                   const QList<QByteArray>& only = {})
{
    for (const Damage& damage : kDamages) {
        if (!only.isEmpty() && !only.contains(damage.name))
            continue;
        SCOPED_TRACE(damage.name);
        run(damage);
    }
}

} // namespace

TEST(BadStoreTest, ClockSaysOnceWhySettingsDidNotOpenAndRunsOnWritingNothing)
{
    ForEachDamage(RunClock);
}

// One damage of each cause: what tells them apart is the store's, tried with the clock.
TEST(BadStoreTest, SondrelSaysOnceWhySettingsDidNotOpenAndWaitsForTheUser)
{
    ForEachDamage(
        RunSondrel,
        {"missing", "damaged pages", "no passwords file", "wrong password", "read-only folder"});
}

TEST(BadStoreTest, TavikSaysOnceWhyMemosDidNotOpenAndStillEndsOnItsFlag)
{
    ForEachDamage(RunTavik);
}

TEST(BadStoreTest, ZuruzoSaysWhyMemosDidNotOpenThenOpensItsWindowAndEndsWhenClosed)
{
    ForEachDamage([](const Damage& damage) { RunZuruzo(damage, Damaged::Memos); });
}

// One damage of each cause, as for Sondrel; those that fail both stores are tried above.
TEST(BadStoreTest, ZuruzoSaysWhySettingsDidNotOpenThenOpensItsWindowAndEndsWhenClosed)
{
    ForEachDamage([](const Damage& damage) { RunZuruzo(damage, Damaged::Settings); },
                  {"missing", "damaged pages", "no password setting", "wrong password"});
}
