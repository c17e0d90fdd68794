#include "idle_cost_report.h"

#include <algorithm>
#include <cstdio>

namespace {

void PrintRow(const IdleCost& cost)
{
    std::printf("%-12s %9.1f %8.1f %12.1f %14.2f\n", qPrintable(cost.process), cost.cpuMs,
                cost.residentMb, cost.peakResidentMb, cost.wakeupsPerSecond);
}

void PrintThreads(const IdleCost& cost, double seconds)
{
    QList<ThreadSwitches> threads = cost.threads;
    std::stable_sort(threads.begin(), threads.end(),
                     [](const ThreadSwitches& a, const ThreadSwitches& b) {
                         return a.total() > b.total();
                     });
    std::printf("\nthreads of %s (context switches in the window)\n", qPrintable(cost.process));
    std::printf("  %-8s %-24s %10s %13s %8s\n", "tid", "name", "voluntary", "nonvoluntary",
                "per_s");
    for (const ThreadSwitches& thread : threads) {
        const QString name = thread.ended ? thread.name + QStringLiteral(" (ended)") : thread.name;
        std::printf("  %-8d %-24s %10llu %13llu %8.2f\n", thread.tid, qPrintable(name),
                    static_cast<unsigned long long>(thread.voluntary),
                    static_cast<unsigned long long>(thread.nonvoluntary),
                    static_cast<double>(thread.total()) / seconds);
    }
}

} // namespace

void PrintIdleCostReport(const QString& display, double seconds, const IdleCost& clock,
                         const IdleCost& minimal)
{
    std::printf("idle cost over %.1f s on %s, side by side\n", seconds, qPrintable(display));
    std::printf("%-12s %9s %8s %12s %14s\n", "process", "cpu_ms", "rss_mb", "peak_rss_mb",
                "wakeups_per_s");
    PrintRow(clock);
    PrintRow(minimal);
    std::printf("cpu %s/minimal: ", qPrintable(clock.process));
    if (minimal.cpuMs > 0.0)
        std::printf("%.2fx", clock.cpuMs / minimal.cpuMs);
    else
        std::printf("n/a (the minimal clock used no measurable time)");
    std::printf("   rss difference: %+.1f MB\n", clock.residentMb - minimal.residentMb);
    PrintThreads(clock, seconds);
    PrintThreads(minimal, seconds);
    std::fflush(stdout);
}
