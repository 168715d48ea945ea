#pragma once

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <functional>
#include <limits>
#include <sys/resource.h>

// The shortest or the longest of several runs of the work, in nanoseconds: the least disturbed measurement of it,
// or the worst stall a user meets.
inline qint64 extremeOf(int runs, bool longest, const std::function<void()> &work)
{
    qint64 extreme = longest ? 0 : std::numeric_limits<qint64>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        extreme = longest ? std::max(extreme, timer.nsecsElapsed()) : std::min(extreme, timer.nsecsElapsed());
    }
    return extreme;
}

inline qint64 bestOf(int runs, const std::function<void()> &work)
{
    return extremeOf(runs, false, work);
}

// The work's time as a multiple of the baseline's, with two decimals.
inline QString ratioText(qint64 work, qint64 baseline)
{
    return QString::number(double(work) / double(std::max<qint64>(baseline, 1)), 'f', 2);
}

// The CPU time (user and system) of every thread of this process so far, in nanoseconds.
inline qint64 processCpuNs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval &time) { return qint64(time.tv_sec) * 1000000000 + qint64(time.tv_usec) * 1000; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// The page faults of this process so far that needed no read from disk: the first touch of each fresh page of the
// heap among them.
inline qint64 processMinorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_minflt);
}

inline qint64 longestOf(int runs, const std::function<void()> &work)
{
    return extremeOf(runs, true, work);
}
