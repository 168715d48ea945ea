/*
 * Tests the in-memory cache of object records: what a write stores and announces, how rows are
 * recognised by digest, and how records leave by deletion or eviction. A write returns a StorageId
 * made of object id, type and account key, and later reads use that id; a read that finds nothing
 * gives a default record with objId -1. Each test but singleton() works on its own TestStorage, so
 * no records carry over. Signals are watched with SignalRecorder where order matters and with
 * QSignalSpy where the count and the ids do.
 */
#include "desktop/model/RAMObjectDataStorage.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The account used unless a test needs a second one. Both parts count: another guid or another
// user makes a different key.
const AccountKey key(QStringLiteral("guid-1"), QStringLiteral("admin"));

// Two calls with the same arguments give equal records, which tests rely on when they write a
// record again unchanged.
Sensor sensor(int objId, const QString &lastValue = QStringLiteral("1 ms"))
{
    Sensor record;
    record.setObjId(objId);
    record.setName(QStringLiteral("Ping"));
    record.setLastValue(lastValue);
    record.setAccountSqlId(3);
    return record;
}

PGDObject group(int objId)
{
    PGDObject record;
    record.setObjId(objId);
    record.setType(Vrax::GroupType);
    record.setName(QStringLiteral("Group"));
    return record;
}

LibraryNode libraryNode(int objId, const QString &comments)
{
    // The id and then the comment are put into the JSON text unescaped, so a comment containing a
    // quote or backslash would break the parsing.
    return LibraryNode(QJsonDocument::fromJson(
        QStringLiteral(R"({"objid":%1,"libkind":"node","comments":"%2"})").arg(objId).arg(comments).toUtf8())
                           .object());
}

// The names of the signals in the order they arrived, and the ids each kind named.
class SignalRecorder : public QObject
{
public:
    // Connects on construction, so a recorder hears only what the storage emits afterwards. Tests
    // create it after the storage and on the same thread, so the names follow the order of
    // emission.
    explicit SignalRecorder(AbstractObjectDataStorage *storage)
    {
        connect(storage, &AbstractObjectDataStorage::itemsUpdated, this, [this](const StorageIdList &ids) {
            names << "itemsUpdated";
            updated += ids;
        });
        connect(storage, &AbstractObjectDataStorage::displayPropertiesUpdated, this, [this](const StorageIdList &ids) {
            names << "displayPropertiesUpdated";
            shown += ids;
        });
        // Notes only that a removal happened; tests that need the removed ids use a QSignalSpy.
        connect(storage, &AbstractObjectDataStorage::itemsRemoved, this, [this] { names << "itemsRemoved"; });
    }
    QStringList names;
    // Ids gather across signals in order of arrival, so a batch and a row of single writes can be
    // compared whatever the number of signals.
    StorageIdList updated;
    StorageIdList shown;
};

// Calls the tick handler directly, so that whole eviction periods pass within a test without a
// timer.
class TestStorage : public RAMObjectDataStorage
{
public:
    void ticks(qint64 count)
    {
        for (qint64 i = 0; i < count; ++i)
            uptimeTick();
    }
};

} // namespace

class TestRAMObjectDataStorage : public QObject
{
    Q_OBJECT

private slots:
    void sensorSignalOrder();
    void libraryNodeAnnouncesDisplayFirst();
    void storedSensorKeepsItsAccount();
    void holdsAsIsOnlyTheStoredRecord_data();
    void holdsAsIsOnlyTheStoredRecord();
    void rowDigestLastsAsLongAsItsRecord_data();
    void rowDigestLastsAsLongAsItsRecord();
    void rowDigestTellsTheParentItsRowGave();
    void batchStoresAsOneByOne_data();
    void batchStoresAsOneByOne();
    void readsServeOnlyTheirKinds();
    void lookupOfUncachedObjects();
    void sensorStatusesInTheOrderAsked();
    void sensorCountsOfContainersOnly();
    void deleteReportsFailuresButRemovesTheRest();
    void deleteItemsOfAccount();
    void evictionAfterADayUnread();
    void evictionSparesPinnedItems();
    void idAndAccountOfUnsupportedKinds();
    void singleton();
};

