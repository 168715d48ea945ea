#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/StorageEntryTable.h"
#include "support/TestWaits.h"

#include <QThread>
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

void insert(StorageEntryTable &table, const StorageId &id, qint64 uptime)
{
    table.write(id, [&](RAMObjectData *&entry) {
        entry = new CountedEntry(id, uptime);
        return true;
    });
}

const RAMObjectData *valueOf(const StorageEntryTable &table, const StorageId &id)
{
    return table.read(id, [](const RAMObjectData *entry) { return entry; });
}

void fill(StorageEntryTable &table)
{
    for (int a = 0; a < Accounts; ++a) {
        for (int objId = 1; objId <= SensorsPerAccount; ++objId)
            insert(table, sensorId(objId, account(a)), objId);
    }
}

size_t shardOf(const StorageId &id)
{
    return shardIndexOf<StorageEntryTable::ShardBits>(id);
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
    void aWriterKeepsTheEntryItFound();
    void aWriteHoldsOnlyItsOwnShard();
    void writersOnSeveralThreadsLoseNoEntry();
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
                const RAMObjectData *entry = valueOf(table, id);
                QVERIFY(entry);
                QCOMPARE(entry->id, id);
                QVERIFY(table.contains(id));
            }
        }
        QVERIFY(!valueOf(table, sensorId(SensorsPerAccount + 1, account(0))));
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

void TestStorageEntryTable::aWriterKeepsTheEntryItFound()
{
    StorageEntryTable table;
    fill(table);
    const StorageId id = sensorId(5, account(0));
    const RAMObjectData *before = valueOf(table, id);
    const bool found = table.write(id, [](RAMObjectData *&entry) { return entry != nullptr; });
    QVERIFY(found);
    QCOMPARE(valueOf(table, id), before);
    // A writer that finds nothing and puts nothing in leaves nothing behind.
    const StorageId absent = sensorId(SensorsPerAccount + 1, account(0));
    QVERIFY(!table.write(absent, [](RAMObjectData *&entry) { return entry != nullptr; }));
    QVERIFY(!table.contains(absent));
    QCOMPARE(liveEntries, Accounts * SensorsPerAccount);
}

// A reader on another thread finds an entry of another shard while a write holds its own: it waits for no batch of
// another thread, only for the record being written in its own shard.
void TestStorageEntryTable::aWriteHoldsOnlyItsOwnShard()
{
    StorageEntryTable table;
    fill(table);
    const StorageId written = sensorId(1, account(0));
    StorageId other = sensorId(2, account(0));
    for (int objId = 3; shardOf(other) == shardOf(written); ++objId)
        other = sensorId(objId, account(0));
    bool found = false;
    QThread *reader = QThread::create([&] { found = valueOf(table, other) != nullptr; });
    const bool readDuringWrite = table.write(written, [&](RAMObjectData *&) {
        reader->start();
        return reader->wait(TestWaits::bound);
    });
    reader->wait();
    delete reader;
    QVERIFY(found);
    QVERIFY(readDuringWrite);
}

void TestStorageEntryTable::writersOnSeveralThreadsLoseNoEntry()
{
    StorageEntryTable table;
    constexpr int Writers = 4;
    QList<QThread *> writers;
    for (int a = 0; a < Writers; ++a) {
        writers.append(QThread::create([&table, a] {
            for (int objId = 1; objId <= SensorsPerAccount; ++objId) {
                const StorageId id = sensorId(objId, account(a));
                table.write(id, [&](RAMObjectData *&entry) {
                    entry = new RAMObjectData(id, objId);
                    return true;
                });
            }
        }));
    }
    for (QThread *writer : writers)
        writer->start();
    // Reads all along, as the GUI thread's models do while the syncs store.
    int seen = 0;
    while (std::any_of(writers.cbegin(), writers.cend(), [](QThread *writer) { return writer->isRunning(); }))
        seen += valueOf(table, sensorId(1 + seen % SensorsPerAccount, account(seen % Writers))) ? 1 : 0;
    for (QThread *writer : writers) {
        QVERIFY(writer->wait(TestWaits::bound));
        delete writer;
    }
    for (int a = 0; a < Writers; ++a)
        QCOMPARE(table.idsOfAccount(account(a)).size(), SensorsPerAccount);
}

QTEST_GUILESS_MAIN(TestStorageEntryTable)
#include "tst_storageentrytable.moc"
