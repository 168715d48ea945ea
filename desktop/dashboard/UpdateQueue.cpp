#include "desktop/dashboard/UpdateQueue.h"

#include "desktop/core/CentralInformationManager.h"
#include "shared/VraxDesktopApplication.h"

#include <QMutexLocker>

UpdateQueue::UpdateQueue(QObject *parent)
    : QObject(parent)
    , m_manager(CentralInformationManager::instance())
{
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &UpdateQueue::onUpdateTimeout);
}

QList<int> UpdateQueue::waitingIds() const
{
    QMutexLocker locker(&m_mutex);
    return m_queue;
}

void UpdateQueue::onEnqueUpdateForId(int sqlId)
{
    onEnqueUpdateForIds({ sqlId });
}

void UpdateQueue::onEnqueUpdateForIds(const QList<int> &sqlIds)
{
    bool appended = false;
    {
        QMutexLocker locker(&m_mutex);
        for (int sqlId : sqlIds) {
            if (m_queue.contains(sqlId))
                continue;
            m_queue.append(sqlId);
            appended = true;
        }
    }
    if (appended && !m_timer.isActive())
        m_timer.start();
}

void UpdateQueue::onUpdateTimeout()
{
    int sqlId = 0;
    bool taken = false;
    bool empty = true;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_queue.isEmpty()) {
            sqlId = m_queue.takeFirst();
            taken = true;
        }
        empty = m_queue.isEmpty();
    }
    if (empty)
        m_timer.stop();
    // An account removed while it waited is dropped without a poll. The polls are the window's own, not the user's
    // refresh: the syncs the window started as it began to follow the account have loaded what is fresh already.
    if (!taken || !m_manager->contains(sqlId))
        return;
    QTimer::singleShot(0, this, [sqlId] { VraxDesktopApplication::instance()->pollAccount(sqlId); });
}

#include "moc_UpdateQueue.cpp"