void TestRAMObjectDataStorage::sensorSignalOrder()
{
    TestStorage storage;
    SignalRecorder recorder(&storage);

    // Storing a record for the first time emits neither signal.
    const StorageId id = storage.updateItem(sensor(7), key);
    QCOMPARE(id, StorageId(7, Vrax::SensorType, key));
    QVERIFY(recorder.names.isEmpty());

    // Writing an equal record is silent too.
    storage.updateItem(sensor(7), key);
    QVERIFY(recorder.names.isEmpty());

    // The last value is among the displayed properties, so both signals come, itemsUpdated first.
    storage.updateItem(sensor(7, QStringLiteral("2 ms")), key);
    QCOMPARE(recorder.names, QStringList({ "itemsUpdated", "displayPropertiesUpdated" }));
    QCOMPARE(storage.sensor(id).lastValue(), QStringLiteral("2 ms"));

    recorder.names.clear();
    // Keeps "2 ms", so the interval is the only difference from the stored record. It is no
    // display property, and only itemsUpdated is expected.
    Sensor intervalOnly = sensor(7, QStringLiteral("2 ms"));
    intervalOnly.setInterval(QStringLiteral("5 min"));
    storage.updateItem(intervalOnly, key);
    QCOMPARE(recorder.names, QStringList({ "itemsUpdated" }));
}

void TestRAMObjectDataStorage::libraryNodeAnnouncesDisplayFirst()
{
    TestStorage storage;
    SignalRecorder recorder(&storage);
    const StorageId id = storage.updateItem(libraryNode(9, "a"), key, false);
    QCOMPARE(id.type(), int(Vrax::LibraryNodeType));
    storage.updateItem(libraryNode(9, "b"), key, false);
    // The reverse of the order for sensors in sensorSignalOrder().
    QCOMPARE(recorder.names, QStringList({ "displayPropertiesUpdated", "itemsUpdated" }));
    QCOMPARE(storage.libraryNode(id).comments(), QStringLiteral("b"));
}

void TestRAMObjectDataStorage::storedSensorKeepsItsAccount()
{
    TestStorage storage;
    const StorageId id = storage.updateItem(sensor(7), key);
    // The new last value makes this a real change, so the write cannot pass merely by being
    // skipped as equal.
    Sensor withoutAccount = sensor(7, QStringLiteral("9 ms"));
    withoutAccount.setAccountSqlId(0);
    storage.updateItem(withoutAccount, key);
    // The 0 in the new record does not replace the stored account id 3.
    QCOMPARE(storage.sensor(id).accountSqlId(), 3);
    QCOMPARE(storage.accountSqlId(id), 3);
}

void TestRAMObjectDataStorage::holdsAsIsOnlyTheStoredRecord_data()
{
    QTest::addColumn<int>("objId");
    QTest::addColumn<QString>("lastValue");
    QTest::addColumn<bool>("otherAccount");
    QTest::addColumn<bool>("held");
    QTest::newRow("the stored record") << 7 << "1 ms" << false << true;
    QTest::newRow("a field changed") << 7 << "2 ms" << false << false;
    QTest::newRow("not stored") << 8 << "1 ms" << false << false;
    // Equal in all its fields, but looked up under a key that stores nothing.
    QTest::newRow("another account's") << 7 << "1 ms" << true << false;
    QTest::newRow("no id") << -1 << "1 ms" << false << false;
}

void TestRAMObjectDataStorage::holdsAsIsOnlyTheStoredRecord()
{
    QFETCH(int, objId);
    QFETCH(QString, lastValue);
    QFETCH(bool, otherAccount);
    QFETCH(bool, held);
    TestStorage storage;
    storage.updateItem(sensor(7), key);
    const AccountKey account = otherAccount ? AccountKey(QStringLiteral("guid-2"), QStringLiteral("admin")) : key;
    QCOMPARE(storage.holdsAsIs(sensor(objId, lastValue), account), held);
}

void TestRAMObjectDataStorage::rowDigestLastsAsLongAsItsRecord_data()
{
    // The texts are matched by the if chain in the test. A text without a branch there would run
    // as if nothing had been written.
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing written") << "" << true;
    QTest::newRow("the same record written") << "same" << true;
    QTest::newRow("another record written") << "other" << false;
    QTest::newRow("another record from another row") << "other row" << false;
    QTest::newRow("removed") << "removed" << false;
    QTest::newRow("removed with its account") << "account removed" << false;
    QTest::newRow("evicted unread") << "evicted" << false;
    QTest::newRow("found as read from another row") << "adopted" << false;
}

