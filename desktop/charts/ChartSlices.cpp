/*
 * Runs the work in time-limited slices queued as zero-delay timers, with m_queued keeping a second
 * one from being queued while one waits.
 */
#include "desktop/charts/ChartSlices.h"

#include <QElapsedTimer>
#include <QTimer>

ChartSlices::ChartSlices(int sliceMs, Work work, QObject *parent)
    : QObject(parent)
    , m_sliceMs(sliceMs)
    , m_work(std::move(work))
{ }

void ChartSlices::schedule()
{
    if (m_queued)
        return;
    m_queued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the slice runs, or its own call to schedule would queue nothing.
        m_queued = false;
        runNow();
    });
}

void ChartSlices::runNow()
{
    QElapsedTimer slice;
    slice.start();
    if (m_work([this, &slice] { return slice.elapsed() < m_sliceMs; }))
        schedule();
}

#include "moc_ChartSlices.cpp"
