#pragma once

#include <QList>
#include <QString>

// What one process has used so far, as Linux counts it in /proc.

// One thread's context switches and time on a processor. Each voluntary switch is the
// thread going to sleep, so voluntary plus nonvoluntary counts its wake-ups.
struct ThreadUsage {
    int tid = 0;
    QString name; // /proc/PID/task/TID/comm
    quint64 voluntary = 0;
    quint64 nonvoluntary = 0;
    quint64 onCpuNs = 0; // the scheduler's own count (schedstat), finer than clock ticks
    bool ended = false; // gone by the reading that holds it, kept with its last counts

    quint64 switches() const { return voluntary + nonvoluntary; }
};

struct ProcessUsage {
    bool valid = false;
    double cpuMs = 0.0; // user plus system time of every thread, in clock ticks
    double childCpuMs = 0.0; // the same of its children that ended and were waited for
    double residentMb = 0.0; // VmRSS
    QList<ThreadUsage> threads;

    quint64 switches() const;
    double onCpuMs() const;
};

// Reads /proc/PID now; valid is false once the process has gone.
ProcessUsage ReadProcessUsage(qint64 pid);

// The threads of the later reading, followed by those of the earlier one that have
// ended since, with their last counts: so a thread that ends between two samples still
// counts up to the earlier one.
QList<ThreadUsage> WithEndedThreads(const QList<ThreadUsage>& earlier,
                                    const QList<ThreadUsage>& later);

// What was used between two readings, with the later resident size. A thread that
// started in between counts from zero; one that ended in between is missing unless the
// later reading was made with WithEndedThreads.
ProcessUsage UsageBetween(const ProcessUsage& before, const ProcessUsage& after);
