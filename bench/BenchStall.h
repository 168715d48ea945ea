#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

// Watches the GUI thread with a 1 ms timer while the event loop runs: the longest gap between two ticks is the
// longest time a user's input would wait. On a busy machine such a gap also holds time the thread only waited for
// a core, so the thread's own CPU time between two ticks is kept too: the part of a stall that is the client's work.
// The longest gap is split further by the kernel's scheduler statistics: the time the thread was ready but found no
// core. What is neither work nor that wait is time the thread slept, e.g. on a lock a worker held.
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
        const QByteArray path = "/proc/self/task/" + QByteArray::number(qint64(syscall(SYS_gettid))) + "/schedstat";
        m_schedStat = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    }

    ~GuiStallWatch()
    {
        if (m_schedStat >= 0)
            ::close(m_schedStat);
    }

    GuiStallWatch(const GuiStallWatch &) = delete;
    GuiStallWatch &operator=(const GuiStallWatch &) = delete;

    void start()
    {
        m_cpuAtTick = threadCpuNs();
        m_queuedAtTick = queuedNs();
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
    // Within the longest gap: the thread's own CPU, and the time it was ready to run but waited for a core.
    qint64 longestGapWorkNs() const { return m_longestGapWork; }
    qint64 longestGapQueuedNs() const { return m_longestGapQueued; }

private:
    static qint64 threadCpuNs()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    // The second field of the thread's scheduler statistics: nanoseconds spent runnable on a run queue.
    qint64 queuedNs() const
    {
        char text[96] {};
        if (m_schedStat < 0 || ::pread(m_schedStat, text, sizeof text - 1, 0) <= 0)
            return 0;
        const char *field = text;
        while (*field && *field != ' ')
            ++field;
        return std::strtoll(field, nullptr, 10);
    }

    void tick()
    {
        const qint64 cpu = threadCpuNs();
        const qint64 queued = queuedNs();
        const qint64 gap = m_sinceTick.nsecsElapsed();
        if (gap > m_longestGap) {
            m_longestGap = gap;
            m_longestGapWork = cpu - m_cpuAtTick;
            m_longestGapQueued = queued - m_queuedAtTick;
        }
        m_longestWork = std::max(m_longestWork, cpu - m_cpuAtTick);
        m_cpuAtTick = cpu;
        m_queuedAtTick = queued;
        m_sinceTick.restart();
    }

    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_cpuAtTick = 0;
    qint64 m_longestGap = 0;
    qint64 m_longestWork = 0;
    qint64 m_queuedAtTick = 0;
    qint64 m_longestGapWork = 0;
    qint64 m_longestGapQueued = 0;
    int m_schedStat = -1;
};

// Posts the GUI thread an event from a thread of its own every few milliseconds and keeps the longest time one
// waited to be handled: how long the user's input would wait, without the period of a watching timer, which a gap
// between two of its ticks holds as well.
class GuiLatencyProbe : public QObject
{
public:
    GuiLatencyProbe() { m_clock.start(); }
    ~GuiLatencyProbe() override { stop(); }

    void start()
    {
        m_running = true;
        m_poster = std::thread([this] {
            while (m_running) {
                QCoreApplication::postEvent(this, new Stamp(m_clock.nsecsElapsed()));
                std::this_thread::sleep_for(std::chrono::milliseconds(PeriodMs));
            }
        });
    }

    void stop()
    {
        m_running = false;
        if (m_poster.joinable())
            m_poster.join();
        QCoreApplication::removePostedEvents(this, stampType());
    }

    qint64 longestWaitNs() const { return m_longestWait; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != stampType())
            return QObject::event(event);
        m_longestWait = std::max(m_longestWait, m_clock.nsecsElapsed() - static_cast<Stamp *>(event)->postedNs);
        return true;
    }

private:
    static constexpr int PeriodMs = 2;

    static QEvent::Type stampType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    struct Stamp : QEvent
    {
        explicit Stamp(qint64 postedNs)
            : QEvent(stampType())
            , postedNs(postedNs)
        { }
        const qint64 postedNs;
    };

    QElapsedTimer m_clock;
    std::atomic<bool> m_running { false };
    std::thread m_poster;
    qint64 m_longestWait = 0;
};

// Runs the event loop until done() holds, looking every millisecond.
inline void runEventLoopUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start();
    loop.exec();
}
