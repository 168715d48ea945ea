#include "desktop/model/ReadWriteLockable.h"

#include <QElapsedTimer>
#include <QThread>

ReadWriteLockable::ReadWriteLockable()
    : m_lock(std::make_unique<QReadWriteLock>(QReadWriteLock::NonRecursive))
{ }

ReadWriteLockable::~ReadWriteLockable() = default;

void ReadWriteLockable::lockForRead() const
{
    if (m_lock->tryLockForRead())
        return;
    m_waitingReaders.fetch_add(1, std::memory_order_relaxed);
    m_lock->lockForRead();
    m_waitingReaders.fetch_sub(1, std::memory_order_relaxed);
}

void ReadWriteLockable::lockForWrite() const
{
    giveWayToReaders();
    m_lock->lockForWrite();
}

void ReadWriteLockable::giveWayToReaders() const
{
    if (m_waitingReaders.load(std::memory_order_relaxed) == 0)
        return;
    QElapsedTimer waited;
    waited.start();
    while (m_waitingReaders.load(std::memory_order_relaxed) > 0 && waited.nsecsElapsed() < GiveWayMicroseconds * 1000)
        QThread::usleep(20);
}
