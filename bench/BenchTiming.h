#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <limits>

// The shortest of several runs of the work, in nanoseconds: the least disturbed measurement of it.
inline qint64 bestOf(int runs, const std::function<void()> &work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}
