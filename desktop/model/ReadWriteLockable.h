#pragma once

#include <QReadWriteLock>
#include <atomic>
#include <memory>

// One read/write lock for a shared container. Locking and unlocking are separate calls so that a class can hold
// the lock across the branches of one operation; it pairs them itself, on every early return too. Not recursive:
// a reader must not take it for writing, and a writer must not take it again.
//
// The lock lets no reader in while a writer waits for it. The GUI thread's models read in bursts while several syncs
// write, and a writer queued behind one read would hold up the rest of the burst, so a writer first only tries, for
// a bounded time, and lets readers pass.
class ReadWriteLockable
{
public:
    // The longest a writer stands back for readers before it queues all the same.
    static constexpr int GiveWayMicroseconds = 2000;

    ReadWriteLockable();
    ReadWriteLockable(const ReadWriteLockable &) = delete;
    ReadWriteLockable &operator=(const ReadWriteLockable &) = delete;
    ~ReadWriteLockable();

    void lockForRead() const;
    void unlockRead() const { m_lock->unlock(); }
    void lockForWrite() const;
    void unlockWrite() const { m_lock->unlock(); }

private:
    std::unique_ptr<QReadWriteLock> m_lock;
    mutable std::atomic<int> m_waitingReaders { 0 };
};
