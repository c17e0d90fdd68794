// The built lunar calendar started twice from one run directory: two independent
// windows, each centred with its caption, each ended by its own Esc.
#include "installed_program.h"
#include "sounds.h"
#include "temp_run_directory.h"
#include "x11_tools.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kCaption = QStringLiteral("农历   （版本：1.0）");

// Clicks a window's day grid, which gives it the keyboard, and presses Esc there.
void PressEscapeIn(const QString& window)
{
    const QRect place = WindowGeometry(window);
    ClickAt(place.x() + 180, place.y() + 140, 1);
    QTest::qWait(300);
    PressKeys({QStringLiteral("Escape")});
}

} // namespace

TEST(LunarCalendarRunTest, TwoStartsOpenTwoIndependentWindowsEachClosedByEsc)
{
    TempRunDirectory run;
    ASSERT_TRUE(
        InstalledProgram::CopyShippedFile(run, QString::fromUtf16(kLunarCalendarMusicFile)));
    InstalledProgram first(run, QStringLiteral("农历"));
    ASSERT_TRUE(first.start());
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(first.path(), {});
    ASSERT_TRUE(second.waitForStarted(10000));

    const QString firstWindow = WaitForWindow(first.process().processId(), kCaption);
    const QString secondWindow = WaitForWindow(second.processId(), kCaption);
    ASSERT_FALSE(firstWindow.isEmpty());
    ASSERT_FALSE(secondWindow.isEmpty());
    EXPECT_NE(firstWindow, secondWindow);
    // Both centred on the 1280 × 1024 display (no window manager draws a frame here).
    EXPECT_EQ(WindowGeometry(firstWindow), QRect(457, 381, 365, 262));
    EXPECT_EQ(WindowGeometry(secondWindow), QRect(457, 381, 365, 262));

    // Side by side, then the first one closed: the second goes on.
    MoveWindow(secondWindow, 40, 40);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WindowGeometry(secondWindow).topLeft() == QPoint(40, 40); }, 5000));
    PressEscapeIn(firstWindow);
    ASSERT_TRUE(first.process().waitForFinished(10000)) << "Esc did not end the first";
    EXPECT_EQ(first.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.process().exitCode(), 0);
    EXPECT_EQ(second.state(), QProcess::Running);
    EXPECT_EQ(FindWindow(second.processId(), kCaption), secondWindow);

    PressEscapeIn(secondWindow);
    ASSERT_TRUE(second.waitForFinished(10000)) << "Esc did not end the second";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
}