// A row's digest names the stored record only while no write has changed it: a sensor that a page read anew would
// otherwise pass for the one the row made.
void TestRAMObjectDataStorage::rowDigestLastsAsLongAsItsRecord()
{
    QFETCH(QString, then);
    QFETCH(bool, kept);
    TestStorage storage;
    Sensor read = sensor(7);
    // The parent id is what parentsOfRows() hands back for a row it recognises.
    read.setParentId(2044);
    const quint64 digest = 0x1234;
    // Digests go with the records by position: sensor 7 gets 0x1234 and sensor 8 gets 0x99.
    const StorageId id = storage.updateItems({ read, sensor(8) }, key, { digest, 0x99 }).first();
    // Only the first pair matches. The others are a wrong digest for 7, the digest of 7 asked for
    // 8, and a sensor not stored.
    const QList<AbstractObjectDataStorage::RowDigest> asked = { { 7, digest }, { 7, 0x98 }, { 8, digest }, { 9, 1 } };
    QCOMPARE(storage.parentsOfRows(asked, key), (QList<std::optional<int>> { 2044, {}, {}, {} }));

    // Differs from the stored record in the last value only. Just the two cases whose names begin
    // with "other" write it, and the last check of the test relies on that prefix.
    Sensor other = read;
    other.setLastValue(QStringLiteral("5 ms"));
    // Eviction needs two periods because the scan after the first removes nothing. In the adopted
    // case the record is equal but comes from another row, so holdsAsRead() replaces the digest
    // with 0x56 and the old one stops matching.
    if (then == QLatin1String("same"))
        storage.updateItem(read, key);
    else if (then == QLatin1String("other"))
        storage.updateItem(other, key);
    else if (then == QLatin1String("other row"))
        storage.updateItems({ other }, key, { 0x55 });
    else if (then == QLatin1String("removed"))
        storage.deleteItem(id);
    else if (then == QLatin1String("account removed"))
        storage.deleteItemsOfAccount(key);
    else if (then == QLatin1String("evicted"))
        storage.ticks(2 * RAMObjectDataStorage::EvictionPeriodTicks);
    else if (then == QLatin1String("adopted"))
        QVERIFY(storage.holdsAsRead(read, key, 0x56));
    QCOMPARE(storage.parentsOfRows({ { 7, digest } }, key).first().has_value(), kept);
    // A digest counts only within its account, whatever happened above.
    QCOMPARE(storage.parentsOfRows({ { 7, digest } }, AccountKey(QStringLiteral("guid-2"), QStringLiteral("admin")))
                 .first()
                 .has_value(),
        false);
    // Only the very record stored is found as read, and only then does it take the row's digest.
    QCOMPARE(storage.holdsAsRead(other, key, 0x57), then.startsWith(QLatin1String("other")));
}

// A row that moved its sensor is found with the parent it gave, not the one the sensor had.
void TestRAMObjectDataStorage::rowDigestTellsTheParentItsRowGave()
{
    TestStorage storage;
    Sensor read = sensor(7);
    read.setParentId(2044);
    storage.updateItems({ read }, key, { 0x1234 });
    read.setParentId(2050);
    // A record holds one digest at a time: after this write 0x1234 finds nothing and 0x1235 gives
    // the new parent 2050.
    storage.updateItems({ read }, key, { 0x1235 });
    QCOMPARE(storage.parentsOfRows({ { 7, 0x1234 }, { 7, 0x1235 } }, key),
        (QList<std::optional<int>> { std::nullopt, 2050 }));
    // Zero means that a row has no digest, so even asking with the same 0 finds nothing.
    storage.updateItems({ sensor(8) }, key, { 0 });
    QCOMPARE(storage.parentsOfRows({ { 8, 0 } }, key).first().has_value(), false);
}

void TestRAMObjectDataStorage::batchStoresAsOneByOne_data()
{
    // Chooses whether the batch gets the caller's own list or a temporary it may take records
    // from; the outcome must be the same.
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("shared with the caller") << false;
    QTest::newRow("handed over") << true;
}

