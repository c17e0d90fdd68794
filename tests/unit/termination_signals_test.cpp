// SIGTERM and SIGINT turned into one request on the event loop.
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The word struct is needed in the return type, because the function sigaction hides the type of
// the same name.
struct sigaction CurrentAction(int signalNumber)
{
    // With a null new action, sigaction only reports the installed one and changes nothing.
    struct sigaction action { };
    sigaction(signalNumber, nullptr, &action);
    return action;
}

// Serves as an address to recognise; no signal is raised while it is installed.
void OtherHandler(int)
{
}

} // namespace

TEST(TerminationSignalsTest, SigtermBecomesOneRequestOnTheEventLoop)
{
    TerminationSignals termination;
    ASSERT_TRUE(termination.isActive());
    QSignalSpy requested(&termination, &TerminationSignals::requested);

    // raise returns only after the handler has run in this thread, so the count of 0 below is
    // taken after delivery.
    ASSERT_EQ(std::raise(SIGTERM), 0);
    // Nothing of the program runs inside the handler.
    EXPECT_EQ(requested.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requested.count() == 1; }, 5000));
    EXPECT_EQ(requested.at(0).at(0).toInt(), SIGTERM);
}

TEST(TerminationSignalsTest, SignalsBeforeTheLoopRunsMakeOneRequest)
{
    TerminationSignals termination;
    QSignalSpy requested(&termination, &TerminationSignals::requested);

    ASSERT_EQ(std::raise(SIGINT), 0);
    ASSERT_EQ(std::raise(SIGINT), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requested.count() == 1; }, 5000));
    // qWaitFor stops at the first request; the extra 100 ms give a second one time to show up.
    QTest::qWait(100);
    EXPECT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toInt(), SIGINT);
    // The request made, a further signal is handled as before: here by the default action.
    EXPECT_EQ(CurrentAction(SIGINT).sa_handler, SIG_DFL);
}

TEST(TerminationSignalsTest, EarlierHandlersComeBackAndIgnoredSignalsStayIgnored)
{
    std::signal(SIGTERM, OtherHandler);
    // Set before the object exists, since it goes by the action it finds at construction.
    std::signal(SIGINT, SIG_IGN);
    {
        TerminationSignals termination;
        EXPECT_NE(CurrentAction(SIGTERM).sa_handler, OtherHandler);
        EXPECT_EQ(CurrentAction(SIGINT).sa_handler, SIG_IGN);
    }
    EXPECT_EQ(CurrentAction(SIGTERM).sa_handler, OtherHandler);
    EXPECT_EQ(CurrentAction(SIGINT).sa_handler, SIG_IGN);
    // Signal actions belong to the whole process, so the defaults are put back for whatever test
    // runs next.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

// A program stuck where its event loop never runs, as the clock once was in the open of a
// FIFO with no writer: the child is this test program again, stuck so.
const char kStuckFifoVariable[] = "ZORVANE_STUCK_ON_FIFO";

TEST(TerminationSignalsStuck, BlocksInTheOpenOfAFifoWhenStartedByTheTest)
{
    const QByteArray fifo = qgetenv(kStuckFifoVariable);
    if (fifo.isEmpty())
        GTEST_SKIP() << "runs only as a child process of TerminationSignalsTest.AStuckProgram…";
    TerminationSignals termination(nullptr, std::chrono::seconds(1));
    std::puts("stuck");
    std::fflush(stdout);
    ::open(fifo.constData(), O_RDONLY); // no writer ever comes
    ADD_FAILURE() << "the open returned";
}

TEST(TerminationSignalsTest, AStuckProgramStillEndsOnSigtermAfterTheGracePeriod)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kStuckFifoVariable), fifo);
    child.setProcessEnvironment(environment);
    child.setChildProcessModifier([] { std::signal(SIGTERM, SIG_DFL); });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TerminationSignalsStuck.*")});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            child.waitForReadyRead(10);
            return child.readAllStandardOutput().contains("stuck")
                || child.state() == QProcess::NotRunning;
        },
        10000));
    ASSERT_EQ(child.state(), QProcess::Running);
    QTest::qWait(100); // into the open

    QElapsedTimer sinceSignal;
    sinceSignal.start();
    child.terminate();
    ASSERT_TRUE(child.waitForFinished(10000)) << "SIGTERM did not end a stuck program";
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "ended by the alarm, not by its loop";
    EXPECT_GE(sinceSignal.elapsed(), 900) << "the grace period was not given";
}
