#include "desktop/model/LibraryNode.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

const AccountKey key(QStringLiteral("guid-1"), QStringLiteral("admin"));

Sensor sensorRecord(int objId, int type = Vrax::SensorType)
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setType(Vrax::TreeObjectType(type));
    return sensor;
}

LibraryNode linkedNode(int objId, const QByteArray &path)
{
    return LibraryNode(
        QJsonDocument::fromJson(QStringLiteral(R"({"objid":%1,"libkind":"linked","probegroupdevice":%2})")
                                    .arg(objId)
                                    .arg(QString::fromLatin1(path))
                                    .toUtf8())
            .object());
}

} // namespace

class TestStorageId : public QObject
{
    Q_OBJECT

private slots:
    void validity_data();
    void validity();
    void equality_data();
    void equality();
    void hashOfNumberAndServer();
    void invalidKeysShareOneHash();
    void denseObjectNumbersSpreadOverTheTable();
    void pgdObjectOfWrongTypeWarns();
    void numberConstructorRejectsUnnameableTypes_data();
    void numberConstructorRejectsUnnameableTypes();
    void textForm();
    void accountKeysCompareByTheirTexts();
    void messageOfACopyStaysItsOwn();
};

void TestStorageId::validity_data()
{
    QTest::addColumn<StorageId>("id");
    QTest::addColumn<bool>("valid");
    QTest::newRow("default") << StorageId() << false;
    QTest::newRow("account only") << StorageId(key) << false;
    QTest::newRow("sensor") << StorageId(sensorRecord(7), key) << true;
    QTest::newRow("empty non-null guid") << StorageId(sensorRecord(7), AccountKey(QLatin1String(""), "admin")) << true;
    QTest::newRow("null guid") << StorageId(sensorRecord(7), AccountKey(QString(), "admin")) << false;
    QTest::newRow("empty user") << StorageId(sensorRecord(7), AccountKey("guid-1", QLatin1String(""))) << false;
    QTest::newRow("object -1") << StorageId(-1, Vrax::DeviceType, key) << false;
    QTest::newRow("reserved type 8") << StorageId(3, 8, key) << false;
    QTest::newRow("library node by number") << StorageId(3, Vrax::LibraryNodeType, key) << true;
    QTest::newRow("negative object id") << StorageId(-5, Vrax::GroupType, key) << true;
}

void TestStorageId::validity()
{
    QFETCH(StorageId, id);
    QFETCH(bool, valid);
    QCOMPARE(id.isValid(), valid);
}

void TestStorageId::equality_data()
{
    QTest::addColumn<StorageId>("a");
    QTest::addColumn<StorageId>("b");
    QTest::addColumn<bool>("equal");
    const StorageId sensor7(sensorRecord(7), key);
    StorageId withMessage = sensor7;
    withMessage.setMessageRaw(QStringLiteral("shown only"));
    QTest::newRow("two invalid ids") << StorageId() << StorageId(sensorRecord(7), AccountKey("g", "")) << true;
    QTest::newRow("valid and invalid") << sensor7 << StorageId() << false;
    QTest::newRow("same sensor") << sensor7 << StorageId(7, Vrax::SensorType, key) << true;
    QTest::newRow("message ignored") << sensor7 << withMessage << true;
    QTest::newRow("other type") << sensor7 << StorageId(7, Vrax::DeviceType, key) << false;
    QTest::newRow("other user") << sensor7 << StorageId(sensorRecord(7), AccountKey("guid-1", "operator")) << false;
    QTest::newRow("other guid") << sensor7 << StorageId(sensorRecord(7), AccountKey("guid-2", "admin")) << false;
    QTest::newRow("sign of object id") << StorageId(5, Vrax::GroupType, key) << StorageId(-5, Vrax::GroupType, key)
                                       << false;
    QTest::newRow("linked nodes along two paths") << StorageId(linkedNode(40, "[1,2,40]"), key, true)
                                                  << StorageId(linkedNode(40, "[1,3,40]"), key, true) << false;
    QTest::newRow("linked nodes along one path")
        << StorageId(linkedNode(40, "[1,2,40]"), key, true) << StorageId(linkedNode(40, "[1,2,40]"), key, true) << true;
    QTest::newRow("unlinked nodes ignore the path") << StorageId(linkedNode(40, "[1,2,40]"), key, false)
                                                    << StorageId(linkedNode(40, "[1,3,40]"), key, false) << true;
}

