// The programs on a full disk: a small tmpfs, in a mount namespace of this test's own,
// holding a run directory filled to its last byte. The clock's open names the full disk;
// the clock, Tavik and the settings window each try to write, and every INI file keeps
// its bytes; a memo added and a transparency changed in the settings window say in one
// box that they were not saved, keep what was typed and leave the stores as they were;
// once there is room again, the same actions succeed.
#include "fake_file_chooser.h"
#include "fake_services.h"
#include "file_snapshot.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "ini_settings.h"
#include "installed_program.h"
#include "memo_record.h"
#include "program_copy.h"
#include "settings_record.h"
#include "settings_services.h"
#include "settings_window.h"
#include "settings_window_access.h"
#include "small_tmpfs_rerun.h"
#include "temp_run_directory.h"
#include "watcher_process.h"
#include "x11_tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using namespace SettingsField;

namespace {

const char kFullDiskVariable[] = "ZORVANE_FULL_DISK_RUN";
// Room for the run directory with the two programs copied into it.
constexpr qint64 kTmpfsBytes = 64 * 1024 * 1024;

// A run directory on the tmpfs; every other temporary file of the test (the programs'
// logs) stays off it, so that a full disk never keeps the test from seeing them.
std::unique_ptr<TempRunDirectory> RunDirectoryIn(const QString& folder)
{
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", folder.toLocal8Bit());
    auto run = std::make_unique<TempRunDirectory>();
    qputenv("TMPDIR", saved);
    return run;
}

// The INI files of the run directory and their bytes.
QHash<QString, QByteArray> IniBytes(const TempRunDirectory& run)
{
    QHash<QString, QByteArray> bytes;
    for (const QString& name : {GmtIni::kFile, TavikIni::kFile})
        bytes.insert(name, FileBytes(run.file(name)));
    return bytes;
}

// The clock of the run directory, copied there while there was room, started and
// watched through its log, which is kept off the full disk.
class RunningClock {
public:
    RunningClock(const TempRunDirectory& run, const QString& program)
    {
        process_.setProgram(program);
        process_.setWorkingDirectory(run.runDirectory().path());
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setStandardOutputFile(logs_.filePath(QStringLiteral("output.log")));
        process_.start();
        EXPECT_TRUE(process_.waitForStarted(10000));
    }

    ~RunningClock()
    {
        // SIGTERM ends it as a user's exit does; a stop box still open may hold it.
        if (const qint64 pid = process_.processId(); pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGTERM);
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool running() const { return process_.state() == QProcess::Running; }
    QString log() const
    {
        return QString::fromUtf8(FileBytes(logs_.filePath(QStringLiteral("output.log"))));
    }
    QString face() const { return WaitForWindow(process_.processId(), QStringLiteral("Zorvane ")); }

private:
    QTemporaryDir logs_;
    QProcess process_;
};

class FullDiskRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable(kFullDiskVariable);
        if (folder.isEmpty())
            GTEST_SKIP() << "runs only on the small tmpfs of FullDiskTest";
        run = RunDirectoryIn(folder);
        filler = QDir(folder).filePath(QStringLiteral("filler"));
        ASSERT_TRUE(InstalledProgram::CopyShippedFile(*run, QStringLiteral("time.ico")));
        clock = CopyProgramInto(*run, QStringLiteral("clock"));
        tavik = CopyProgramInto(*run, QStringLiteral("Tavik"));
        ASSERT_FALSE(clock.isEmpty());
        ASSERT_FALSE(tavik.isEmpty());
        // The memo watcher on, the strip, chime and alarm off; the face on the screen.
        ASSERT_TRUE(run->setClockOptions(false, true));
        RecordFile record;
        ASSERT_TRUE(run->openSettings(record));
        ASSERT_TRUE(record.WriteFields({{kWindowLeft, 700}, {kWindowTop, 40}}));
        TavikIniSettings tavikIni(run->runDirectory());
        ASSERT_TRUE(tavikIni.setRunFlag(true));
        ASSERT_TRUE(WriteIni(run->file(GmtIni::kFile), GmtIni::kSection, GmtIni::kLocalZone,
                             QStringLiteral("(GMT+08:00)北京，重庆，香港，乌鲁木齐")));
    }

