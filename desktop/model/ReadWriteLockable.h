#pragma once

#include <QReadWriteLock>
#include <atomic>
#include <memory>

// One read/write lock for a shared container. Locking and unlocking are separate calls so that a class can hold
// the lock across the branches of one operation; it pairs them itself, on every early return too. Not recursive:
// a reader must not take it for writing, and a writer must not take it again.
//
// The lock lets no reader in while a writer waits. Several syncs writing at once would keep a writer waiting
// nearly all the time and hold the GUI thread's reads for whole replies, so a writer first gives way, for a
// bounded time, to readers that are already waiting.
class ReadWriteLockable
{
public:
    // The longest a writer stands back for waiting readers before it queues all the same.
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
    void giveWayToReaders() const;

    std::unique_ptr<QReadWriteLock> m_lock;
    mutable std::atomic<int> m_waitingReaders { 0 };
};
