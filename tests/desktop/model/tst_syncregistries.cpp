#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetSync.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SensorChannelListSync.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QtConcurrent>
#include <QtTest>

namespace {

void addAccount(int sqlId)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    // No server: the syncs start, find the account unusable and stay idle.
    CentralInformationManager::instance()->addOrUpdateAccount(account);
}

} // namespace

class TestSyncRegistries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTheDeviceScopesAreServed();
    void oneThreadPerAccountForStoragesAndDeviceSync();
    void genericSyncIsSharedAcrossThreads();
    void workerSyncsOfAnAccountShareOneThread();
    void removedAccountStopsItsThreads();
    void shutdownStopsEverything();
    void shutdownGivesUpOnAStuckThread();
};

void TestSyncRegistries::initTestCase()
{
    // As at start-up: the shared storages exist before any sync asks for them.
    RAMObjectDataStorage::instance();
    PolyvaneSetStorage::instance();
    for (int sqlId : { 1, 2, 3 })
        addAccount(sqlId);
}

void TestSyncRegistries::onlyTheDeviceScopesAreServed()
{
    QCOMPARE(HierarchyStorageRegistry::storage(QStringLiteral("alarmsStorage"), 1), nullptr);
}

void TestSyncRegistries::oneThreadPerAccountForStoragesAndDeviceSync()
{
    DeviceSync *sync = SyncRegistry::deviceSync(1);
    QVERIFY(sync);
    QCOMPARE(SyncRegistry::deviceSync(1), sync);
    AbstractObjectHierarchyStorage *devices
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), 1);
    AbstractObjectHierarchyStorage *favorites
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::favDeviceStorageScope(), 1);
    QVERIFY(devices && favorites && devices != favorites);
    QCOMPARE(devices->storageKey(), HierarchyStorageKey(QStringLiteral("deviceStorage"), 1));
    QCOMPARE(favorites->thread(), devices->thread());
    QCOMPARE(sync->thread(), devices->thread());
    QVERIFY(devices->thread() != QThread::currentThread());
    QVERIFY(devices->thread()->isRunning());

    AbstractObjectHierarchyStorage *other
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), 2);
    QVERIFY(other->thread() != devices->thread());
    QCOMPARE(SyncRegistry::deviceSync(2)->thread(), other->thread());
}

void TestSyncRegistries::genericSyncIsSharedAcrossThreads()
{
    QFuture<GenericSync *> elsewhere = QtConcurrent::run([] { return SyncRegistry::genericSync(3); });
    GenericSync *here = SyncRegistry::genericSync(3);
    QCOMPARE(elsewhere.result(), here);
    QVERIFY(here->thread() != QThread::currentThread());
}

void TestSyncRegistries::workerSyncsOfAnAccountShareOneThread()
{
    PolyvaneSetSync *sets = SyncRegistry::polyvaneSetSync(4);
    SensorChannelListSync *channels = SyncRegistry::sensorChannelListSync(4);
    QCOMPARE(SyncRegistry::polyvaneSetSync(4), sets);
    QCOMPARE(SyncRegistry::sensorChannelListSync(4), channels);
    QCOMPARE(channels->thread(), sets->thread());
    QCOMPARE(SyncRegistry::genericSync(4)->thread(), channels->thread());
    QVERIFY(channels->thread() != QThread::currentThread());
    QVERIFY(SyncRegistry::sensorChannelListSync(5)->thread() != channels->thread());
}

void TestSyncRegistries::removedAccountStopsItsThreads()
{
    QPointer<AbstractObjectHierarchyStorage> devices
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), 2);
    QPointer<DeviceSync> sync = SyncRegistry::deviceSync(2);
    QPointer<QThread> thread = devices->thread();
    CentralInformationManager::instance()->removeAccount(2);
    // The thread's objects go with it; the thread object itself is freed on this thread's next turn.
    QTRY_VERIFY(devices.isNull());
    QVERIFY(sync.isNull());
    QTRY_VERIFY(thread.isNull());
    // The other account keeps its own.
    QVERIFY(
        HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), 1)->thread()->isRunning());
}

void TestSyncRegistries::shutdownStopsEverything()
{
    QPointer<QThread> storageThread
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), 1)->thread();
    QPointer<QThread> workerThread = SyncRegistry::genericSync(3)->thread();
    QPointer<PolyvaneSetStorage> sets = PolyvaneSetStorage::instance();
    QPointer<QThread> setThread = sets->thread();
    QPointer<DashboardWidgetStorage> tiles = DashboardWidgetStorage::instance();
    SyncRegistry::shutdown();
    HierarchyStorageRegistry::shutdown();
    // The dashboard's tiles, kept by the screens above the registry, go with the shared storages.
    QVERIFY(tiles.isNull());
    QVERIFY(storageThread.isNull() || storageThread->isFinished());
    QVERIFY(workerThread.isNull() || workerThread->isFinished());
    // The set storage goes with its thread's end.
    QVERIFY(sets.isNull());
    QVERIFY(setThread.isNull() || setThread->isFinished());
}

// A thread that does not end holds the shut-down up for a bounded time only, and says so; the storage it runs still
// goes when the thread ends after all.
void TestSyncRegistries::shutdownGivesUpOnAStuckThread()
{
    QPointer<PolyvaneSetStorage> sets = PolyvaneSetStorage::instance();
    QPointer<DashboardWidgetStorage> tiles = DashboardWidgetStorage::instance();
    QSemaphore entered;
    QSemaphore leave;
    QMetaObject::invokeMethod(
        sets.data(),
        [&entered, &leave] {
            entered.release();
            leave.acquire();
        },
        Qt::QueuedConnection);
    QVERIFY(entered.tryAcquire(1, 30000));
    QTest::ignoreMessage(
        QtCriticalMsg, QRegularExpression(QStringLiteral("Thread \"PolyvaneSetStorage\" did not stop within \\d+ ms")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("shared storages are kept")));
    HierarchyStorageRegistry::shutdown();
    QVERIFY(sets);
    QVERIFY(tiles);
    leave.release();
    QTRY_VERIFY_WITH_TIMEOUT(sets.isNull(), 30000);
}

VRAX_TEST_MAIN(TestSyncRegistries)
#include "tst_syncregistries.moc"