void TestStorageId::equality()
{
    QFETCH(StorageId, a);
    QFETCH(StorageId, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
    if (equal && a.isValid())
        QCOMPARE(qHash(a, 0), qHash(b, 0));
}

void TestStorageId::hashOfNumberAndServer()
{
    // Kind and sign stay out of the hash (equality tells those apart).
    QCOMPARE(qHash(StorageId(5, Vrax::GroupType, key), 0), qHash(StorageId(-5, Vrax::SensorType, key), 0));
    QVERIFY(qHash(StorageId(5, Vrax::GroupType, key), 0) != qHash(StorageId(5, Vrax::GroupType, key), 0xf0));
    // Servers number their objects alike: ten accounts' objects of one number land apart.
    QSet<size_t> hashes;
    for (int server = 0; server < 10; ++server)
        hashes.insert(
            qHash(StorageId(5, Vrax::SensorType, AccountKey(QStringLiteral("{guid-%1}").arg(server), "u")), 0));
    QCOMPARE(hashes.size(), 10);
}

void TestStorageId::invalidKeysShareOneHash()
{
    // Invalid keys are all equal, so a hash that told them apart would lose look-ups.
    const StorageId noUser(7, Vrax::GroupType, AccountKey("guid-1", QString()));
    QVERIFY(noUser == StorageId());
    QCOMPARE(qHash(noUser, 3), qHash(StorageId(), 3));
}

void TestStorageId::denseObjectNumbersSpreadOverTheTable()
{
    // A server numbers its objects densely; with the raw number as hash, QHash's linear probing made one run of
    // all of them, and removing an account's objects one by one took quadratic time. Here: the longest run of
    // occupied buckets when 4,096 consecutive numbers fill a quarter of a 16,384-bucket table.
    constexpr size_t buckets = 16384;
    std::vector<bool> occupied(buckets);
    for (int objId = 1000; objId < 1000 + 4096; ++objId)
        occupied[qHash(StorageId(objId, Vrax::SensorType, key), 0x5eed) % buckets] = true;
    int longestRun = 0;
    int run = 0;
    for (bool used : occupied) {
        run = used ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    QVERIFY2(longestRun < 64, qPrintable(QStringLiteral("longest run %1").arg(longestRun)));
}

void TestStorageId::pgdObjectOfWrongTypeWarns()
{
    PGDObject object;
    object.setObjId(12);
    object.setType(Vrax::SensorType);
    QTest::ignoreMessage(QtWarningMsg, "Attempt to create StorageId from type 7 that is invalid for PGDObject");
    const StorageId id(object, key);
    QCOMPARE(id.type(), 0);
    QVERIFY(!id.isValid());
    QCOMPARE(id.accountKey(), key);
    // A sensor record always names a sensor, whatever its type field says.
    QCOMPARE(StorageId(sensorRecord(12, Vrax::DeviceType), key).type(), int(Vrax::SensorType));
}

void TestStorageId::numberConstructorRejectsUnnameableTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("linked library node") << int(Vrax::LinkedLibraryNodeType);
    QTest::newRow("ticket") << int(Vrax::TicketObjectType);
    QTest::newRow("none") << 0;
}

void TestStorageId::numberConstructorRejectsUnnameableTypes()
{
    QFETCH(int, type);
    QTest::ignoreMessage(QtWarningMsg,
        qPrintable(QStringLiteral("Attempt to create StorageId from type %1 that is invalid for creating from objId")
                       .arg(type)));
    const StorageId id(3, type, key);
    QVERIFY(!id.isValid());
    QCOMPARE(id, StorageId());
}

void TestStorageId::textForm()
{
    StorageId id(42, Vrax::DeviceType, key);
    id.setMessageRaw(QStringLiteral("note"));
    QCOMPARE(
        id.toString(), QStringLiteral("type (6), objId (42), serverGuid (guid-1), user (admin), messageRaw (note)"));
}

void TestStorageId::accountKeysCompareByTheirTexts()
{
    // Keys made apart, here on other threads, from equal texts are one key.
    AccountKey madeElsewhere[4];
    std::vector<std::unique_ptr<QThread>> threads;
    for (AccountKey &made : madeElsewhere) {
        threads.emplace_back(QThread::create([&made] {
            made = AccountKey(
                QStringLiteral("guid-") + QString::number(1), QStringLiteral("ad") + QStringLiteral("min"));
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(TestWaits::bound));
    for (const AccountKey &made : madeElsewhere) {
        QCOMPARE(made, key);
        QCOMPARE(qHash(made, 7), qHash(key, 7));
    }
    // A null server id equals an empty one, as their texts do, yet each key keeps which it was given.
    const AccountKey nullGuid(QString(), QStringLiteral("admin"));
    const AccountKey emptyGuid(QLatin1String(""), QStringLiteral("admin"));
    QCOMPARE(nullGuid, emptyGuid);
    QVERIFY(nullGuid.serverGuid().isNull());
    QVERIFY(!emptyGuid.serverGuid().isNull());
    QVERIFY(!nullGuid.namesAccount());
    QVERIFY(emptyGuid.namesAccount());
    // Setting a name makes the key of the new pair.
    AccountKey changed = key;
    changed.setUsername(QStringLiteral("operator"));
    QVERIFY(changed != key);
    QCOMPARE(changed, AccountKey(QStringLiteral("guid-1"), QStringLiteral("operator")));
    changed.setServerGuid(QString());
    QVERIFY(changed.serverGuid().isNull());
    QCOMPARE(changed.username(), QStringLiteral("operator"));
    QVERIFY(AccountKey() == AccountKey(QString(), QString()));
}

void TestStorageId::messageOfACopyStaysItsOwn()
{
    const StorageId plain(7, Vrax::SensorType, key);
    StorageId noted = plain;
    noted.setMessageRaw(QStringLiteral("note"));
    StorageId copy = noted;
    copy.setMessageRaw(QStringLiteral("other"));
    QVERIFY(plain.messageRaw().isNull());
    QCOMPARE(noted.messageRaw(), QStringLiteral("note"));
    QCOMPARE(copy.messageRaw(), QStringLiteral("other"));
}

VRAX_TEST_MAIN(TestStorageId)
#include "tst_storageid.moc"