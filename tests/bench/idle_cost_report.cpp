#include "idle_cost_report.h"

#include <algorithm>
#include <cstdio>

namespace {

void PrintRow(const IdleCost& cost)
{
    std::printf("%-12s %8.1f %9.1f %7.1f %12.1f %14.2f\n", qPrintable(cost.process), cost.cpuMs,
                cost.onCpuMs, cost.residentMb, cost.peakResidentMb, cost.wakeupsPerSecond);
}

void PrintRatio(const char* what, double clock, double minimal)
{
    if (minimal > 0.0)
        std::printf("  %s %.2fx", what, clock / minimal);
    else
        std::printf("  %s n/a", what);
}

void PrintThreads(const IdleCost& cost, double seconds)
{
    QList<ThreadUsage> threads = cost.threads;
    std::stable_sort(
        threads.begin(), threads.end(),
        [](const ThreadUsage& a, const ThreadUsage& b) { return a.switches() > b.switches(); });
    std::printf("\nthreads of %s in the window\n", qPrintable(cost.process));
    std::printf("  %-8s %-24s %10s %13s %8s %9s\n", "tid", "name", "voluntary", "nonvoluntary",
                "per_s", "oncpu_ms");
    for (const ThreadUsage& thread : threads) {
        const QString name = thread.ended ? thread.name + QStringLiteral(" (ended)") : thread.name;
        std::printf("  %-8d %-24s %10llu %13llu %8.2f %9.1f\n", thread.tid, qPrintable(name),
                    static_cast<unsigned long long>(thread.voluntary),
                    static_cast<unsigned long long>(thread.nonvoluntary),
                    static_cast<double>(thread.switches()) / seconds,
                    static_cast<double>(thread.onCpuNs) / 1e6);
    }
}

} // namespace

void PrintIdleCostReport(const QString& display, double seconds, const IdleCost& clock,
                         const IdleCost& minimal)
{
    std::printf("idle cost over %.1f s on %s, side by side\n", seconds, qPrintable(display));
    std::printf("%-12s %8s %9s %7s %12s %14s\n", "process", "cpu_ms", "oncpu_ms", "rss_mb",
                "peak_rss_mb", "wakeups_per_s");
    PrintRow(clock);
    PrintRow(minimal);
    std::printf("%s/minimal:", qPrintable(clock.process));
    PrintRatio("cpu", clock.cpuMs, minimal.cpuMs);
    PrintRatio("oncpu", clock.onCpuMs, minimal.onCpuMs);
    std::printf("  rss difference %+.1f MB\n", clock.residentMb - minimal.residentMb);
    PrintThreads(clock, seconds);
    PrintThreads(minimal, seconds);
    std::fflush(stdout);
}