    void fill() { ASSERT_TRUE(FillFileSystem(filler)); }
    void makeRoom() { ASSERT_TRUE(QFile::remove(filler)); }

    void openSettingsWindow()
    {
        services = std::make_unique<zuruzo::SettingsServices>(
            zuruzo::SettingsServices{fake.services, chooser});
        window = std::make_unique<zuruzo::SettingsWindow>(run->runDirectory(), *services);
        window->move(20, 40);
        window->show();
        window->OnSettingsWindowCreated();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(fake.messages.shown.isEmpty()) << "both stores opened";
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        return Control<Widget>(*window, name);
    }

    // 添加 on the memo tab, an every-day memo at 23:55 under the number offered.
    void addMemo(const QString& text)
    {
        EXPECT_TRUE(ClickTab(*window, zuruzo::SettingsWindow::Memo));
        if (!child<QCheckBox>("选择框3")->isChecked())
            QTest::mouseClick(child<QCheckBox>("选择框3"), Qt::LeftButton);
        for (const auto& [combo, value] : {std::pair{"记事时", "23"}, std::pair{"记事分", "55"}}) {
            QLineEdit* edit = child<QComboBox>(combo)->lineEdit();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(value));
        }
        child<QPlainTextEdit>("记事内容")->setPlainText(text);
        QTest::mouseClick(child<QPushButton>("添加按钮"), Qt::LeftButton);
    }

    // The transparency slider a step down, as a user's Page Down moves it.
    int lowerTransparency()
    {
        EXPECT_TRUE(ClickTab(*window, zuruzo::SettingsWindow::Basic));
        QSlider* slider = child<QSlider>("滑块条1");
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_PageDown);
        return slider->value();
    }

    // The daylight-saving box of the system tab, which writes GMT.ini.
    void toggleDaylightSaving()
    {
        EXPECT_TRUE(ClickTab(*window, zuruzo::SettingsWindow::System));
        QTest::mouseClick(child<QCheckBox>("选择框4"), Qt::LeftButton);
    }

    // The memo watcher the clock started, by its PID.
    qint64 startedWatcher() const
    {
        qint64 watcher = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (watcher = WatcherPid(tavik)) != 0; }, 10000));
        return watcher;
    }

    int memoCount() const
    {
        RecordFile memos;
        return OpenMemoDatabase(memos, run->runDirectory()) ? memos.RecordCount() : -1;
    }

    QVariant stored(const QString& field) const
    {
        RecordFile record;
        return run->openSettings(record) ? record.ReadField(field) : QVariant();
    }

    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& [text, kind] : fake.messages.shown)
            texts << text;
        return texts;
    }

    QString folder;
    QString filler;
    QString clock;
    QString tavik;
    std::unique_ptr<TempRunDirectory> run;
    FakeServices fake;
    FakeFileChooser chooser;
    std::unique_ptr<zuruzo::SettingsServices> services;
    std::unique_ptr<zuruzo::SettingsWindow> window;
};

