#pragma once

#include <QString>

class AbstractObjectHierarchyStorage;

// Hands out the device-tree and favourites storages of each account. Both live, with the account's device sync
// that fills them, on one thread per account. The registry's mutex is always taken before the sync registry's.
namespace HierarchyStorageRegistry {

QString deviceStorageScope();
QString favDeviceStorageScope();

// Null for any other scope. The device storage is to be asked for before the favourites storage of an account.
AbstractObjectHierarchyStorage *storage(const QString &scope, int sqlId);

// Stops the thread of a removed account; its storages and device sync go with it.
void removeAccount(int sqlId);

// At exit, after the sync registry's shut-down (whose result it is given): stops every storage thread, waiting a
// bounded time for each, then frees the application-wide storages unless a thread was left running.
void shutdown(bool syncsStopped = true);

// Has shutdown free an application-wide storage of a layer above with the registry's own; the storage asks for it
// when it is made.
void releaseAtShutdown(void (*release)());

} // namespace HierarchyStorageRegistry
