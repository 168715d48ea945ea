#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <ctime>

// Watches the GUI thread with a 1 ms timer while the event loop runs: the longest gap between two ticks is the
// longest time a user's input would wait. On a busy machine such a gap also holds time the thread only waited for
// a core, so the thread's own CPU time between two ticks is kept too: the part of a stall that is the client's work.
class GuiStallWatch
{
public:
    // A benchmark that counts its process's CPU time ticks less often: on a virtual machine each wake-up costs
    // enough CPU of its own to show in the client's figure.
    explicit GuiStallWatch(int intervalMs = 1)
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(intervalMs);
        QObject::connect(&m_tick, &QTimer::timeout, &m_tick, [this] { tick(); });
    }

    void start()
    {
        m_cpuAtTick = threadCpuNs();
        m_sinceTick.start();
        m_tick.start();
    }

    void stop()
    {
        tick();
        m_tick.stop();
    }

    qint64 longestGapNs() const { return m_longestGap; }
    qint64 longestWorkNs() const { return m_longestWork; }

private:
    static qint64 threadCpuNs()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    void tick()
    {
        const qint64 cpu = threadCpuNs();
        m_longestGap = std::max(m_longestGap, m_sinceTick.nsecsElapsed());
        m_longestWork = std::max(m_longestWork, cpu - m_cpuAtTick);
        m_cpuAtTick = cpu;
        m_sinceTick.restart();
    }

    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_cpuAtTick = 0;
    qint64 m_longestGap = 0;
    qint64 m_longestWork = 0;
};