void TestRAMObjectDataStorage::batchStoresAsOneByOne()
{
    QFETCH(bool, handedOver);
    // A new sensor, one taken twice in the batch with a change, one without an id, and an unchanged one.
    const QList<Sensor> sensors
        = { sensor(7), sensor(8), sensor(7, QStringLiteral("2 ms")), sensor(-1), sensor(8), sensor(9) };
    const QList<PGDObject> groups = { group(1), group(2), group(1) };
    TestStorage single;
    TestStorage batch;
    // Both storages start with an older sensor 9, so its record in the list is a change. The
    // recorders are attached afterwards and see only the writes under test.
    single.updateItem(sensor(9, QStringLiteral("old")), key);
    batch.updateItem(sensor(9, QStringLiteral("old")), key);
    SignalRecorder singleSignals(&single);
    SignalRecorder batchSignals(&batch);

    // Writing the records singly gives the reference that the batch is measured against.
    StorageIdList expected;
    for (const Sensor &record : sensors)
        expected.append(single.updateItem(record, key));
    for (const PGDObject &record : groups)
        expected.append(single.updateItem(record, key));
    StorageIdList stored;
    if (handedOver) {
        // Building the list from iterators gives it a buffer of its own, where a plain QList copy
        // would share its data with the original.
        stored = batch.updateItems(QList<Sensor>(sensors.cbegin(), sensors.cend()), key);
        stored += batch.updateItems(QList<PGDObject>(groups.cbegin(), groups.cend()), key);
    } else {
        stored = batch.updateItems(sensors, key);
        stored += batch.updateItems(groups, key);
    }

    QCOMPARE(stored, expected);
    // A list the caller still holds keeps its records.
    QCOMPARE(sensors.at(2).lastValue(), QStringLiteral("2 ms"));
    // The record without an id still takes its place in the result, so returned ids line up with
    // the input by position.
    QVERIFY(!stored.at(3).isValid());
    // The same ids in the same order, but one signal of each kind for the whole write (the groups changed nothing).
    QCOMPARE(batchSignals.updated, singleSignals.updated);
    QCOMPARE(batchSignals.shown, singleSignals.shown);
    // Only two records count as changed: sensor 7 through its second entry in the same batch, and
    // sensor 9 against its old value. Sensor 8 comes twice but equal.
    QCOMPARE(batchSignals.shown, StorageIdList({ stored.at(0), stored.at(5) }));
    QCOMPARE(batchSignals.names, QStringList({ "itemsUpdated", "displayPropertiesUpdated" }));
    // Sensors and groups are read through different methods, and the invalid id is passed over.
    for (const StorageId &id : expected) {
        if (id.type() == Vrax::SensorType)
            QCOMPARE(batch.sensor(id), single.sensor(id));
        else if (id.isValid())
            QCOMPARE(batch.pgdObject(id), single.pgdObject(id));
    }
    // Of two entries for the same sensor the later one wins.
    QCOMPARE(batch.sensor(stored.at(0)).lastValue(), QStringLiteral("2 ms"));
}

void TestRAMObjectDataStorage::readsServeOnlyTheirKinds()
{
    TestStorage storage;
    const StorageId sensorId = storage.updateItem(sensor(7), key);
    const StorageId groupId = storage.updateItem(group(2), key);
    QCOMPARE(storage.pgdObject(groupId).name(), QStringLiteral("Group"));
    QCOMPARE(storage.pgdObject(groupId).type(), Vrax::GroupType);
    // Asking for a sensor as a group, or for a group as a sensor, gives the default record and no
    // converted one.
    QCOMPARE(storage.pgdObject(sensorId).objId(), -1);
    QCOMPARE(storage.sensor(groupId).objId(), -1);
    // objectId() serves both kinds.
    QCOMPARE(storage.objectId(groupId), 2);
    QCOMPARE(storage.objectId(sensorId), 7);
}

void TestRAMObjectDataStorage::lookupOfUncachedObjects()
{
    TestStorage storage;
    storage.updateItem(group(2), key);
    QCOMPARE(storage.storageId(2, Vrax::GroupType, key), StorageId(2, Vrax::GroupType, key));
    // A valid id comes back only for an object in the cache; it is not simply put together from
    // the arguments.
    QVERIFY(!storage.storageId(8, Vrax::SensorType, key).isValid());
    // Has to precede the call that warns. Qt Test also fails the test if the announced message
    // does not appear.
    QTest::ignoreMessage(
        QtWarningMsg, "Attempt to create StorageId from type 10 that is invalid for creating from objId");
    QVERIFY(!storage.storageId(2, Vrax::LinkedLibraryNodeType, key).isValid());
    // A record without a valid key is not stored.
    QVERIFY(!storage.updateItem(sensor(-1), key).isValid());
}

