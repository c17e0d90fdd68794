// The real memo watcher shows a memo whose text is an image tag naming a FIFO as those
// very characters, opening nothing, and then shows the next memo: nothing blocks it.
#include "../memo/memo_fixture.h"
#include "eventually.h"
#include "fifo_reader_watch.h"
#include "ini_settings.h"
#include "program_copy.h"
#include "screenshots.h"
#include "temp_run_directory.h"
#include "text_shapes.h"
#include "x11_tools.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kReminderTitle = QStringLiteral("Tavik");
// The reminder's text area, where the memo is drawn in orange.
const QRect kTextArea(34, 80, 208, 192);

QImage Screenshot(const QString& window)
{
    return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
}

void ClickIKnow(const QString& window)
{
    const QRect place = WindowGeometry(window);
    ClickAt(place.x() + 318 + 50, place.y() + 284 + 15, 1);
}

} // namespace

TEST(TavikPlainTextTest, AnImageTagNamingAFifoIsShownAsItsCharactersAndTheNextMemoFollows)
{
    TempRunDirectory run;
    QTemporaryDir fifoFolder;
    FifoReaderWatch fifo(fifoFolder.filePath(QStringLiteral("fifo")));
    ASSERT_TRUE(fifo.made());
    const QString tag
        = QStringLiteral("<img src=\"%1\">").arg(fifoFolder.filePath(QStringLiteral("fifo")));

    // Both memos every day, at this minute, far enough from its end for the two reminders.
    while (QTime::currentTime().second() > 50)
        QTest::qWait(200);
    const QTime now = QTime::currentTime();
    RecordFile memos;
    ASSERT_TRUE(OpenMemoDatabase(memos, run.runDirectory()));
    const QString hour = QString::number(now.hour());
    const QString minute = QString::number(now.minute());
    ASSERT_NE(AddMemo(memos, {QStringLiteral("每一天"), hour, minute, tag, true, "01"}), 0);
    ASSERT_NE(
        AddMemo(memos,
                {QStringLiteral("每一天"), hour, minute, QStringLiteral("下一条"), true, "02"}),
        0);
    ASSERT_TRUE(TavikIniSettings(run.runDirectory()).setRunFlag(true));

    const QString program = CopyProgramInto(run, QStringLiteral("Tavik"));
    ASSERT_FALSE(program.isEmpty());
    QProcess tavik;
    tavik.setProcessChannelMode(QProcess::ForwardedChannels);
    tavik.setWorkingDirectory(run.runDirectory().path());
    tavik.start(program, {});
    ASSERT_TRUE(tavik.waitForStarted(5000));

    const QString first = WaitForWindow(tavik.processId(), kReminderTitle, 10000);
    ASSERT_FALSE(first.isEmpty());
    QTest::qWait(300);
    const QImage shot = Screenshot(first);
    SavePicture(shot, QStringLiteral("tavik_plain_text.png"));
    // Some forty characters in orange: one shape or more each; an image (or its broken
    // sign) would leave the area almost empty.
    const TextShapes text = CountTextShapes(shot, kTextArea, IsOrangeText);
    EXPECT_GT(text.shapes, 30);
    EXPECT_FALSE(fifo.readerSeen()) << "the memo's text opened the FIFO it names";

    ClickIKnow(first);
    QString second;
    ASSERT_EVENTUALLY(!(second = FindWindow(tavik.processId(), kReminderTitle)).isEmpty()
                          && second != first,
                      2000);
    QTest::qWait(300);
    EXPECT_GT(CountTextShapes(Screenshot(second), kTextArea, IsOrangeText).shapes, 2);

    ASSERT_TRUE(TavikIniSettings(run.runDirectory()).setRunFlag(false));
    ClickIKnow(second);
    EXPECT_TRUE(tavik.waitForFinished(5000));
    EXPECT_EQ(tavik.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(fifo.readerSeen());
}
