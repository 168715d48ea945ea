#include "PacedCallQueue.h"

#include <QElapsedTimer>

PacedCallQueue::PacedCallQueue(QObject *parent, int budgetMs)
    : QObject(parent)
    , m_budgetNs(qint64(budgetMs) * 1000000)
{ }

void PacedCallQueue::enqueue(std::function<void()> call)
{
    m_calls.push_back(std::move(call));
    schedule();
}

void PacedCallQueue::schedule()
{
    // A posted call: the event loop delivers what was posted while it delivers posted events only on its next pass.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &PacedCallQueue::runSome, Qt::QueuedConnection);
}

bool PacedCallQueue::isEmpty() const
{
    return m_calls.empty();
}

void PacedCallQueue::runSome()
{
    m_scheduled = false;
    QElapsedTimer pass;
    pass.start();
    do {
        // Taken out first: a call may queue further calls.
        const std::function<void()> call = std::move(m_calls.front());
        m_calls.pop_front();
        call();
    } while (!m_calls.empty() && pass.nsecsElapsed() < m_budgetNs);
    if (!m_calls.empty())
        schedule();
}
