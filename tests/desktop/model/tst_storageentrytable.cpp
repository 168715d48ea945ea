#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/StorageEntryTable.h"

#include <QtTest>

namespace {

int liveEntries = 0;

// Counts itself, so that the table's deletions can be checked.
class CountedEntry : public RAMObjectData
{
public:
    CountedEntry(const StorageId &id, qint64 uptime)
        : RAMObjectData(id, uptime)
    {
        ++liveEntries;
    }
    ~CountedEntry() override { --liveEntries; }
};

AccountKey account(int number)
{
    return AccountKey(QStringLiteral("guid-%1").arg(number), QStringLiteral("admin"));
}

StorageId sensorId(int objId, const AccountKey &key)
{
    Sensor sensor;
    sensor.setObjId(objId);
    return StorageId(sensor, key);
}

// Three accounts whose servers number their sensors alike, as servers do.
constexpr int Accounts = 3;
constexpr int SensorsPerAccount = 4000;

void fill(StorageEntryTable &table)
{
    for (int a = 0; a < Accounts; ++a) {
        for (int objId = 1; objId <= SensorsPerAccount; ++objId) {
            const StorageId id = sensorId(objId, account(a));
            table.insert(id, new CountedEntry(id, objId));
        }
    }
}

} // namespace

class TestStorageEntryTable : public QObject
{
    Q_OBJECT

private slots:
    void init() { liveEntries = 0; }
    void everyEntryIsFoundUnderItsOwnId();
    void takeHandsOverOneEntry();
    void idsOfOneAccountOnly();
    void removeWhereDeletesThePickedEntries();
};

void TestStorageEntryTable::everyEntryIsFoundUnderItsOwnId()
{
    {
        StorageEntryTable table;
        fill(table);
        QCOMPARE(liveEntries, Accounts * SensorsPerAccount);
        for (int a = 0; a < Accounts; ++a) {
            for (int objId = 1; objId <= SensorsPerAccount; ++objId) {
                const StorageId id = sensorId(objId, account(a));
                const RAMObjectData *entry = table.value(id);
                QVERIFY(entry);
                QCOMPARE(entry->id, id);
                QVERIFY(table.contains(id));
            }
        }
        QVERIFY(!table.value(sensorId(SensorsPerAccount + 1, account(0))));
        QVERIFY(!table.contains(sensorId(1, account(Accounts))));
    }
    QCOMPARE(liveEntries, 0);
}

void TestStorageEntryTable::takeHandsOverOneEntry()
{
    StorageEntryTable table;
    fill(table);
    const StorageId id = sensorId(17, account(1));
    std::unique_ptr<RAMObjectData> taken(table.take(id));
    QVERIFY(taken);
    QCOMPARE(taken->id, id);
    QVERIFY(!table.contains(id));
    QVERIFY(!table.take(id));
    // The same number of the other accounts stays.
    QVERIFY(table.contains(sensorId(17, account(0))));
    QVERIFY(table.contains(sensorId(17, account(2))));
    taken.reset();
    QCOMPARE(liveEntries, Accounts * SensorsPerAccount - 1);
}

void TestStorageEntryTable::idsOfOneAccountOnly()
{
    StorageEntryTable table;
    fill(table);
    const StorageIdList ids = table.idsOfAccount(account(2));
    QSet<StorageId> expected;
    for (int objId = 1; objId <= SensorsPerAccount; ++objId)
        expected.insert(sensorId(objId, account(2)));
    QCOMPARE(ids.size(), SensorsPerAccount);
    QCOMPARE(QSet<StorageId>(ids.cbegin(), ids.cend()), expected);
    QVERIFY(table.idsOfAccount(account(Accounts)).isEmpty());
}

void TestStorageEntryTable::removeWhereDeletesThePickedEntries()
{
    StorageEntryTable table;
    fill(table);
    const auto odd = [](const RAMObjectData &entry) { return entry.lastAccess.load() % 2 == 1; };
    const StorageIdList removed = table.removeWhere(odd);
    QSet<StorageId> expected;
    for (int a = 0; a < Accounts; ++a) {
        for (int objId = 1; objId <= SensorsPerAccount; objId += 2)
            expected.insert(sensorId(objId, account(a)));
    }
    QCOMPARE(removed.size(), expected.size());
    QCOMPARE(QSet<StorageId>(removed.cbegin(), removed.cend()), expected);
    for (const StorageId &id : removed)
        QVERIFY(!table.contains(id));
    QCOMPARE(liveEntries, Accounts * SensorsPerAccount / 2);
    for (int a = 0; a < Accounts; ++a)
        QVERIFY(table.contains(sensorId(2, account(a))));
    QVERIFY(table.removeWhere(odd).isEmpty());
}

QTEST_GUILESS_MAIN(TestStorageEntryTable)
#include "tst_storageentrytable.moc"
