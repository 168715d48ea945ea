/*
 * Exercises the storage that keeps the saved sets in memory, announces changes by signals and
 * writes them to the sets file. Most tests seed the file, run init() on a local storage in the
 * test's own thread, make one call, and then compare three things: the signals, the sets in memory
 * and the rows read by the sqlite3 program. Seeding comes before init() because an empty file
 * makes the storage write an example set. The object cache and the account list are shared by the
 * whole process, so the tests use separate object ids and remove the extra accounts they add.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "support/QueuedSignalSpy.h"
#include "support/SensorRecord.h"
#include "support/Sqlite3Program.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// Tied to Key by the account that initTestCase registers: a sensor carrying SQL id 7 is expected
// under guid-sets and admin.
constexpr int AccountId = 7;
const AccountKey Key(QStringLiteral("guid-sets"), QStringLiteral("admin"));

Sensor sensorOf(int objId, int accountSqlId = AccountId)
{
    return sensorRecord(objId, accountSqlId);
}

// A new unsaved set holding those sensors; the storage takes it over.
PolyvaneSet *setOf(const QString &title, const QList<int> &objIds, int accountSqlId = AccountId)
{
    // Adding a sensor also puts it into the shared cache, so the objects exist there even before
    // the set is saved.
    auto *set = new PolyvaneSet;
    set->setTitle(title);
    for (int objId : objIds)
        set->addSensor(sensorOf(objId, accountSqlId));
    return set;
}

// Built from its parts without asking the cache, so it can also name a sensor that has been
// evicted or deleted.
StorageId idOf(int objId, const AccountKey &key = Key)
{
    return StorageId(objId, Vrax::SensorType, key);
}

// The order is that of the argument, and items() is compared in order.
StorageIdList idsOf(const QList<int> &objIds, const AccountKey &key = Key)
{
    StorageIdList ids;
    for (int objId : objIds)
        ids.append(idOf(objId, key));
    return ids;
}

// What the sets file holds, read with a program of its own: "title: guid/objid ..." per set in id order.
QString storedSets()
{
    // One line per set, hence the "\n" in the expected texts. Without coalesce a set that has no
    // sensors would give NULL and lose its title; with it the line reads "title:". Sorting by guid
    // first puts guid-other before guid-sets.
    return runSqlite3(PolyvaneSetsDatabase::path(),
        QStringLiteral(
            "SELECT s.title || ':' || coalesce((SELECT group_concat(serverguid || '/' || objid, ' ') FROM "
            "(SELECT * FROM storageids i WHERE i.setid = s._id ORDER BY serverguid, objid)), '') FROM sets s "
            "ORDER BY s._id;"));
}

// Runs the daily eviction twice, so that everything not read during the last day leaves the cache.
void evictUnread()
{
    RAMObjectDataStorage *storage = RAMObjectDataStorage::instance();
    // Ticking by hand lets two periods pass at once. Nothing reads the cache in between, so only
    // objects that something holds on to are left.
    for (qint64 i = 0; i < 2 * RAMObjectDataStorage::EvictionPeriodTicks; ++i)
        storage->uptimeTick();
}

// Has to run before sensors with this SQL id are added, since their key is taken from the account.
// An empty guid stands for a server whose identity is not known yet.
Account *addAccount(int sqlId, const QString &guid, const QString &username = QStringLiteral("admin"))
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setServerGuid(guid);
    account->setUsername(username);
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    return account;
}

// The storage's first writes go to a database that already holds a set, so that no example set mixes in.
int seedSet(const QString &title, const QList<int> &objIds)
{
    // The database only reads the set, so it is freed here; writeSet() of the storage, by
    // contrast, takes its argument over. The temporary database object is gone when this returns,
    // before a storage is created.
    std::unique_ptr<PolyvaneSet> set(setOf(title, objIds));
    return PolyvaneSetsDatabase().saveSet(*set);
}

} // namespace

// A storage created as a local goes away with its test. The two tests that use instance() have to
// call releaseInstance(), or the shared object and its thread would last into the tests that
// follow.
class TestPolyvaneSetStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void initLoadsSavedSetsOnce();
    void firstStartWritesTheExampleSet();
    void emptiedStorageGetsANewExampleSet();
    void writingAddsAndUpdatesSets();
    void writeFailuresAreAnnounced_data();
    void writeFailuresAreAnnounced();
    void removingAnUnknownSetFails();
    void evictionKeepsTheSensorsOfSavedSets();
    void sensorLeavingTheCacheStaysInItsSets();
    void sensorsThisClientDeletedLeaveTheirSets();
    void removedAccountTakesItsSensorsCachedOrNot();
    void accountsAddedOrUpdatedChangeNothing();
    void clonesBelongToTheCaller();
    void itemsOfAccountFollowTheCache();
    void instanceRunsOnItsOwnThread();
};

void TestPolyvaneSetStorage::initTestCase()
{
    // Qt can pass this type through a queued connection only once it is registered.
    qRegisterMetaType<StorageIdList>();
    addAccount(AccountId, Key.serverGuid());
}

// Only the file is reset. Cached objects and accounts stay from one test to the next.
void TestPolyvaneSetStorage::init()
{
    QFile::remove(PolyvaneSetsDatabase::path());
}

void TestPolyvaneSetStorage::initLoadsSavedSetsOnce()
{
    const int first = seedSet(QStringLiteral("core"), { 101, 102 });
    const int second = seedSet(QStringLiteral("edge"), { 103 });
    PolyvaneSetStorage storage;
    QVERIFY(!storage.isInitialized());
    QVERIFY(storage.sets().isEmpty());
    // Both signals write to the same list, so their relative order is checked and not just their
    // number.
    QStringList order;
    connect(&storage, &PolyvaneSetStorage::addedSet, this, [&](int id) {
        // Every set is announced before the storage counts as loaded.
        QVERIFY(!storage.isInitialized());
        order.append(QString::number(id));
    });
    connect(&storage, &PolyvaneSetStorage::initialized, this, [&] { order.append(QStringLiteral("initialized")); });
    storage.init();
    // The second call must add nothing: the list still has three entries, two ids and one
    // "initialized".
    storage.init();
    QCOMPARE(order, QStringList({ QString::number(first), QString::number(second), "initialized" }));
    QVERIFY(storage.isInitialized());
    QCOMPARE(storage.sets().size(), 2);
    QCOMPARE(storage.findSet(second)->title(), QStringLiteral("edge"));
    QCOMPARE(storage.findSet(first)->items(), idsOf({ 101, 102 }));
    QVERIFY(!storage.findSet(second + 100));
}

void TestPolyvaneSetStorage::firstStartWritesTheExampleSet()
{
    // A second server, and one whose identity is not known yet: its sensors cannot be named.
    addAccount(31, QStringLiteral("guid-other"), QStringLiteral("viewer"));
    addAccount(32, QString());
    PolyvaneSetStorage storage;
    QStringList order;
    connect(&storage, &PolyvaneSetStorage::initialized, this, [&] { order.append(QStringLiteral("initialized")); });
    connect(&storage, &PolyvaneSetStorage::addedSet, this, [&](int id) { order.append(QString::number(id)); });
    storage.init();
    // Removed before the first check, because a failing check returns at once and would leave
    // these accounts to the later tests, whose example sets would then hold more sensors.
    CentralInformationManager::instance()->removeAccount(31);
    CentralInformationManager::instance()->removeAccount(32);

    // The other way round from loading saved sets: the example set is announced after
    // "initialized". Two accounts with a known guid give three sensors each, so six; account 32
    // adds none.
    QCOMPARE(order.size(), 2);
    QCOMPARE(order.first(), QStringLiteral("initialized"));
    QCOMPARE(storedSets(),
        QStringLiteral("Health Sensors Set:guid-other/1001 guid-other/1002 guid-other/1003 guid-sets/1001 "
                       "guid-sets/1002 guid-sets/1003"));
    const PolyvaneSet *example = storage.findSet(order.last().toInt());
    QVERIFY(example);
    QCOMPARE(example->itemCount(), 6);
}

void TestPolyvaneSetStorage::emptiedStorageGetsANewExampleSet()
{
    PolyvaneSetStorage storage;
    storage.init();
    QCOMPARE(storage.sets().size(), 1);
    const int first = storage.sets().first()->sqlId();
    // This leaves both the memory and the file without a set while the storage still counts as
    // initialized.
    storage.removeSet(first);
    QVERIFY(storage.sets().isEmpty());
    QSignalSpy added(&storage, &PolyvaneSetStorage::addedSet);
    QSignalSpy initialized(&storage, &PolyvaneSetStorage::initialized);
    storage.init();
    // A repeated init() does not announce itself again, yet it does fill an empty storage.
    QCOMPARE(initialized.size(), 0);
    QCOMPARE(added.size(), 1);
    // The ids come from an AUTOINCREMENT column, which does not hand out the id of a deleted row
    // again.
    QVERIFY(added.first().at(0).toInt() != first);
    QCOMPARE(storedSets(), QStringLiteral("Health Sensors Set:guid-sets/1001 guid-sets/1002 guid-sets/1003"));
}

void TestPolyvaneSetStorage::writingAddsAndUpdatesSets()
{
    seedSet(QStringLiteral("seed"), { 200 });
    PolyvaneSetStorage storage;
    storage.init();
    QSignalSpy added(&storage, &PolyvaneSetStorage::addedSet);
    QSignalSpy updated(&storage, &PolyvaneSetStorage::updatedSet);

    // The storage deletes the set, so the test watches it through a QPointer. The "&amp;" in the
    // title has to come back unchanged, neither decoded nor escaped once more.
    QPointer<PolyvaneSet> handed(setOf(QStringLiteral("new &amp; shiny"), { 201 }));
    storage.writeSet(handed);
    QCOMPARE(added.size(), 1);
    const int id = added.first().at(0).toInt();
    PolyvaneSet *listed = storage.findSet(id);
    QVERIFY(listed);
    // What the storage lists is an object of its own; a caller must not go on using the one it
    // handed over.
    QVERIFY(listed != handed.data());
    QCOMPARE(listed->title(), QStringLiteral("new &amp; shiny"));
    // The handed set is the storage's and is released in any case.
    QTRY_VERIFY(handed.isNull());

    // The sets page edits a copy; the listed object stays and announces the change.
    PolyvaneSet *copy = storage.cloneSet(id);
    // The clone carries the id of the listed set, so writing it is an update and not an addition.
    copy->addSensor(sensorOf(202));
    copy->setTitle(QStringLiteral("renamed"));
    QSignalSpy itemAdded(listed, &PolyvaneSet::itemAdded);
    storage.writeSet(copy);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.first().at(0).toInt(), id);
    // The pointer is the same as before, so whoever holds the listed set can keep it. Only the
    // difference is announced: 202 gives one itemAdded, 201 was already there and gives none.
    QCOMPARE(storage.findSet(id), listed);
    QCOMPARE(listed->items(), idsOf({ 201, 202 }));
    QCOMPARE(itemAdded.size(), 1);
    QCOMPARE(storedSets(), QStringLiteral("seed:guid-sets/200\nrenamed:guid-sets/201 guid-sets/202"));
}

void TestPolyvaneSetStorage::writeFailuresAreAnnounced_data()
{
    QTest::addColumn<bool>("initialized");
    QTest::addColumn<int>("sqlId");
    QTest::addColumn<QString>("failure");
    // The id decides which failure is reported: -1 means a set to add, anything else a set to
    // update. The first two rows write before init(). In the third the storage is loaded, but the
    // seeded file has no row 77.
    QTest::newRow("new set before loading") << false << -1 << "addSetFailed(-1)";
    QTest::newRow("stored set before loading") << false << 4 << "updateSetFailed(4)";
    QTest::newRow("set whose row is gone") << true << 77 << "updateSetFailed(77)";
}

void TestPolyvaneSetStorage::writeFailuresAreAnnounced()
{
    QFETCH(bool, initialized);
    QFETCH(int, sqlId);
    QFETCH(QString, failure);
    seedSet(QStringLiteral("seed"), { 300 });
    PolyvaneSetStorage storage;
    if (initialized)
        storage.init();
    // Success and failure go into one list, so a stray addedSet or updatedSet beside the failure
    // would show.
    QStringList events;
    connect(&storage, &PolyvaneSetStorage::addSetFailed, this,
        [&](int id) { events.append(QStringLiteral("addSetFailed(%1)").arg(id)); });
    connect(&storage, &PolyvaneSetStorage::updateSetFailed, this,
        [&](int id) { events.append(QStringLiteral("updateSetFailed(%1)").arg(id)); });
    connect(&storage, &PolyvaneSetStorage::addedSet, this, [&](int) { events.append(QStringLiteral("addedSet")); });
    connect(&storage, &PolyvaneSetStorage::updatedSet, this, [&](int) { events.append(QStringLiteral("updatedSet")); });
    QPointer<PolyvaneSet> set(setOf(QStringLiteral("lost"), { 301 }));
    // setOf gives a set without an id; this turns it into the case the data row asks for.
    set->setSqlId(sqlId);
    storage.writeSet(set);
    QCOMPARE(events, QStringList({ failure }));
    QCOMPARE(storedSets(), QStringLiteral("seed:guid-sets/300"));
    // A set that could not be written is released just like one that could, so the caller never
    // deletes it.
    QTRY_VERIFY(set.isNull());
}

void TestPolyvaneSetStorage::removingAnUnknownSetFails()
{
    const int seeded = seedSet(QStringLiteral("seed"), { 350 });
    PolyvaneSetStorage storage;
    QSignalSpy failed(&storage, &PolyvaneSetStorage::removeSetFailed);
    QSignalSpy removed(&storage, &PolyvaneSetStorage::removedSet);
    // This set is in the file, but the storage has not loaded it yet, so the removal is refused.
    // After init() the same refusal meets an id that does not exist.
    storage.removeSet(seeded);
    storage.init();
    storage.removeSet(seeded + 10);
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed.at(0).at(0).toInt(), seeded);
    QCOMPARE(failed.at(1).at(0).toInt(), seeded + 10);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(storedSets(), QStringLiteral("seed:guid-sets/350"));
}

void TestPolyvaneSetStorage::evictionKeepsTheSensorsOfSavedSets()
{
    seedSet(QStringLiteral("kept"), { 401, 402 });
    PolyvaneSetStorage storage;
    storage.init();
    // Cached in the same way but part of no set, for comparison with 401 and 402.
    const StorageId loose = RAMObjectDataStorage::instance()->updateItem(sensorOf(403), Key);

    evictUnread();
    RAMObjectDataStorage *cache = RAMObjectDataStorage::instance();
    // For an object it does not have, the cache returns a sensor with object id -1, so that number
    // means evicted in the checks below.
    QCOMPARE(cache->sensor(idOf(401)).objId(), 401);
    QCOMPARE(cache->sensor(idOf(402)).objId(), 402);
    QCOMPARE(cache->sensor(loose).objId(), -1);

    // A removed set's sensors are no longer held: they may leave the cache like any other object.
    storage.removeSet(storage.sets().first()->sqlId());
    // The checks above have just read 401, which counts as use; two full periods are needed for it
    // to become unread again.
    evictUnread();
    QCOMPARE(cache->sensor(idOf(401)).objId(), -1);
}

void TestPolyvaneSetStorage::sensorLeavingTheCacheStaysInItsSets()
{
    const int holder = seedSet(QStringLiteral("holds it"), { 501, 502 });
    seedSet(QStringLiteral("other"), { 503 });
    PolyvaneSetStorage storage;
    storage.init();
    QSignalSpy updated(&storage, &PolyvaneSetStorage::updatedSet);

    // As when the server no longer returns the sensor, or the cache evicts it.
    QVERIFY(RAMObjectDataStorage::instance()->deleteItem(idOf(501)));
    // The notice from the cache arrives through the event loop, hence the waiting form. Set "holds
    // it" is announced although neither its items nor its rows change: only the state of one
    // sensor did. The other set stays silent.
    QTRY_COMPARE(updated.size(), 1);
    QCOMPARE(updated.first().at(0).toInt(), holder);
    QCOMPARE(storage.findSet(holder)->items(), idsOf({ 501, 502 }));
    QCOMPARE(storedSets(), QStringLiteral("holds it:guid-sets/501 guid-sets/502\nother:guid-sets/503"));
}

void TestPolyvaneSetStorage::sensorsThisClientDeletedLeaveTheirSets()
{
    const int first = seedSet(QStringLiteral("first"), { 601, 602 });
    const int second = seedSet(QStringLiteral("second"), { 603 });
    const int third = seedSet(QStringLiteral("third"), { 602, 604 });
    PolyvaneSetStorage storage;
    storage.init();
    QSignalSpy updated(&storage, &PolyvaneSetStorage::updatedSet);

    // As the generic sync reports a delete the server confirmed.
    RAMObjectDataStorage::instance()->deleteItems(idsOf({ 602, 699 }));
    // Leaving the cache alone does not take a sensor out of its sets, as the test before shows;
    // this call does. 602 is in the first and third set, so exactly those two are announced, in
    // that order. 699 is in no set and has no effect.
    storage.storageItemsDeleted(idsOf({ 602, 699 }));
    QTRY_COMPARE(updated.size(), 2);
    QCOMPARE(updated.at(0).at(0).toInt(), first);
    QCOMPARE(updated.at(1).at(0).toInt(), third);
    QCOMPARE(storage.findSet(first)->items(), idsOf({ 601 }));
    QCOMPARE(storage.findSet(second)->items(), idsOf({ 603 }));
    QCOMPARE(storedSets(), QStringLiteral("first:guid-sets/601\nsecond:guid-sets/603\nthird:guid-sets/604"));
}

void TestPolyvaneSetStorage::removedAccountTakesItsSensorsCachedOrNot()
{
    const AccountKey gone(QStringLiteral("guid-gone"), QStringLiteral("admin"));
    addAccount(41, gone.serverGuid());
    std::unique_ptr<PolyvaneSet> mixed(setOf(QStringLiteral("mixed"), { 701, 702 }));
    mixed->addSensor(sensorOf(711, 41));
    mixed->addSensor(sensorOf(712, 41));
    // Saved directly and not through seedSet, because this set mixes sensors of two accounts.
    const int mixedId = PolyvaneSetsDatabase().saveSet(*mixed);
    const int untouched = seedSet(QStringLiteral("untouched"), { 703 });
    PolyvaneSetStorage storage;
    storage.init();

    // One of the leaving account's sensors is no longer cached: it must go all the same.
    evictUnread();
    // The first eviction leaves 712 alone because the loaded set holds it. Only after this release
    // can the second one drop it, while 711 stays cached.
    RAMObjectDataStorage::instance()->unpinItems(idsOf({ 712 }, gone));
    evictUnread();
    QCOMPARE(RAMObjectDataStorage::instance()->sensor(idOf(712, gone)).objId(), -1);
    // The eviction's own notice reaches the storage first.
    QCoreApplication::processEvents();
    // Created after the pending events have run, so that the update caused by evicting 712 is not
    // counted with the one for the account.
    QSignalSpy updated(&storage, &PolyvaneSetStorage::updatedSet);
    CentralInformationManager::instance()->removeAccount(41);
    QTRY_COMPARE(updated.size(), 1);
    QCOMPARE(updated.first().at(0).toInt(), mixedId);
    // Both 711 and 712 are gone, so the sensors of an account must be recognised by their key, not
    // by a cached record.
    QCOMPARE(storage.findSet(mixedId)->items(), idsOf({ 701, 702 }));
    QCOMPARE(storage.findSet(untouched)->items(), idsOf({ 703 }));
    QCOMPARE(storedSets(), QStringLiteral("mixed:guid-sets/701 guid-sets/702\nuntouched:guid-sets/703"));
}

void TestPolyvaneSetStorage::accountsAddedOrUpdatedChangeNothing()
{
    seedSet(QStringLiteral("seed"), { 801 });
    PolyvaneSetStorage storage;
    storage.init();
    QSignalSpy updated(&storage, &PolyvaneSetStorage::updatedSet);
    // The slot is called directly to try each kind of change by itself. No account 51 is
    // registered, while 7 is the one the seeded sensor belongs to.
    storage.accountsChanged(CentralInformationManager::Added, 51);
    storage.accountsChanged(CentralInformationManager::Updated, AccountId);
    // Gives queued work the chance to run; without it, zero updates would prove little.
    QCoreApplication::processEvents();
    QCOMPARE(updated.size(), 0);
    QCOMPARE(storedSets(), QStringLiteral("seed:guid-sets/801"));
}

void TestPolyvaneSetStorage::clonesBelongToTheCaller()
{
    const int seeded = seedSet(QStringLiteral("seed"), { 901, 902 });
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    // The storage lives on another thread. The spy has to be in place before init() is queued, or
    // the signal could pass unnoticed.
    QueuedSignalSpy initialized(storage, &PolyvaneSetStorage::initialized);
    QMetaObject::invokeMethod(storage, &PolyvaneSetStorage::init, Qt::QueuedConnection);
    QTRY_VERIFY(!initialized.isEmpty());
    std::unique_ptr<PolyvaneSet> clone(storage->cloneSet(seeded));
    QVERIFY(clone);
    QVERIFY(!clone->parent());
    // The copy belongs to the calling thread even though the original lives on the storage's
    // thread, so it can be edited and deleted here.
    QCOMPARE(clone->thread(), QThread::currentThread());
    QCOMPARE(clone->items(), idsOf({ 901, 902 }));
    QVERIFY(!storage->cloneSet(seeded + 1));
    const QList<PolyvaneSet *> all = storage->cloneSets();
    QCOMPARE(all.size(), 1);
    QVERIFY(all.first() != storage->findSet(seeded));
    // The list holds copies as well, and freeing them is up to the caller.
    qDeleteAll(all);
    PolyvaneSetStorage::releaseInstance();
}

void TestPolyvaneSetStorage::itemsOfAccountFollowTheCache()
{
    std::unique_ptr<PolyvaneSet> set(setOf(QStringLiteral("mixed"), { 1501, 1502 }));
    RAMObjectDataStorage *cache = RAMObjectDataStorage::instance();
    QCOMPARE(set->itemsOfAccount(AccountId), idsOf({ 1501, 1502 }));
    QVERIFY(set->itemsOfAccount(AccountId + 1).isEmpty());
    cache->deleteItem(idOf(1501));
    // The account is looked up through the cache, so a sensor missing there is left out. Uncached
    // sensors of a removed account, such as 712 above, cannot be found with this call.
    QCOMPARE(set->itemsOfAccount(AccountId), idsOf({ 1502 }));
}

void TestPolyvaneSetStorage::instanceRunsOnItsOwnThread()
{
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    QCOMPARE(PolyvaneSetStorage::instance(), storage);
    QThread *thread = storage->thread();
    QVERIFY(thread != QThread::currentThread());
    QVERIFY(thread->isRunning());
    // Both objects are deleted elsewhere; the QPointers turn null when that happens, where plain
    // pointers would dangle.
    QPointer<PolyvaneSetStorage> alive(storage);
    QPointer<QThread> threadAlive(thread);
    // Returns only after the storage is gone, which is why the next check does not wait.
    PolyvaneSetStorage::releaseInstance();
    // The thread's end deletes the storage; the thread itself goes with the next deferred deletions here.
    QVERIFY(alive.isNull());
    QTRY_VERIFY(threadAlive.isNull());
}

VRAX_TEST_MAIN(TestPolyvaneSetStorage)
#include "tst_polyvanesetstorage.moc"