void TestRAMObjectDataStorage::sensorStatusesInTheOrderAsked()
{
    TestStorage storage;
    Sensor down = sensor(7);
    down.setStatusRaw(Vrax::RawStatusDown);
    Sensor warning = sensor(8);
    warning.setStatusRaw(Vrax::RawStatusWarning);
    const StorageIdList stored = storage.updateItems({ down, warning }, key);
    // Shares the number 7 with a sensor, so only the type in the id tells them apart.
    const StorageId groupId = storage.updateItem(group(7), key);
    const StorageId otherAccount(7, Vrax::SensorType, AccountKey(QStringLiteral("guid-2"), QStringLiteral("admin")));
    const StorageId missing(9, Vrax::SensorType, key);
    // A group, another account's sensor of the same number and a sensor never stored read as a default record.
    const int unknown = Sensor().statusRaw();
    // One status per id asked for, in that order and not in the order of storing; ids that find no
    // sensor keep their place.
    QCOMPARE(storage.sensorStatuses({ stored.at(1), groupId, stored.at(0), otherAccount, missing }),
        QList<int>({ Vrax::RawStatusWarning, unknown, Vrax::RawStatusDown, unknown, unknown }));
    QVERIFY(storage.sensorStatuses({}).isEmpty());
}

void TestRAMObjectDataStorage::sensorCountsOfContainersOnly()
{
    TestStorage storage;
    PGDObject counted = group(7);
    const StatusStore counts { 5, 1, 0, 0, 2, 0, 0, 0 };
    counted.setSensorCounts(counts);
    // Group and sensor both have the number 7, so the checks below show that the type decides.
    const StorageId groupId = storage.updateItem(counted, key);
    const StorageId sensorId = storage.updateItem(sensor(7), key);
    QCOMPARE(storage.sensorCounts(groupId), counts);
    // A sensor of the same number, a group never stored and another account's group of that number count nothing.
    QCOMPARE(storage.sensorCounts(sensorId), StatusStore());
    QCOMPARE(storage.sensorCounts(StorageId(8, Vrax::GroupType, key)), StatusStore());
    QCOMPARE(storage.sensorCounts(
                 StorageId(7, Vrax::GroupType, AccountKey(QStringLiteral("guid-2"), QStringLiteral("admin")))),
        StatusStore());
}

void TestRAMObjectDataStorage::deleteReportsFailuresButRemovesTheRest()
{
    TestStorage storage;
    const StorageId cached = storage.updateItem(sensor(7), key);
    QSignalSpy removed(&storage, &AbstractObjectDataStorage::itemsRemoved);
    // Two of the three ids cannot be removed, one not stored and one invalid. That makes the
    // result false but does not stop the first from going.
    QVERIFY(!storage.deleteItems({ cached, StorageId(8, Vrax::SensorType, key), StorageId() }));
    QCOMPARE(removed.count(), 1);
    // The signal names only what was really removed.
    QCOMPARE(removed.at(0).at(0).value<StorageIdList>(), StorageIdList({ cached }));
    QCOMPARE(storage.sensor(cached).objId(), -1);
    // Deleting again fails and emits nothing, so the count stays at 1.
    QVERIFY(!storage.deleteItem(cached));
    QCOMPARE(removed.count(), 1);
}

void TestRAMObjectDataStorage::deleteItemsOfAccount()
{
    TestStorage storage;
    // Shares the guid with key and differs in the user alone, so its sensor 7 is another record
    // and has to stay.
    const AccountKey other(QStringLiteral("guid-1"), QStringLiteral("operator"));
    storage.updateItem(sensor(7), key);
    storage.updateItem(group(2), key);
    const StorageId kept = storage.updateItem(sensor(7), other);
    QSignalSpy removed(&storage, &AbstractObjectDataStorage::itemsRemoved);
    QVERIFY(storage.deleteItemsOfAccount(key));
    QCOMPARE(removed.count(), 1);
    // The sensor and the group are announced together in one signal.
    QCOMPARE(removed.at(0).at(0).value<StorageIdList>().size(), 2);
    QCOMPARE(storage.sensor(kept).objId(), 7);
    // An account with nothing cached counts as success, but no signal is sent.
    QVERIFY(storage.deleteItemsOfAccount(AccountKey(QStringLiteral("none"), QStringLiteral("none"))));
    QCOMPARE(removed.count(), 1);
}

