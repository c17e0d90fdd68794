#include "sound_cost_report.h"

#include <cstdio>

void PrintSoundCostReport(const QString& title, const QList<SoundCostSample>& samples)
{
    std::printf("%s\n", qPrintable(title));
    std::printf("%-26s %7s %8s %12s %15s\n", "moment", "rss_mb", "threads", "cpu_ms_since",
                "child_cpu_since");
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const ProcessUsage& usage = samples[i].usage;
        double cpu = 0.0;
        double childCpu = 0.0;
        if (i > 0) {
            cpu = usage.cpuMs - samples[i - 1].usage.cpuMs;
            childCpu = usage.childCpuMs - samples[i - 1].usage.childCpuMs;
        }
        std::printf("%-26s %7.1f %8lld %12.1f %15.1f\n", qPrintable(samples[i].moment),
                    usage.residentMb, static_cast<long long>(usage.threads.size()), cpu, childCpu);
    }
    if (samples.size() > 1) {
        const double growth = samples.last().usage.residentMb - samples.first().usage.residentMb;
        std::printf("resident memory from the first reading to the last: %+.1f MB\n", growth);
    }
    std::fflush(stdout);
}
