/*
 * Exercises saved sensor sets against the database file and the process-wide object cache. Sets
 * are written through PolyvaneSetsDatabase or PolyvaneSetStorage::saveSet(), and the tests then
 * compare item ids, signals and what is still cached. The database file goes before each test, but
 * the cache and the account from initTestCase() stay for the whole run, so each test that needs
 * sensors takes ids from a hundred of its own.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/PolyvaneSet.h"
#include "desktop/dashboard/PolyvaneSetStorage.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/PolyvaneSetsDatabase.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

constexpr int AccountId = 7;
// initTestCase() gives the account this same guid and user name. Ids built here with Key therefore
// equal those the set derives for sensors that carry AccountId.
const AccountKey Key(QStringLiteral("guid-sets"), QStringLiteral("admin"));

Sensor sensorOf(int objId)
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setName(QStringLiteral("sensor %1").arg(objId));
    sensor.setAccountSqlId(AccountId);
    return sensor;
}

// A new unsaved set holding those sensors.
std::unique_ptr<PolyvaneSet> setOf(const QString &title, const QList<int> &objIds)
{
    auto set = std::make_unique<PolyvaneSet>();
    set->setTitle(title);
    for (int objId : objIds)
        set->addSensor(sensorOf(objId));
    return set;
}

StorageId idOf(int objId)
{
    return StorageId(objId, Vrax::SensorType, Key);
}

StorageIdList idsOf(const QList<int> &objIds)
{
    StorageIdList ids;
    for (int objId : objIds)
        ids.append(idOf(objId));
    return ids;
}

// Runs the daily eviction twice, so that everything not read during the last day leaves the cache.
void evictUnread()
{
    // The ticks are fed by hand, so two whole eviction periods pass without any waiting.
    RAMObjectDataStorage *storage = RAMObjectDataStorage::instance();
    for (qint64 i = 0; i < 2 * RAMObjectDataStorage::EvictionPeriodTicks; ++i)
        storage->uptimeTick();
}

} // namespace

class TestPolyvaneSetStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void initLoadsSavedSetsOnce();
    void savingAddsUpdatesAndRemovesSets();
    void evictionKeepsTheSensorsOfSavedSets();
    void sensorLeavingTheCacheStaysInItsSets();
    void itemsOfAccountFollowTheCache();
    void instanceRunsOnItsOwnThread();
};

void TestPolyvaneSetStorage::initTestCase()
{
    // A queued connection copies its arguments by registered type, so the list has to be
    // registered before a signal carrying it crosses threads.
    qRegisterMetaType<StorageIdList>();
    auto *account = new Account;
    account->setSqlId(AccountId);
    account->setServerGuid(Key.serverGuid());
    account->setUsername(Key.username());
    CentralInformationManager::instance()->addOrUpdateAccount(account);
}

void TestPolyvaneSetStorage::init()
{
    // Runs before each test function. On the first run there may be no file yet; remove() then
    // just returns false.
    QFile::remove(PolyvaneSetsDatabase::path());
}

void TestPolyvaneSetStorage::initLoadsSavedSetsOnce()
{
    int first = -1;
    int second = -1;
    {
        // The block ends this writer before the storage under test is created, so the storage has
        // to find the sets in the file.
        PolyvaneSetsDatabase database;
        first = database.saveSet(*setOf(QStringLiteral("core"), { 101, 102 }));
        second = database.saveSet(*setOf(QStringLiteral("edge"), { 103 }));
    }
    PolyvaneSetStorage storage;
    QVERIFY(!storage.isInitialized());
    QVERIFY(storage.sets().isEmpty());
    QStringList order;
    connect(&storage, &PolyvaneSetStorage::addedSet, this, [&](int id) {
        // Every set is announced before the storage counts as loaded.
        QVERIFY(!storage.isInitialized());
        order.append(QString::number(id));
    });
    connect(&storage, &PolyvaneSetStorage::initialized, this, [&] { order.append(QStringLiteral("initialized")); });
    storage.init();
    // The second call must announce nothing. The log below would otherwise hold more than its
    // three entries: first id, second id, "initialized".
    storage.init();
    QCOMPARE(order, QStringList({ QString::number(first), QString::number(second), "initialized" }));
    QVERIFY(storage.isInitialized());
    QCOMPARE(storage.sets().size(), 2);
    QCOMPARE(storage.findSet(second)->title(), QStringLiteral("edge"));
    QCOMPARE(storage.findSet(first)->items(), idsOf({ 101, 102 }));
    // The fresh file holds two sets, so an id 100 past the second one matches none and findSet()
    // gives null.
    QVERIFY(!storage.findSet(second + 100));
}

void TestPolyvaneSetStorage::savingAddsUpdatesAndRemovesSets()
{
    PolyvaneSetStorage storage;
    storage.init();
    QSignalSpy added(&storage, &PolyvaneSetStorage::addedSet);
    QSignalSpy updated(&storage, &PolyvaneSetStorage::updatedSet);
    QSignalSpy removed(&storage, &PolyvaneSetStorage::removedSet);

    // findSet() below returns this very pointer: the storage keeps the object itself and no copy,
    // so the unique_ptr has to let go of it.
    PolyvaneSet *set = setOf(QStringLiteral("new"), { 201 }).release();
    QVERIFY(storage.saveSet(set));
    QCOMPARE(added.size(), 1);
    const int id = added.first().at(0).toInt();
    QCOMPARE(set->sqlId(), id);
    QCOMPARE(storage.findSet(id), set);

    // The set has its database id by now, so saving the same object again is reported as an update
    // under the same id.
    set->addSensor(sensorOf(202));
    QVERIFY(storage.saveSet(set));
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.first().at(0).toInt(), id);
    {
        // Reading through a separate database object shows that the change reached the file and
        // not just the object in memory.
        PolyvaneSetsDatabase database;
        std::unique_ptr<PolyvaneSet> stored(database.loadSet(id));
        QCOMPARE(stored->items(), idsOf({ 201, 202 }));
    }

    storage.removeSet(id);
    QCOMPARE(removed.size(), 1);
    QVERIFY(!storage.findSet(id));
    QVERIFY(PolyvaneSetsDatabase().setIds().isEmpty());
    // Its sensors are no longer held: they may leave the cache like any other object.
    evictUnread();
    // The cache answers a lookup for a missing sensor with one whose object id is -1.
    QCOMPARE(RAMObjectDataStorage::instance()->sensor(idOf(201)).objId(), -1);
}

void TestPolyvaneSetStorage::evictionKeepsTheSensorsOfSavedSets()
{
    PolyvaneSetStorage storage;
    storage.init();
    QVERIFY(storage.saveSet(setOf(QStringLiteral("kept"), { 301, 302 }).release()));
    // This sensor belongs to no set. Its loss below shows that the eviction really ran, while 301
    // and 302 survive it.
    const StorageId loose = RAMObjectDataStorage::instance()->updateItem(sensorOf(303), Key);

    evictUnread();
    RAMObjectDataStorage *cache = RAMObjectDataStorage::instance();
    QCOMPARE(cache->sensor(idOf(301)).objId(), 301);
    QCOMPARE(cache->sensor(idOf(302)).objId(), 302);
    QCOMPARE(cache->sensor(loose).objId(), -1);
}

void TestPolyvaneSetStorage::sensorLeavingTheCacheStaysInItsSets()
{
    PolyvaneSetStorage storage;
    storage.init();
    QVERIFY(storage.saveSet(setOf(QStringLiteral("holds it"), { 401, 402 }).release()));
    QVERIFY(storage.saveSet(setOf(QStringLiteral("other"), { 403 }).release()));
    // The first set saved is the one that holds 401. A single update with its id shows that the
    // set with 403 was left alone.
    const int holder = storage.sets().first()->sqlId();
    QSignalSpy updated(&storage, &PolyvaneSetStorage::updatedSet);

    // As when the server no longer returns the sensor.
    QVERIFY(RAMObjectDataStorage::instance()->deleteItem(idOf(401)));
    // The signal need not come within deleteItem(), so the check keeps the event loop running
    // until it does.
    QTRY_COMPARE(updated.size(), 1);
    QCOMPARE(updated.first().at(0).toInt(), holder);
    QCOMPARE(storage.findSet(holder)->items(), idsOf({ 401, 402 }));
    PolyvaneSetsDatabase database;
    std::unique_ptr<PolyvaneSet> stored(database.loadSet(holder));
    QCOMPARE(stored->items(), idsOf({ 401, 402 }));
}

void TestPolyvaneSetStorage::itemsOfAccountFollowTheCache()
{
    auto set = setOf(QStringLiteral("mixed"), { 501, 502 });
    RAMObjectDataStorage *cache = RAMObjectDataStorage::instance();
    // The set was never saved, yet it answers by account and by cache content: both ids for
    // account 7, none for account 8, and just 502 once 501 has left the cache.
    QCOMPARE(set->itemsOfAccount(AccountId), idsOf({ 501, 502 }));
    QVERIFY(set->itemsOfAccount(AccountId + 1).isEmpty());
    cache->deleteItem(idOf(501));
    QCOMPARE(set->itemsOfAccount(AccountId), idsOf({ 502 }));
}

void TestPolyvaneSetStorage::instanceRunsOnItsOwnThread()
{
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    QCOMPARE(PolyvaneSetStorage::instance(), storage);
    QThread *thread = storage->thread();
    QVERIFY(thread != QThread::currentThread());
    QVERIFY(thread->isRunning());
    // releaseInstance() leaves the raw pointers dangling. A QPointer turns null when its object is
    // deleted, so it can still be asked afterwards.
    QPointer<PolyvaneSetStorage> alive(storage);
    QPointer<QThread> threadAlive(thread);
    PolyvaneSetStorage::releaseInstance();
    // The thread's end deletes the storage; the thread itself goes with the next deferred deletions here.
    QVERIFY(alive.isNull());
    QTRY_VERIFY(threadAlive.isNull());
}

VRAX_TEST_MAIN(TestPolyvaneSetStorage)
#include "tst_polyvanesetstorage.moc"
