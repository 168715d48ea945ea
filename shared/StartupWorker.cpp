/*
 * Runs one function on one thread; the thread pointer doubles as the started flag and stays set
 * after the work ends, so a second start is ignored.
 */
#include "StartupWorker.h"

#include <QThread>

StartupWorker::StartupWorker() = default;

StartupWorker::~StartupWorker()
{
    wait();
}

void StartupWorker::wait()
{
    if (m_thread)
        m_thread->wait();
}

void StartupWorker::start(const std::function<void()> &work)
{
    if (m_thread)
        return;
    m_thread.reset(QThread::create(work));
    m_thread->start();
}

bool StartupWorker::isStarted() const
{
    return bool(m_thread);
}
