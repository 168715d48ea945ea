#pragma once

#include <QReadWriteLock>
#include <memory>

// One read/write lock for a shared container. Locking and unlocking are separate calls so that a class can hold
// the lock across the branches of one operation; it pairs them itself, on every early return too. Not recursive:
// a reader must not take it for writing, and a writer must not take it again.
class ReadWriteLockable
{
public:
    ReadWriteLockable();
    ReadWriteLockable(const ReadWriteLockable &) = delete;
    ReadWriteLockable &operator=(const ReadWriteLockable &) = delete;
    ~ReadWriteLockable();

    void lockForRead() const { m_lock->lockForRead(); }
    void unlockRead() const { m_lock->unlock(); }
    void lockForWrite() const { m_lock->lockForWrite(); }
    void unlockWrite() const { m_lock->unlock(); }

private:
    std::unique_ptr<QReadWriteLock> m_lock;
};
