#include "desktop/model/SyncRegistry.h"

#include "desktop/model/DeviceSync.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/PolyvaneSetSync.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SensorChannelListStorage.h"
#include "desktop/model/SensorChannelListSync.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/platform/WorkerThreadPriority.h"

#include <QMap>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QThread>

namespace SyncRegistryState {

QMutex mutex;
QMap<int, QThread *> workerThreads;
QMap<int, QNetworkAccessManager *> networkManagers;
QMap<int, PolyvaneSetSync *> polyvaneSetSyncs;
QMap<int, GenericSync *> genericSyncs;
QMap<int, SensorChannelListSync *> sensorChannelListSyncs;
QMap<int, DeviceSync *> deviceSyncs;

// The account's worker thread and its network manager, created on first need. Called under the mutex.
QNetworkAccessManager *workerManager(int sqlId)
{
    QThread *thread = workerThreads.value(sqlId);
    if (!thread) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("AccountWorker-%1").arg(sqlId));
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        workerThreads.insert(sqlId, thread);
        WorkerThreadPriority::start(thread);
    }
    QNetworkAccessManager *manager = networkManagers.value(sqlId);
    if (!manager) {
        manager = new QNetworkAccessManager;
        manager->moveToThread(thread);
        networkManagers.insert(sqlId, manager);
    }
    return manager;
}

// The account's sync of one kind on its worker thread, created on first need with init queued there.
template<typename Sync, typename Storage> Sync *workerSync(QMap<int, Sync *> &syncs, int sqlId, Storage *storage)
{
    QMutexLocker locker(&mutex);
    if (Sync *existing = syncs.value(sqlId))
        return existing;
    QNetworkAccessManager *manager = workerManager(sqlId);
    auto *sync = new Sync(sqlId, storage, manager);
    QThread *thread = workerThreads.value(sqlId);
    sync->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, sync, &QObject::deleteLater);
    syncs.insert(sqlId, sync);
    QMetaObject::invokeMethod(sync, &Sync::init, Qt::QueuedConnection);
    return sync;
}

bool stopWorker(QThread *thread, QNetworkAccessManager *manager)
{
    if (manager)
        manager->deleteLater();
    return stopThread(thread, storageThreadStopTimeoutMs);
}

} // namespace SyncRegistryState

namespace SyncRegistry {

PolyvaneSetSync *polyvaneSetSync(int sqlId)
{
    using namespace SyncRegistryState;
    return workerSync(
        polyvaneSetSyncs, sqlId, static_cast<AbstractObjectDataStorage *>(RAMObjectDataStorage::instance()));
}

GenericSync *genericSync(int sqlId)
{
    using namespace SyncRegistryState;
    return workerSync(genericSyncs, sqlId, static_cast<AbstractObjectDataStorage *>(RAMObjectDataStorage::instance()));
}

SensorChannelListSync *sensorChannelListSync(int sqlId)
{
    using namespace SyncRegistryState;
    return workerSync(sensorChannelListSyncs, sqlId, SensorChannelListStorage::instance());
}

DeviceSync *createDeviceSync(
    int sqlId, AbstractObjectHierarchyStorage *deviceStorage, AbstractObjectHierarchyStorage *favoritesStorage)
{
    using namespace SyncRegistryState;
    QMutexLocker locker(&mutex);
    DeviceSync *&sync = deviceSyncs[sqlId];
    if (!sync)
        sync = new DeviceSync(sqlId, deviceStorage, favoritesStorage);
    return sync;
}

DeviceSync *deviceSync(int sqlId)
{
    // The storage registry's mutex comes first: it creates the device sync through createDeviceSync.
    AbstractObjectHierarchyStorage *devices
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), sqlId);
    AbstractObjectHierarchyStorage *favorites
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::favDeviceStorageScope(), sqlId);
    return createDeviceSync(sqlId, devices, favorites);
}

void removeAccount(int sqlId)
{
    using namespace SyncRegistryState;
    QMutexLocker locker(&mutex);
    QThread *thread = workerThreads.take(sqlId);
    QNetworkAccessManager *manager = networkManagers.take(sqlId);
    polyvaneSetSyncs.remove(sqlId);
    genericSyncs.remove(sqlId);
    sensorChannelListSyncs.remove(sqlId);
    // The device sync lives on the storage thread, which the storage registry stops.
    deviceSyncs.remove(sqlId);
    locker.unlock();
    if (thread)
        stopWorker(thread, manager);
}

bool shutdown()
{
    using namespace SyncRegistryState;
    bool stopped = true;
    for (auto it = workerThreads.cbegin(); it != workerThreads.cend(); ++it)
        stopped = stopWorker(it.value(), networkManagers.value(it.key())) && stopped;
    return stopped;
}

} // namespace SyncRegistry
