#include "desktop/model/HierarchyStorageRegistry.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/model/SensorChannelListStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/platform/WorkerThreadPriority.h"
#include "desktop/storage/GlobalConstants.h"

#include <QDebug>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QThread>
#include <utility>

namespace HierarchyStorageRegistryState {

QMutex mutex;
QMap<QString, QMap<int, AbstractObjectHierarchyStorage *>> storages;
QMap<int, QThread *> threads;
// A lock of their own: a storage may be made while the registry's mutex is held.
QMutex releasesMutex;
QList<void (*)()> releases;
bool followsAccounts = false;

// Removing an account must end its threads: otherwise its syncs keep polling a server nobody shows. Their end frees
// the account's storages and syncs, which the views still hold while they hear of the removal, and which the server
// window closed for the account holds until its deferred deletion. So the threads end by a deferred deletion too:
// those run in the order they were asked for, after the window's and the account's own.
void endThreadsOfRemovedAccount(int sqlId)
{
    auto *ending = new QObject;
    QObject::connect(ending, &QObject::destroyed, [sqlId] {
        SyncRegistry::removeAccount(sqlId);
        HierarchyStorageRegistry::removeAccount(sqlId);
    });
    ending->deleteLater();
}

void followAccounts()
{
    if (followsAccounts)
        return;
    followsAccounts = true;
    CentralInformationManager *manager = CentralInformationManager::instance();
    QObject::connect(manager, &CentralInformationManager::accountsChanged, manager,
        [](CentralInformationManager::UpdateType type, int sqlId) {
            if (type == CentralInformationManager::Removed)
                endThreadsOfRemovedAccount(sqlId);
        });
}

} // namespace HierarchyStorageRegistryState

namespace HierarchyStorageRegistry {

QString deviceStorageScope()
{
    return ::deviceStorageScope;
}

QString favDeviceStorageScope()
{
    return ::favDeviceStorageScope;
}

AbstractObjectHierarchyStorage *storage(const QString &scope, int sqlId)
{
    using namespace HierarchyStorageRegistryState;
    QMutexLocker locker(&mutex);
    if (!hierarchyRegistryScopes.contains(scope))
        return nullptr;
    followAccounts();
    if (AbstractObjectHierarchyStorage *existing = storages[scope].value(sqlId))
        return existing;

    auto *created = new RAMObjectHierarchyStorage(scope, sqlId);
    RAMObjectHierarchyStorage *companion
        = scope == deviceStorageScope() ? new RAMObjectHierarchyStorage(favDeviceStorageScope(), sqlId) : nullptr;
    QThread *thread = threads.value(sqlId);
    DeviceSync *deviceSync = nullptr;
    if (!thread) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("DeviceStorage-%1").arg(sqlId));
        threads.insert(sqlId, thread);
        deviceSync = SyncRegistry::createDeviceSync(sqlId, created, companion);
        deviceSync->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, deviceSync, &QObject::deleteLater);
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
    for (RAMObjectHierarchyStorage *storage : { created, companion }) {
        if (!storage)
            continue;
        storage->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, storage, &QObject::deleteLater);
        storages[storage->storageKey().scope()].insert(sqlId, storage);
    }
    if (deviceSync) {
        WorkerThreadPriority::start(thread);
        QMetaObject::invokeMethod(deviceSync, &DeviceSync::init, Qt::QueuedConnection);
    }
    return created;
}

void removeAccount(int sqlId)
{
    using namespace HierarchyStorageRegistryState;
    QMutexLocker locker(&mutex);
    QThread *thread = threads.take(sqlId);
    for (auto &scope : storages)
        scope.remove(sqlId);
    locker.unlock();
    if (thread)
        stopThread(thread, storageThreadStopTimeoutMs);
}

void shutdown(bool syncsStopped)
{
    using namespace HierarchyStorageRegistryState;
    bool stopped = PolyvaneSetStorage::releaseInstance() && syncsStopped;
    for (QThread *thread : qAsConst(threads))
        stopped = stopThread(thread, storageThreadStopTimeoutMs) && stopped;
    threads.clear();
    storages.clear();
    if (!stopped) {
        // A thread left running still reads and writes the shared storages: freeing them would pull them from under
        // it. The process ends them.
        qCritical() << "Threads still run at shut-down; the shared storages are kept until the process ends";
        return;
    }
    RAMObjectDataStorage::release();
    QMutexLocker releasesLocker(&releasesMutex);
    const QList<void (*)()> pending = std::exchange(releases, {});
    releasesLocker.unlock();
    for (void (*release)() : pending)
        release();
    SensorChannelListStorage::releaseInstance();
}

void releaseAtShutdown(void (*release)())
{
    using namespace HierarchyStorageRegistryState;
    QMutexLocker locker(&releasesMutex);
    if (!releases.contains(release))
        releases.append(release);
}

} // namespace HierarchyStorageRegistry
