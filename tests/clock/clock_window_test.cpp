// The clock window's start, its place and size from the record, and its exit.
#include "clock_fixture.h"

#include "clock_face.h"
#include "ini_keys.h"
#include "settings_record.h"

#include <QFile>
#include <QLabel>

#include <functional>

using namespace SettingsField;

using ClockWindowTest = ClockFixture;

// The negative top shows that a place above the screen edge is used as stored, not pulled back
// into view. The one size field gives both width and height, so 85 becomes 85 by 85.
TEST_F(ClockWindowTest, SmallFaceStandsAtTheStoredPlace)
{
    record.WriteField(kClockSize, 85);
    record.WriteField(kWindowLeft, 300);
    record.WriteField(kWindowTop, -40);

    ClockWindow& window = StartClock();

    EXPECT_EQ(window.geometry(), QRect(300, -40, 85, 85));
    EXPECT_EQ(window.face().geometry(), QRect(0, 0, 85, 85));
    // The mouse area keeps the largest face's size and so covers the face at any size.
    EXPECT_EQ(window.mouseArea().geometry(), QRect(0, 0, 143, 143));
    EXPECT_TRUE(window.isVisible());
}

// The negative value is what tells truncation from rounding down: -20.7 gives -20, where a floor
// would give -21. On the left edge, 100.9 gives 100, where rounding to nearest would give 101.
TEST_F(ClockWindowTest, FractionalPositionIsTruncatedTowardZero)
{
    record.WriteField(kWindowLeft, 100.9);
    record.WriteField(kWindowTop, -20.7);

    ClockWindow& window = StartClock();

    EXPECT_EQ(window.pos(), QPoint(100, -20));
}

TEST_F(ClockWindowTest, FaceShowsTheStoredSkinBytes)
{
    const QByteArray skin = record.ReadBytes(kSkin);
    // Without this guard an empty stored skin would equal an empty face, and the comparison below
    // would pass while showing nothing.
    ASSERT_FALSE(skin.isEmpty());

    EXPECT_EQ(StartClock().face().skinBytes(), skin);
}

// Rounding would turn 76.5 into 77, so 76 proves the fraction is dropped. This test writes nothing
// for hourTip, so its 40 shows that the two writes leave it alone.
TEST_F(ClockWindowTest, LoadsTheHandInsetsTruncated)
{
    record.WriteField(kSecondInset2, 76.5);
    record.WriteField(kHourInset2, 52.2);

    const HandInsets insets = StartClock().handInsets();

    EXPECT_EQ(insets.secondBack, 76);
    EXPECT_EQ(insets.hourThick, 52);
    EXPECT_EQ(insets.hourTip, 40);
}

TEST_F(ClockWindowTest, MovingTheWindowStoresBothEdges)
{
    ClockWindow& window = StartClock();

    // The move alone has to reach the record: no exit or other saving step runs before the fields
    // are read back.
    window.move(412, 233);

    EXPECT_EQ(record.ReadField(kWindowLeft), QVariant(412));
    EXPECT_EQ(record.ReadField(kWindowTop), QVariant(233));
}

TEST_F(ClockWindowTest, StoredHiddenFlagTicksTheItemButTheClockStartsVisible)
{
    record.WriteField(kClockHidden, true);

    ClockWindow& window = StartClock();

    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.menu().isTicked(ClockMenuItem::HideClock));
}