TEST_F(FullDiskRun, RunsWhenStartedByTheFullDiskTest)
{
    const QHash<QString, QByteArray> iniBefore = IniBytes(*run);

    // Nothing holds the stores open: the clock cannot make the journal's files, and says
    // that the disk is full, not that the file is damaged.
    fill();
    {
        RunningClock running(*run, clock);
        const QString said
            = QStringLiteral("message box: 无法打开记录文件 %1：磁盘已满，无法打开。")
                  .arg(QDir::toNativeSeparators(SettingsDatabasePath(run->runDirectory())));
        EXPECT_TRUE(QTest::qWaitFor([&] { return running.log().contains(said); }, 15000))
            << running.log().toStdString();
    }
    EXPECT_EQ(IniBytes(*run), iniBefore);
    makeRoom();

    // The settings window opened while there was room, then the disk full again: the
    // clock and the watcher it starts open the stores the window holds, and every write
    // of the three fails.
    openSettingsWindow();
    const int memosBefore = memoCount();
    const QVariant transparencyBefore = stored(kTransparency);
    fill();
    {
        RunningClock running(*run, clock);
        ASSERT_FALSE(running.face().isEmpty()) << running.log().toStdString();
        const qint64 watcher = startedWatcher();
        const WatcherGuard guard(watcher);

        addMemo(QStringLiteral("磁盘满时的备忘"));
        EXPECT_EQ(boxes(), QStringList{QStringLiteral("磁盘已满，备忘信息未保存。")});
        EXPECT_EQ(child<QPlainTextEdit>("记事内容")->toPlainText(),
                  QStringLiteral("磁盘满时的备忘"))
            << "what was typed is kept";
        EXPECT_EQ(memoCount(), memosBefore);

        fake.messages.shown.clear();
        const int lowered = lowerTransparency();
        EXPECT_EQ(boxes(), QStringList{QStringLiteral("磁盘已满，设置未保存。")});
        EXPECT_EQ(child<QSlider>("滑块条1")->value(), lowered)
            << "the slider stays where it was set";
        EXPECT_EQ(stored(kTransparency), transparencyBefore);

        fake.messages.shown.clear();
        toggleDaylightSaving();
        EXPECT_EQ(IniBytes(*run), iniBefore) << running.log().toStdString();
        EXPECT_TRUE(running.running()) << "it runs on";
        EXPECT_TRUE(IsProcessRunning(watcher)) << "it runs on";

        // The clock tried to write both INI files as it started; a move of its face
        // writes its place, which the store refuses: said in the log, and it runs on.
        const QString face = running.face();
        MoveWindow(face, 720, 60);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return running.log().contains(QStringLiteral("not written: database error")); },
            5000))
            << running.log().toStdString();
        for (const QString& ini : {TavikIni::kFile, GmtIni::kFile})
            EXPECT_TRUE(running.log().contains(ini + QStringLiteral(": [")))
                << "a write of " << ini.toStdString() << " tried\n"
                << running.log().toStdString();
        EXPECT_EQ(IniBytes(*run), iniBefore);
        EXPECT_TRUE(running.running()) << "it runs on";
        EXPECT_EQ(stored(kWindowLeft), QVariant(700));

        // Room again: the same actions are stored.
        makeRoom();
        fake.messages.shown.clear();
        addMemo(QStringLiteral("有空间时的备忘"));
        EXPECT_EQ(boxes(), QStringList());
        EXPECT_EQ(memoCount(), memosBefore + 1);
        const int saved = lowerTransparency();
        EXPECT_EQ(boxes(), QStringList());
        EXPECT_EQ(stored(kTransparency), QVariant(saved));
    }
    window.reset();

    // With nothing holding the stores, the clock opens them again without a word.
    RunningClock running(*run, clock);
    ASSERT_FALSE(running.face().isEmpty());
    const WatcherGuard guard(startedWatcher());
    EXPECT_FALSE(running.log().contains(QStringLiteral("message box:")))
        << running.log().toStdString();
}

} // namespace

TEST(FullDiskTest, EveryProgramSaysAFullDiskKeepsEveryFileAndWorksOnceThereIsRoom)
{
    const SmallTmpfsRun run
        = RerunOnSmallTmpfs(kFullDiskVariable, kTmpfsBytes, QStringLiteral("FullDiskRun.*"));
    if (!run.refused.isEmpty())
        GTEST_SKIP() << "no small tmpfs here: " << run.refused.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains(QStringLiteral("[  SKIPPED ]"))) << run.output.toStdString();
}
