// The clock's options: flip, store, apply; and the commands of its menu.
#include "clock_fixture.h"

#include "ini_keys.h"
#include "settings_record.h"

#include <QAction>
#include <QMenu>

using namespace SettingsField;

namespace {

struct FlagOption {
    ClockMenuItem item;
    QString field;
};

} // namespace

class ClockOptionsTest : public ClockFixture {
protected:
    void SetUp() override
    {
        ClockFixture::SetUp();
        // The digital clock needs a zone; these tests keep it off by leaving none.
        StartClock();
    }

    void Choose(ClockMenuItem item) { clock->menu().item(item).trigger(); }
};

TEST_F(ClockOptionsTest, EachFlagOptionChosenTwiceReturnsAndIsStoredEachTime)
{
    const FlagOption options[] = {
        {ClockMenuItem::Chime, kChimeOption},
        {ClockMenuItem::Alarm, kAlarmOption},
        {ClockMenuItem::Memo, kMemoOption},
        {ClockMenuItem::KeepOnTop, kKeepOnTopOption},
        {ClockMenuItem::HideClock, kClockHidden},
        {ClockMenuItem::DigitalClock, kDigitalClockOption},
    };
    for (const FlagOption& option : options) {
        const bool before = clock->menu().isTicked(option.item);
        Choose(option.item);
        // The digital clock cannot stay on without a zone; every other option flips.
        if (option.item != ClockMenuItem::DigitalClock) {
            EXPECT_EQ(clock->menu().isTicked(option.item), !before) << option.field.toStdString();
            EXPECT_EQ(record.ReadField(option.field), QVariant(!before))
                << option.field.toStdString();
        }
        Choose(option.item);
        EXPECT_EQ(clock->menu().isTicked(option.item), before) << option.field.toStdString();
        EXPECT_EQ(record.ReadField(option.field), QVariant(before)) << option.field.toStdString();
    }
}

TEST_F(ClockOptionsTest, EmbedStoresItsKeyAndTogglesBack)
{
    Choose(ClockMenuItem::Embed);
    EXPECT_EQ(ReadIniKey(TavikIni::kFile, TavikIni::kSection, TavikIni::kEmbedded), "1");
    Choose(ClockMenuItem::Embed);
    EXPECT_EQ(ReadIniKey(TavikIni::kFile, TavikIni::kSection, TavikIni::kEmbedded), "2");
    EXPECT_FALSE(clock->menu().isTicked(ClockMenuItem::Embed));
}