TEST_F(ClockWindowTest, MarksFollowTheStoredOptions)
{
    // The values alternate, so a mark wired to the neighbouring option's field fails its check.
    record.WriteField(kChimeOption, false);
    record.WriteField(kAlarmOption, true);
    record.WriteField(kMemoOption, false);
    record.WriteField(kKeepOnTopOption, true);

    ClockWindow& window = StartClock();

    EXPECT_FALSE(window.menu().isTicked(ClockMenuItem::Chime));
    EXPECT_TRUE(window.menu().isTicked(ClockMenuItem::Alarm));
    EXPECT_FALSE(window.menu().isTicked(ClockMenuItem::Memo));
    EXPECT_TRUE(window.menu().isTicked(ClockMenuItem::KeepOnTop));
    // The tick only shows the menu's state; this checks that the option also reached the window
    // itself.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(ClockWindowTest, ExitClearsTheRunFlagsAndRestoresTheTransparency)
{
    record.WriteField(kDefaultTransparency, 180.0);
    record.WriteField(kTransparency, 90);
    ClockWindow& window = StartClock();
    // Set after the start, so that the false read back below can only come from the exit.
    record.WriteField(kClockHidden, true);

    window.OnExitMenu();

    // The ini files hold flags as words, 假 for false and 真 for true. The exit leaves the first key
    // false and the second true.
    EXPECT_EQ(ReadIniKey(TavikIni::kFile, TavikIni::kSection, TavikIni::kRunFlag), "假");
    EXPECT_EQ(ReadIniKey(GmtIni::kFile, GmtIni::kSection, GmtIni::kDigitalClockOff), "真");
    EXPECT_EQ(record.ReadField(kClockHidden), QVariant(false));
    // The copy keeps the type the default was stored with.
    EXPECT_EQ(record.ReadField(kTransparency), QVariant(180.0));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ClockWindowTest, ClosingStepsRunOnceWhoeverAsksFirst)
{
    record.WriteField(kDefaultTransparency, 180);
    record.WriteField(kTransparency, 90);
    StartClock();

    // The end of the session asks first; the destruction that follows must not copy again.
    clock->OnClockWindowClosing();
    EXPECT_EQ(record.ReadField(kTransparency), QVariant(180));
    // A new default makes a second copy visible: if the destruction ran the closing steps again,
    // the transparency would read 50 instead of 180.
    record.WriteField(kDefaultTransparency, 50);
    clock.reset();
    EXPECT_EQ(record.ReadField(kTransparency), QVariant(180));
}

TEST_F(ClockWindowTest, EmbeddedAtStartBeforeTheTrayIconIsSet)
{
    WriteIniKey(TavikIni::kFile, TavikIni::kSection, TavikIni::kEmbedded, "1");
    record.WriteField(kKeepOnTopOption, true);
    bool embeddedWhenTrayWasSet = false;
    // Built by hand instead of through StartClock, because the signal must be connected before
    // OnClockWindowCreated runs.
    clock = std::make_unique<ClockWindow>(run.runDirectory(), fakes.services);
    QObject::connect(clock.get(), &ClockWindow::trayIconSet, [&] {
        // The state is taken at the moment of the signal, since a look afterwards could not tell
        // which came first. If the signal never comes, the flag stays false and the test fails.
        embeddedWhenTrayWasSet
            = clock->menu().isTicked(ClockMenuItem::Embed) && !clock->isDraggable();
    });

    clock->OnClockWindowCreated();

    EXPECT_TRUE(embeddedWhenTrayWasSet);
    // Keep-on-top was stored as true, yet embedding wins: the item ends up both unticked and
    // disabled.
    EXPECT_FALSE(clock->menu().isTicked(ClockMenuItem::KeepOnTop));
    EXPECT_FALSE(clock->menu().item(ClockMenuItem::KeepOnTop).isEnabled());
}

TEST_F(ClockWindowTest, OtherEmbedTextsStartNotEmbedded)
{
    for (const QString& text : {QStringLiteral("2"), QString(), QStringLiteral("yes")}) {
        // The text must be in the file before the clock starts, so each pass writes it first and
        // then starts a clock.
        WriteIniKey(TavikIni::kFile, TavikIni::kSection, TavikIni::kEmbedded, text);
        ClockWindow& window = StartClock();
        EXPECT_FALSE(window.menu().isTicked(ClockMenuItem::Embed)) << text.toStdString();
        EXPECT_TRUE(window.isDraggable());
    }
}

namespace {

// Replaces the whole content. The file closes when it goes out of scope, so the bytes are written
// out before the caller goes on. A failed ASSERT leaves only this helper, not the test that called
// it.
void Overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(ClockWithoutSettingsTest, AFileThatDoesNotOpenIsSaidOnceAndNothingIsGuessed)
{
    using Breaker = std::function<void(const TempRunDirectory&)>;
    // Each row damages a fresh run directory in one way and names the cause that the message must
    // contain. A missing password file and one without the settings entry share the same cause.
    const struct {
        const char* name;
        Breaker breakIt;
        const char* cause;
    } cases[] = {
        {"missing file", [](const TempRunDirectory& r) { QFile::remove(r.file(u"Data/nlsj.edb")); },
         "文件不存在"},
        {"missing passwords.ini",
         [](const TempRunDirectory& r) { QFile::remove(r.file(u"Data/passwords.ini")); },
         "没有它的密码设置"},
        {"no settings password",
         [](const TempRunDirectory& r) {
             Overwrite(r.file(u"Data/passwords.ini"), "[passwords]\r\nmemo=abcdef\r\n");
         },
         "没有它的密码设置"},
        {"wrong password",
         [](const TempRunDirectory& r) {
             Overwrite(r.file(u"Data/passwords.ini"), "[passwords]\r\nsettings=zzzzzz\r\n");
         },
         "密码不对"},
        {"damaged file",
         [](const TempRunDirectory& r) { Overwrite(r.file(u"Data/nlsj.edb"), "not a store"); },
         "文件已损坏"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempRunDirectory run;
        // The damage comes before the window is built, so the clock never sees the intact files.
        c.breakIt(run);
        FakeServices fakes;
        ClockWindow window(run.runDirectory(), fakes.services);
        window.OnClockWindowCreated();
        // With the timer stopped, the only tick after this is the one made by hand below, so the
        // message count does not depend on how long the test takes.
        window.ticker().stop();

        EXPECT_FALSE(window.settings().isOpen());
        // This has to be an ASSERT, because first() below needs a list that is not empty.
        ASSERT_EQ(fakes.messages.shown.size(), 1);
        EXPECT_EQ(fakes.messages.shown.first().second, MessageBoxKind::Stop);
        const QString text = fakes.messages.shown.first().first;
        EXPECT_TRUE(text.contains(QStringLiteral("nlsj.edb"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.cause))) << text.toStdString();
        // The design place and size, and no run flag written from options never read.
        EXPECT_EQ(window.geometry(), QRect(850, 20, 143, 143));
        EXPECT_FALSE(QFile::exists(run.file(TavikIni::kFile)));
        EXPECT_FALSE(QFile::exists(run.file(GmtIni::kFile)));
        EXPECT_TRUE(fakes.programs.started.isEmpty());
        // A later tick must not repeat the message, so the count stays at 1.
        window.OnClockTick(QDateTime(QDate(2008, 1, 5), QTime(13, 0, 1)));
        EXPECT_EQ(fakes.messages.shown.size(), 1) << "said once";
        // No check follows: the exit only has to run through with settings that were never opened.
        window.OnExitMenu();
    }
}
