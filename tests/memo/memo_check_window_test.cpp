// The watcher's hidden window: its timer, the scan it runs with the injected time, and
// the run flag in Tavik.ini that ends it on "假" alone.
#include "fake_services.h"
#include "ini_keys.h"
#include "ini_settings.h"
#include "memo_check_window.h"
#include "memo_fixture.h"
#include "temp_run_directory.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace tavik;

namespace {

class MemoCheckWindowTest : public ::testing::Test {
protected:
    void makeWindow()
    {
        window
            = std::make_unique<MemoCheckWindow>(run.runDirectory(), fake.time, [this](int record) {
                  fired << record;
                  if (inReminder)
                      inReminder(record);
              });
        // The tests tick it themselves.
        window->tickTimer().stop();
    }

    void setRunFlag(const std::optional<QString>& text)
    {
        TavikIniSettings ini(run.runDirectory());
        if (text) {
            ASSERT_TRUE(ini.setText(TavikIni::kRunFlag, *text));
        }
    }

    TempRunDirectory run;
    FakeServices fake;
    QList<int> fired;
    std::function<void(int)> inReminder;
    std::unique_ptr<MemoCheckWindow> window;
};

TEST_F(MemoCheckWindowTest, HiddenWindowWithItsTimer)
{
    makeWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("备忘录提醒开启"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool)) << "no taskbar button";
    EXPECT_EQ(window->tickTimer().interval(), 500);
    EXPECT_EQ(window->tickTimer().objectName(), QStringLiteral("时钟1"));
    EXPECT_TRUE(window->memos().isOpen());
    EXPECT_EQ(window->FiredMemoRecord(), 0);
}

TEST_F(MemoCheckWindowTest, TimerRunsFromCreation)
{
    window = std::make_unique<MemoCheckWindow>(run.runDirectory(), fake.time, [](int) {});
    EXPECT_TRUE(window->tickTimer().isActive());
}

TEST_F(MemoCheckWindowTest, TickScansAtTheInjectedTime)
{
    makeWindow();
    const int record = AddMemo(window->memos(), {DateText(2008, 1, 5), "10", "01"});
    fake.time.now = At(2008, 1, 5, 10, 0, 59);
    window->CheckDueMemos();
    EXPECT_TRUE(fired.isEmpty());
    fake.time.now = At(2008, 1, 5, 10, 1, 0);
    window->CheckDueMemos();
    fake.time.now = At(2008, 1, 5, 10, 1, 0, 500);
    window->CheckDueMemos();
    EXPECT_EQ(fired, QList<int>{record});
    EXPECT_EQ(window->FiredMemoRecord(), record);
}

struct FlagCase {
    const char* name;
    std::optional<QString> text;
    bool ends;
};

TEST_F(MemoCheckWindowTest, RunFlagEndsOnlyOnFalse)
{
    const QList<FlagCase> cases = {
        {"no file", std::nullopt, false},
        {"真", QStringLiteral("真"), false},
        {"empty", QString(), false},
        {"any text", QStringLiteral("关"), false},
        {"假 and more", QStringLiteral("假真"), false},
        {"假", QStringLiteral("假"), true},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(run.file(u"Tavik.ini"));
        setRunFlag(c.text);
        makeWindow();
        QSignalSpy ended(window.get(), &MemoCheckWindow::runFlagCleared);
        window->CheckDueMemos();
        window->CheckDueMemos();
        EXPECT_EQ(ended.count(), c.ends ? 1 : 0);
        EXPECT_EQ(window->tickTimer().isActive(), false); // stopped by the test, or by the flag
    }
}

TEST_F(MemoCheckWindowTest, FlagClearedDuringAReminderEndsAfterTheScan)
{
    setRunFlag(QStringLiteral("真"));
    makeWindow();
    window->tickTimer().start();
    const QString today = DateText(2008, 1, 5);
    const int a = AddMemo(window->memos(), {today, "10", "0"});
    const int b = AddMemo(window->memos(), {today, "10", "0"});
    QSignalSpy ended(window.get(), &MemoCheckWindow::runFlagCleared);
    inReminder = [&](int) {
        setRunFlag(QStringLiteral("假"));
        // Ticks while the reminder is open neither scan nor test the flag.
        window->CheckDueMemos();
        EXPECT_EQ(ended.count(), 0);
    };
    window->CheckDueMemos();
    EXPECT_EQ(fired, (QList<int>{a, b}));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(window->tickTimer().isActive());
}

TEST_F(MemoCheckWindowTest, MissingMemoFileStillTestsTheFlag)
{
    QFile::remove(run.file(u"Data/bwjl.edb"));
    setRunFlag(QStringLiteral("假"));
    makeWindow();
    QSignalSpy ended(window.get(), &MemoCheckWindow::runFlagCleared);
    window->CheckDueMemos();
    EXPECT_TRUE(fired.isEmpty());
    EXPECT_EQ(ended.count(), 1);
}

} // namespace
