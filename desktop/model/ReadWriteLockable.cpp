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

// A writer that queued would hold back every reader that comes after it, each reader then waiting for the writer
// to be woken, to write and to wake it in turn. While the writer only tries, readers come and go, and it takes the
// lock in a pause between them; readers that already wait for a write go first.
void ReadWriteLockable::lockForWrite() const
{
    QElapsedTimer waited;
    waited.start();
    do {
        if (m_waitingReaders.load(std::memory_order_relaxed) == 0 && m_lock->tryLockForWrite())
            return;
        QThread::usleep(20);
    } while (waited.nsecsElapsed() < GiveWayMicroseconds * 1000);
    m_lock->lockForWrite();
}
