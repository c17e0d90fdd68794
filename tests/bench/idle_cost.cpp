// idle_cost_bench [--seconds N] [--digital] [--programs DIR]: what the real clock costs
// while it only shows the time, held against the smallest Qt clock (minimal_clock)
// running beside it on the same display ($DISPLAY) over the same seconds, so both see
// the same machine. Start-up is left out: sampling begins once both have shown a window
// and settled. With --chimes N, the clock alone around N hourly chimes (chime_cost.h).
#include "bench_programs.h"
#include "chime_cost.h"
#include "idle_cost_report.h"
#include "idle_run_directory.h"
#include "process_usage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSettleMs = 3000;
constexpr int kSampleIntervalMs = 1000;

struct Options {
    int seconds = 60;
    bool digitalStrip = false;
    int chimes = 0;
    QString programsFrom = QStringLiteral(ZORVANE_RUN_DIR);
};

bool ParseOptions(const QCoreApplication& application, Options* options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The clock's idle cost beside a minimal Qt clock."));
    parser.addHelpOption();
    const QCommandLineOption seconds(QStringLiteral("seconds"),
                                     QStringLiteral("Length of the sampling window."),
                                     QStringLiteral("N"), QStringLiteral("60"));
    const QCommandLineOption digital(QStringLiteral("digital"),
                                     QStringLiteral("Run the clock with its digital strip open."));
    const QCommandLineOption chimes(
        QStringLiteral("chimes"),
        QStringLiteral("Instead, read the clock around N hourly chimes on a fake clock."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption programs(
        QStringLiteral("programs"), QStringLiteral("Take the programs from another run directory."),
        QStringLiteral("DIR"), options->programsFrom);
    parser.addOptions({seconds, digital, chimes, programs});
    parser.process(application);
    bool number = false;
    bool chimeNumber = false;
    options->seconds = parser.value(seconds).toInt(&number);
    options->digitalStrip = parser.isSet(digital);
    options->chimes = parser.value(chimes).toInt(&chimeNumber);
    options->programsFrom = parser.value(programs);
    if (!number || options->seconds <= 0 || !chimeNumber || options->chimes < 0) {
        std::fprintf(stderr,
                     "idle_cost_bench: --seconds and --chimes take positive whole numbers\n");
        return false;
    }
    return true;
}

// One program over the sampling window.
struct ProcessSamples {
    ProcessUsage start;
    ProcessUsage end; // the latest sample, holding also the threads that ended on the way
    double peakResidentMb = 0.0;

    void begin(qint64 pid)
    {
        start = ReadProcessUsage(pid);
        end = start;
        peakResidentMb = start.residentMb;
    }

    bool sample(qint64 pid)
    {
        ProcessUsage now = ReadProcessUsage(pid);
        if (!now.valid)
            return false;
        now.threads = WithEndedThreads(end.threads, now.threads);
        end = now;
        peakResidentMb = qMax(peakResidentMb, end.residentMb);
        return true;
    }
};

// Reads both processes at the window's ends and their resident size every interval
// between; reading /proc wakes neither of them.
bool SampleWindow(qint64 clockPid, qint64 minimalPid, int seconds, ProcessSamples* clock,
                  ProcessSamples* minimal, double* elapsedSeconds)
{
    QElapsedTimer elapsed;
    clock->begin(clockPid);
    minimal->begin(minimalPid);
    if (!clock->start.valid || !minimal->start.valid) {
        std::fprintf(stderr, "idle_cost_bench: a program ended before sampling began\n");
        return false;
    }
    elapsed.start();
    const qint64 windowMs = qint64{seconds} * 1000;
    while (true) {
        const qint64 left = windowMs - elapsed.elapsed();
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, kSampleIntervalMs)));
        if (!clock->sample(clockPid) || !minimal->sample(minimalPid)) {
            std::fprintf(stderr, "idle_cost_bench: a program ended while being sampled\n");
            return false;
        }
        if (left <= 0)
            break;
    }
    *elapsedSeconds = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
    return true;
}

IdleCost CostOf(const QString& name, const ProcessSamples& samples, double seconds)
{
    const ProcessUsage used = UsageBetween(samples.start, samples.end);
    IdleCost cost;
    cost.process = name;
    cost.cpuMs = used.cpuMs;
    cost.onCpuMs = used.onCpuMs();
    cost.residentMb = used.residentMb;
    cost.peakResidentMb = samples.peakResidentMb;
    cost.wakeupsPerSecond = static_cast<double>(used.switches()) / seconds;
    cost.threads = used.threads;
    return cost;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Options options;
    if (!ParseOptions(application, &options))
        return 2;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fprintf(stderr, "idle_cost_bench: no DISPLAY; tests/bench/idle_cost.sh starts one\n");
        return 2;
    }

    IdleRunDirectory run(options.programsFrom);
    QString error;
    if (!run.prepare(options.digitalStrip, &error)) {
        std::fprintf(stderr, "idle_cost_bench: %s\n", qPrintable(error));
        return 1;
    }
    if (options.chimes > 0)
        return RunChimeCost(run, options.chimes);
    const std::unique_ptr<QProcess> clock
        = StartBenchProgram(run.path() + QStringLiteral("/clock"), run.path());
    const std::unique_ptr<QProcess> minimal
        = StartBenchProgram(QStringLiteral(IDLE_COST_MINIMAL_CLOCK), run.path());
    if (!clock || !minimal)
        return 1;
    const qint64 clockPid = clock->processId();
    const qint64 minimalPid = minimal->processId();
    bool measured = WaitForBenchWindows({clockPid, minimalPid});
    if (measured)
        QThread::msleep(kSettleMs);

    ProcessSamples clockSamples;
    ProcessSamples minimalSamples;
    double seconds = 0.0;
    measured = measured
        && SampleWindow(clockPid, minimalPid, options.seconds, &clockSamples, &minimalSamples,
                        &seconds);
    StopBenchProgram(*clock);
    StopBenchProgram(*minimal);
    if (!measured)
        return 1;

    const QString clockName
        = options.digitalStrip ? QStringLiteral("clock+strip") : QStringLiteral("clock");
    PrintIdleCostReport(QString::fromLocal8Bit(display), seconds,
                        CostOf(clockName, clockSamples, seconds),
                        CostOf(QStringLiteral("minimal"), minimalSamples, seconds));
    return 0;
}
