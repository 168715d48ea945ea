#include "desktop/model/AccountDataRemoval.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const AccountKey removed(QStringLiteral("guid-1"), QStringLiteral("admin"));
const AccountKey kept(QStringLiteral("guid-1"), QStringLiteral("operator"));

// Enough records that dropping them takes more than one slice on any machine.
constexpr int Records = 200000;

class TestStorage : public RAMObjectDataStorage
{
};

void storeSensors(AbstractObjectDataStorage &storage, const AccountKey &key, int count)
{
    QList<Sensor> sensors;
    for (int objId = 0; objId < count; ++objId) {
        Sensor record;
        record.setObjId(objId);
        record.setName(QStringLiteral("Ping %1").arg(objId));
        sensors.append(record);
    }
    storage.updateItems(std::move(sensors), key);
}

int removalsUnderWay(const QObject &storage)
{
    return int(storage.findChildren<AccountDataRemoval *>().size());
}

} // namespace

class TestAccountDataRemoval : public QObject
{
    Q_OBJECT

private slots:
    // The records go over several passes of the event loop, one notice per pass, and only the account's.
    void recordsGoInSlices()
    {
        TestStorage storage;
        storeSensors(storage, removed, Records);
        storeSensors(storage, kept, 10);
        QSignalSpy notices(&storage, &AbstractObjectDataStorage::itemsRemoved);

        AccountDataRemoval::start(&storage, removed);
        QCOMPARE(storage.idsOfAccount(removed).size(), Records);
        QCoreApplication::sendPostedEvents();
        const qsizetype afterOnePass = storage.idsOfAccount(removed).size();
        QVERIFY(afterOnePass < Records);
        QVERIFY(afterOnePass > 0);
        QCOMPARE(notices.count(), 1);

        QTRY_VERIFY(storage.idsOfAccount(removed).isEmpty());
        QVERIFY(notices.count() > 1);
        qsizetype noticed = 0;
        for (const QList<QVariant> &notice : qAsConst(notices))
            noticed += notice.at(0).value<StorageIdList>().size();
        QCOMPARE(noticed, Records);
        QCOMPARE(storage.idsOfAccount(kept).size(), 10);
        QTRY_COMPARE(removalsUnderWay(storage), 0);
    }

    // A second start while the first is under way adds no second removal.
    void oneRemovalPerAccount()
    {
        TestStorage storage;
        storeSensors(storage, removed, Records);
        AccountDataRemoval::start(&storage, removed);
        AccountDataRemoval::start(&storage, removed);
        QCOMPARE(removalsUnderWay(storage), 1);
        AccountDataRemoval::start(&storage, kept);
        QCOMPARE(removalsUnderWay(storage), 2);
        QTRY_VERIFY(storage.idsOfAccount(removed).isEmpty());
    }

    // The account comes back while its old records still go: what is left goes at once, and the records stored for
    // it afterwards stay.
    void finishDropsTheRestAtOnceAndSparesLaterRecords()
    {
        TestStorage storage;
        storeSensors(storage, removed, Records);
        AccountDataRemoval::start(&storage, removed);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!storage.idsOfAccount(removed).isEmpty());

        AccountDataRemoval::finish(&storage, removed);
        QVERIFY(storage.idsOfAccount(removed).isEmpty());
        storeSensors(storage, removed, 10);
        QTRY_COMPARE(removalsUnderWay(storage), 0);
        QCOMPARE(storage.idsOfAccount(removed).size(), 10);
    }
};

VRAX_TEST_MAIN(TestAccountDataRemoval)
#include "tst_accountdataremoval.moc"
