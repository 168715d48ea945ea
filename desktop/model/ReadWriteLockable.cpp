#include "desktop/model/ReadWriteLockable.h"

ReadWriteLockable::ReadWriteLockable()
    : m_lock(std::make_unique<QReadWriteLock>(QReadWriteLock::NonRecursive))
{ }

ReadWriteLockable::~ReadWriteLockable() = default;
