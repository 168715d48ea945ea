/*
 * Starts a status poll for one account or for all of them, and stops the polls still running on
 * request. Each poll is a StatusUpdateTask on a new thread, and a chain of signals deletes both.
 * m_taskThreads only observes the threads through QPointers and has no lock, so the methods that
 * use it have to run on one thread.
 */
#include "UpdateThread.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/StatusUpdateTask.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <algorithm>
#include <utility>

UpdateThread::UpdateThread(QObject *parent)
    : BaseUpdateThread(parent)
{
    setObjectName(QStringLiteral("UpdateThread"));
}

UpdateThread::~UpdateThread() = default;

void UpdateThread::stop()
{
    qDebug() << "Stopping thread";
    // quit is safe from any thread: it ends the thread's event loop at its next turn.
    qDebug() << "Quitting";
    quit();
}

void UpdateThread::tick()
{
    update(true);
}

void UpdateThread::update(bool automatic)
{
    qDebug() << "Updating all threads";
    for (const QSharedPointer<Account> &account : CentralInformationManager::instance()->sharedAccounts())
        startTask(account, automatic);
}

void UpdateThread::update(int sqlId, bool automatic)
{
    // An id without an account starts nothing.
    if (const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(sqlId))
        startTask(account, automatic);
}

void UpdateThread::startTask(const QSharedPointer<Account> &account, bool automatic)
{
    auto *task = new StatusUpdateTask(account, automatic);
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("StatusUpdateTask"));
    task->moveToThread(thread);
    connect(thread, &QThread::started, task, &StatusUpdateTask::update);
    // The task is deleted first, while its thread's event loop still runs to carry out the
    // deletion; only its destruction quits that loop. The thread object goes last, once it has
    // finished.
    connect(task, &StatusUpdateTask::finished, task, &QObject::deleteLater);
    connect(task, &QObject::destroyed, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Pointers to deleted threads have become null; dropping them at each start keeps the list
    // from growing.
    m_taskThreads.removeAll(nullptr);
    m_taskThreads.append(thread);
    thread->start(QThread::InheritPriority);
}

int UpdateThread::runningTasks() const
{
    return int(std::count_if(m_taskThreads.cbegin(), m_taskThreads.cend(),
        [](const QPointer<QThread> &thread) { return thread && thread->isRunning(); }));
}

int UpdateThread::stopTasks(int timeoutMs)
{
    int notStopped = 0;
    // The waits follow one another: three stuck threads at 1000 ms hold the caller for about three
    // seconds.
    for (const QPointer<QThread> &thread : std::as_const(m_taskThreads)) {
        if (thread && !stopThread(thread, timeoutMs))
            ++notStopped;
    }
    m_taskThreads.removeAll(nullptr);
    return notStopped;
}

bool stopThread(QThread *thread, int timeoutMs)
{
    if (!thread || !thread->isRunning())
        return true;
    // quit only ends the event loop, so a slot in progress runs to its end first and may use up
    // the timeout.
    thread->quit();
    if (thread->wait(QDeadlineTimer(timeoutMs)))
        return true;
    qCritical() << "Thread" << thread->objectName() << "did not stop within" << timeoutMs << "ms; left running";
    return false;
}

#include "moc_UpdateThread.cpp"
