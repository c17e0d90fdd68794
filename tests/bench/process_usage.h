#pragma once

#include <QList>
#include <QString>

// What one process has used so far, as Linux counts it in /proc.

// One thread's context switches: each voluntary one is the thread going to sleep, so
// voluntary plus nonvoluntary counts its wake-ups.
struct ThreadSwitches {
    int tid = 0;
    QString name; // /proc/PID/task/TID/comm
    quint64 voluntary = 0;
    quint64 nonvoluntary = 0;
    bool ended = false; // gone by the reading that holds it, kept with its last counts

    quint64 total() const { return voluntary + nonvoluntary; }
};

struct ProcessUsage {
    bool valid = false;
    double cpuMs = 0.0;      // user plus system time of every thread
    double residentMb = 0.0; // VmRSS
    QList<ThreadSwitches> threads;

    quint64 contextSwitches() const;
};

// Reads /proc/PID now; valid is false once the process has gone.
ProcessUsage ReadProcessUsage(qint64 pid);

// The threads of the later reading, followed by those of the earlier one that have
// ended since, with their last counts: so a thread that ends between two samples still
// counts up to the earlier one.
QList<ThreadSwitches> WithEndedThreads(const QList<ThreadSwitches>& earlier,
                                       const QList<ThreadSwitches>& later);

// Each thread's switches between two readings; a thread that started in between
// counts from zero, one that ended in between is missing unless the later reading was
// made with WithEndedThreads.
QList<ThreadSwitches> SwitchesBetween(const ProcessUsage& before, const ProcessUsage& after);
