#include "termination_signals.h"

#include "platform_log.h"

#include <QCoreApplication>
#include <QtGlobal>

void TerminationSignals::quitApplicationOnRequest()
{
    connect(this, &TerminationSignals::requested, QCoreApplication::instance(),
            [] { QCoreApplication::exit(0); });
}

#ifdef Q_OS_UNIX

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 2> kHandledSignals{SIGTERM, SIGINT};

// Read by the handler: set before the handlers go in, cleared after they are out.
volatile std::sig_atomic_t gWriteEnd = -1;
volatile std::sig_atomic_t gGraceSeconds = 0;
volatile std::sig_atomic_t gAlarmSet = 0;
struct sigaction gPreviousAlarmAction { };
int gReadEnd = -1;
std::array<struct sigaction, kHandledSignals.size()> gPreviousActions{};
std::array<bool, kHandledSignals.size()> gInstalled{};

extern "C" void OnTerminationSignal(int signalNumber)
{
    // Only async-signal-safe calls here; errno belongs to the code this interrupted.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: with the pair full a request is already pending, so a lost byte is fine.
    [[maybe_unused]] const ssize_t written = ::write(gWriteEnd, &byte, 1);
    // The program ends by the alarm's default action should its event loop never get to
    // the request, or its closing steps never finish.
    if (gAlarmSet == 0 && gGraceSeconds > 0) {
        gAlarmSet = 1;
        ::alarm(static_cast<unsigned>(gGraceSeconds));
    }
    errno = savedErrno;
}

bool MakePair()
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0)
        return false;
    gReadEnd = ends[0];
    gWriteEnd = ends[1];
    return true;
}

void ClosePair()
{
    if (gReadEnd >= 0)
        ::close(gReadEnd);
    if (gWriteEnd >= 0)
        ::close(gWriteEnd);
    gReadEnd = -1;
    gWriteEnd = -1;
}

void RestorePreviousActions()
{
    for (std::size_t i = 0; i < kHandledSignals.size(); ++i) {
        if (gInstalled[i])
            ::sigaction(kHandledSignals[i], &gPreviousActions[i], nullptr);
        gInstalled[i] = false;
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent, std::chrono::seconds grace)
    : QObject(parent)
{
    if (gReadEnd >= 0) {
        qCWarning(lcPlatform, "termination signals are already handled elsewhere");
        return;
    }
    if (!MakePair()) {
        qCWarning(lcPlatform, "no socket pair for termination signals: %s", std::strerror(errno));
        return;
    }
    gGraceSeconds = static_cast<std::sig_atomic_t>(grace.count());
    gAlarmSet = 0;
    // The alarm's own action, to end the process, whatever it was set to before.
    struct sigaction alarmAction { };
    alarmAction.sa_handler = SIG_DFL;
    sigemptyset(&alarmAction.sa_mask);
    ::sigaction(SIGALRM, &alarmAction, &gPreviousAlarmAction);
    notifier_ = new QSocketNotifier(gReadEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);

    struct sigaction action { };
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls keep the rest of the program unaware of the interruption.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kHandledSignals.size(); ++i) {
        // A signal the program was started ignoring (e.g. SIGINT behind "&" in a
        // script) stays ignored, as the one who started it asked.
        ::sigaction(kHandledSignals[i], nullptr, &gPreviousActions[i]);
        if (gPreviousActions[i].sa_handler == SIG_IGN)
            continue;
        gInstalled[i] = ::sigaction(kHandledSignals[i], &action, nullptr) == 0;
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    RestorePreviousActions();
    ::alarm(0);
    ::sigaction(SIGALRM, &gPreviousAlarmAction, nullptr);
    gGraceSeconds = 0;
    delete notifier_;
    notifier_ = nullptr;
    ClosePair();
}

void TerminationSignals::onReadable()
{
    unsigned char byte = 0;
    const ssize_t got = ::read(gReadEnd, &byte, 1);
    if (got != 1 || emitted_)
        return;
    emitted_ = true;
    // From now on a further signal does what it would without us.
    RestorePreviousActions();
    emit requested(static_cast<int>(byte));
}

#else

TerminationSignals::TerminationSignals(QObject* parent, std::chrono::seconds)
    : QObject(parent)
{
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::onReadable()
{
}

#endif
