#include "process_usage.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <unistd.h>

namespace {

QByteArray ReadProcFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll(); // proc files report no size: read to their end
}

// A "Key:   value" line of a /proc status file, as a number ("VmRSS:  1234 kB" gives 1234).
quint64 StatusNumber(const QByteArray& status, const QByteArray& key)
{
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toULongLong();
    }
    return 0;
}

// utime plus stime in clock ticks, and cutime plus cstime (its waited-for children's).
// The command name in parentheses may hold spaces, so the fields are counted from the
// last ')': state is the first after it, utime the twelfth, stime the thirteenth, then
// cutime and cstime (fields 3 and 14 to 17 of proc(5)).
bool ReadCpuTicks(qint64 pid, quint64* ticks, quint64* childTicks)
{
    const QByteArray stat = ReadProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 15)
        return false;
    *ticks = fields[11].toULongLong() + fields[12].toULongLong();
    *childTicks = fields[13].toULongLong() + fields[14].toULongLong();
    return true;
}

QList<ThreadUsage> ReadThreads(qint64 pid)
{
    QList<ThreadUsage> threads;
    const QString taskDir = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(taskDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray status = ReadProcFile(taskDir + u'/' + tid + QStringLiteral("/status"));
        if (status.isEmpty())
            continue; // ended while being read
        ThreadUsage thread;
        thread.tid = tid.toInt();
        thread.name = QString::fromUtf8(
            ReadProcFile(taskDir + u'/' + tid + QStringLiteral("/comm")).trimmed());
        thread.voluntary = StatusNumber(status, "voluntary_ctxt_switches");
        thread.nonvoluntary = StatusNumber(status, "nonvoluntary_ctxt_switches");
        // "run-ns wait-ns timeslices"
        thread.onCpuNs = ReadProcFile(taskDir + u'/' + tid + QStringLiteral("/schedstat"))
                             .split(' ')
                             .value(0)
                             .toULongLong();
        threads.append(thread);
    }
    return threads;
}

} // namespace

quint64 ProcessUsage::switches() const
{
    quint64 sum = 0;
    for (const ThreadUsage& thread : threads)
        sum += thread.switches();
    return sum;
}

double ProcessUsage::onCpuMs() const
{
    quint64 sum = 0;
    for (const ThreadUsage& thread : threads)
        sum += thread.onCpuNs;
    return static_cast<double>(sum) / 1e6;
}

ProcessUsage ReadProcessUsage(qint64 pid)
{
    ProcessUsage usage;
    quint64 ticks = 0;
    quint64 childTicks = 0;
    if (!ReadCpuTicks(pid, &ticks, &childTicks))
        return usage;
    static const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    usage.cpuMs = static_cast<double>(ticks) * msPerTick;
    usage.childCpuMs = static_cast<double>(childTicks) * msPerTick;
    const QByteArray status = ReadProcFile(QStringLiteral("/proc/%1/status").arg(pid));
    usage.residentMb = static_cast<double>(StatusNumber(status, "VmRSS")) / 1024.0;
    usage.threads = ReadThreads(pid);
    usage.valid = true;
    return usage;
}

QList<ThreadUsage> WithEndedThreads(const QList<ThreadUsage>& earlier,
                                    const QList<ThreadUsage>& later)
{
    QList<ThreadUsage> threads = later;
    for (const ThreadUsage& thread : earlier) {
        const bool running = std::any_of(later.begin(), later.end(),
                                         [&](const ThreadUsage& t) { return t.tid == thread.tid; });
        if (!running) {
            threads.append(thread);
            threads.last().ended = true;
        }
    }
    return threads;
}

ProcessUsage UsageBetween(const ProcessUsage& before, const ProcessUsage& after)
{
    ProcessUsage between = after;
    between.cpuMs = after.cpuMs - before.cpuMs;
    between.childCpuMs = after.childCpuMs - before.childCpuMs;
    for (ThreadUsage& change : between.threads) {
        for (const ThreadUsage& earlier : before.threads) {
            if (earlier.tid == change.tid) {
                change.voluntary -= earlier.voluntary;
                change.nonvoluntary -= earlier.nonvoluntary;
                change.onCpuNs -= earlier.onCpuNs;
                break;
            }
        }
    }
    return between;
}