void TestRAMObjectDataStorage::evictionAfterADayUnread()
{
    TestStorage storage;
    const StorageId readEarly = storage.updateItem(sensor(1), key);
    const StorageId readAtScan = storage.updateItem(sensor(2), key);
    QSignalSpy removed(&storage, &AbstractObjectDataStorage::itemsRemoved);

    // Leaves one record last read at tick 100 and the other at exactly the end of the first
    // period.
    storage.ticks(100);
    storage.sensor(readEarly);
    storage.ticks(RAMObjectDataStorage::EvictionPeriodTicks - 100);
    storage.sensor(readAtScan);
    // The scan at the first day's end has threshold 0: nothing leaves.
    QCOMPARE(removed.count(), 0);

    // The second scan takes what was last read before the end of the first period. Tick 100 lies
    // before it, so that record goes; a read exactly at the limit is enough to stay.
    storage.ticks(RAMObjectDataStorage::EvictionPeriodTicks);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<StorageIdList>(), StorageIdList({ readEarly }));
    QCOMPARE(storage.sensor(readAtScan).objId(), 2);
}

void TestRAMObjectDataStorage::evictionSparesPinnedItems()
{
    TestStorage storage;
    const StorageId inSet = storage.updateItem(sensor(1), key);
    const StorageId inTwoSets = storage.updateItem(sensor(2), key);
    // Pins are counted: inTwoSets is pinned twice and released once, so one pin still holds it.
    storage.pinItems({ inSet, inTwoSets });
    storage.pinItems({ inTwoSets });
    storage.unpinItems({ inTwoSets });
    // Nothing is read during these three periods, so only the pins can keep the two records.
    storage.ticks(3 * RAMObjectDataStorage::EvictionPeriodTicks);
    QCOMPARE(storage.sensor(inSet).objId(), 1);
    QCOMPARE(storage.sensor(inTwoSets).objId(), 2);

    // Releases the last pin of both. The two reads just before happened at the end of the third
    // period and still protect the records for a while.
    storage.unpinItems({ inSet, inTwoSets });
    QSignalSpy removed(&storage, &AbstractObjectDataStorage::itemsRemoved);
    // The scan after one more period spares both, as they were read exactly at its limit. The next
    // one, with its limit a period later, removes them together.
    storage.ticks(2 * RAMObjectDataStorage::EvictionPeriodTicks);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<StorageIdList>().size(), 2);
}

void TestRAMObjectDataStorage::idAndAccountOfUnsupportedKinds()
{
    TestStorage storage;
    QTest::ignoreMessage(QtWarningMsg, "Unsupported Type 0");
    QCOMPARE(storage.objectId(StorageId()), -1);
    // An announced message covers one occurrence, so the second call needs its own.
    QTest::ignoreMessage(QtWarningMsg, "Unsupported Type 0");
    QCOMPARE(storage.accountSqlId(StorageId()), -1);

    // Tickets are supported in part: their object id can be read, while the account id gives a
    // warning and -1.
    const StorageId ticket = storage.updateItem(Ticket(QJsonDocument::fromJson(R"({"objid":31})").object()), key);
    QCOMPARE(ticket.type(), int(Vrax::TicketObjectType));
    QCOMPARE(storage.objectId(ticket), 31);
    QTest::ignoreMessage(QtWarningMsg, "Not yet supported type 11");
    QCOMPARE(storage.accountSqlId(ticket), -1);
}

void TestRAMObjectDataStorage::singleton()
{
    RAMObjectDataStorage *storage = RAMObjectDataStorage::instance();
    QCOMPARE(RAMObjectDataStorage::instance(), storage);
    // The singleton has to belong to the thread that uses it here, not to a worker thread.
    QCOMPARE(storage->thread(), QThread::currentThread());
    // Ends the shared instance within the test, so that it does not live on into the program's
    // shutdown.
    RAMObjectDataStorage::release();
}

VRAX_TEST_MAIN(TestRAMObjectDataStorage)
#include "tst_ramobjectdatastorage.moc"