TEST_F(ClockOptionsTest, EmbeddingAHiddenOnTopClockShowsItPinned)
{
    Choose(ClockMenuItem::KeepOnTop);
    Choose(ClockMenuItem::HideClock);
    ASSERT_FALSE(clock->isVisible());
    ASSERT_TRUE(clock->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    Choose(ClockMenuItem::Embed);

    EXPECT_TRUE(clock->isVisible());
    EXPECT_FALSE(clock->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(clock->isDraggable());
    EXPECT_TRUE(clock->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    for (ClockMenuItem item : {ClockMenuItem::KeepOnTop, ClockMenuItem::HideClock}) {
        EXPECT_FALSE(clock->menu().isTicked(item));
        EXPECT_FALSE(clock->menu().item(item).isEnabled());
    }
    EXPECT_EQ(record.ReadField(kKeepOnTopOption), QVariant(false));
    EXPECT_EQ(record.ReadField(kClockHidden), QVariant(false));

    Choose(ClockMenuItem::Embed);

    EXPECT_TRUE(clock->isDraggable());
    EXPECT_FALSE(clock->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    for (ClockMenuItem item : {ClockMenuItem::KeepOnTop, ClockMenuItem::HideClock}) {
        EXPECT_FALSE(clock->menu().isTicked(item));
        EXPECT_TRUE(clock->menu().item(item).isEnabled());
    }
}

TEST_F(ClockOptionsTest, UntickingHideShowsTheClock)
{
    Choose(ClockMenuItem::HideClock);
    EXPECT_FALSE(clock->isVisible());
    Choose(ClockMenuItem::HideClock);
    EXPECT_TRUE(clock->isVisible());
}

TEST_F(ClockOptionsTest, MemoOptionWritesTheRunFlagBeforeStartingTheWatcher)
{
    // The memo option is on in the shipped record: the start wrote "真" and started Tavik.
    ASSERT_EQ(fakes.programs.started, QStringList{run.runDirectory().program(u"Tavik.exe")});

    Choose(ClockMenuItem::Memo);
    EXPECT_EQ(ReadIniKey(TavikIni::kFile, TavikIni::kSection, TavikIni::kRunFlag), "假");
    EXPECT_EQ(fakes.programs.started.size(), 1);

    // Ticking writes "真" first, then starts a watcher, even if one runs.
    QString flagWhenStarted;
    fakes.programs.onStart = [&](const QString&) {
        flagWhenStarted = ReadIniKey(TavikIni::kFile, TavikIni::kSection, TavikIni::kRunFlag);
    };
    Choose(ClockMenuItem::Memo);
    EXPECT_EQ(flagWhenStarted, "真");
    EXPECT_EQ(fakes.programs.started.size(), 2);
}

TEST_F(ClockOptionsTest, DigitalClockWithoutAZoneIsRefused)
{
    ASSERT_TRUE(fakes.messages.shown.isEmpty());

    Choose(ClockMenuItem::DigitalClock);

    ASSERT_EQ(fakes.messages.shown.size(), 1);
    EXPECT_EQ(fakes.messages.shown[0].first,
              "你还没有进行时区选择，请进入设置程序系统设置选项卡进行选择。");
    EXPECT_EQ(fakes.messages.shown[0].second, MessageBoxKind::Information);
    EXPECT_FALSE(clock->menu().isTicked(ClockMenuItem::DigitalClock));
    EXPECT_EQ(record.ReadField(kDigitalClockOption), QVariant(false));
    EXPECT_EQ(ReadIniKey(GmtIni::kFile, GmtIni::kSection, GmtIni::kDigitalClockOff), "真");
    EXPECT_TRUE(clock->isVisible());
}

TEST_F(ClockOptionsTest, CommandsStartTheirProgramsAndOpenTheHelp)
{
    fakes.programs.started.clear();
    Choose(ClockMenuItem::Settings);
    Choose(ClockMenuItem::LunarCalendar);
    Choose(ClockMenuItem::Help);

    EXPECT_EQ(fakes.programs.started,
              (QStringList{run.runDirectory().program(u"zuruzo.exe"),
                           run.runDirectory().program(u"农历.exe")}));
    EXPECT_EQ(fakes.files.opened, QStringList{run.file(ClockWindow::kHelpFile)});
}

TEST_F(ClockOptionsTest, TodayTipNamesTheDayAndSunday)
{
    fakes.time.now = QDateTime(QDate(2008, 1, 6), QTime(9, 0));
    EXPECT_EQ(clock->TodayTipText(), "今天是 6日  星期日");
    fakes.time.now = QDateTime(QDate(2008, 1, 7), QTime(9, 0));
    EXPECT_EQ(clock->TodayTipText(), "今天是 7日  星期一");
}

TEST_F(ClockOptionsTest, DoubleClickHidesAndStoresTheFlag)
{
    clock->OnFaceDoubleClick();
    EXPECT_FALSE(clock->isVisible());
    EXPECT_EQ(record.ReadField(kClockHidden), QVariant(true));
}

TEST_F(ClockOptionsTest, TrayLeftClickBringsAHiddenClockBack)
{
    clock->OnFaceDoubleClick();
    clock->options().set(ClockOption::HideClock, true);

    clock->OnTrayEvent(1);

    EXPECT_TRUE(clock->isVisible());
    EXPECT_FALSE(clock->menu().isTicked(ClockMenuItem::HideClock));
    EXPECT_EQ(record.ReadField(kClockHidden), QVariant(false));
    // After its second in front it returns to the keep-on-top option (off).
    EXPECT_FALSE(clock->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(ClockOptionsTest, TrayLeftClickDoesNothingWhileEmbedded)
{
    Choose(ClockMenuItem::Embed);
    clock->OnFaceDoubleClick();

    clock->OnTrayEvent(1);

    EXPECT_FALSE(clock->isVisible());
}

TEST(ClockMenuTest, HasEveryItemInOrderWithItsMarks)
{
    QWidget owner;
    ClockOptions options;
    ClockMenu menu(options, &owner);
    QStringList texts;
    for (QAction* action : menu.root().actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts,
              (QStringList{"帮助[&P]",
                           "-",
                           "数字时钟[&S]",
                           "-",
                           "保持最前[&Q]",
                           "隐藏时钟[&Y]",
                           "镶嵌到桌面",
                           "-",
                           "设置[&O]",
                           "-",
                           "日历[&R]",
                           "-",
                           "整点报时",
                           "闹铃",
                           "-",
                           "备忘录提醒[&B]",
                           "-",
                           "定时关机[&D]",
                           "-",
                           "关于[&G]",
                           "-",
                           "退出 (&X)"}));
    EXPECT_EQ(menu.root().title(), "        菜单[&M]");
    QStringList calendar;
    for (QAction* action : menu.item(ClockMenuItem::Calendar).menu()->actions())
        calendar << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(calendar, (QStringList{"公历", "-", "农历[&N]"}));
    for (ClockMenuItem ticked : {ClockMenuItem::Chime, ClockMenuItem::Alarm, ClockMenuItem::Memo})
        EXPECT_TRUE(menu.isTicked(ticked));
    EXPECT_FALSE(menu.isTicked(ClockMenuItem::DigitalClock));
}
