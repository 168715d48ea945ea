/*
 * Checks the table of all sets against a real database and the shared PolyvaneSetStorage.
 * initTestCase() registers an account, writes two sets to a new database and then lets the storage
 * load them; each test makes its own model on top of that storage. Changes to the storage are
 * queued, so the tests wait for the model to follow. The last test edits, adds and removes sets
 * for good, so tests that count on the two seeded sets have to run before it.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/AllSetsTableModel.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "support/QueuedSignalSpy.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Shared by the account and the sensors, so that the seeded sensors belong to an account that is
// registered.
constexpr int AccountId = 5;

Sensor sensorOf(int objId)
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setAccountSqlId(AccountId);
    return sensor;
}

// Writes straight to the database, past the storage, so it has to run before the storage loads.
// The returned number is what the tests later use as the set's SQL id.
int seedSet(const QString &title, const QList<int> &objIds)
{
    PolyvaneSet set;
    set.setTitle(title);
    for (int objId : objIds)
        set.addSensor(sensorOf(objId));
    return PolyvaneSetsDatabase().saveSet(set);
}

// Collects the display texts of one row across the current column count, so a smaller count gives
// a shorter list.
QStringList row(const AllSetsTableModel &model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells.append(model.data(model.index(row, column)).toString());
    return cells;
}

} // namespace

class TestAllSetsTableModel : public QObject
{
    Q_OBJECT

    int m_first = -1;
    // Both ids are given by the database in initTestCase() and stay -1 until then.
    int m_second = -1;

private slots:
    void initTestCase()
    {
        auto *account = new Account;
        account->setSqlId(AccountId);
        account->setServerGuid(QStringLiteral("guid-sets"));
        account->setUsername(QStringLiteral("admin"));
        CentralInformationManager::instance()->addOrUpdateAccount(account);
        // A database left by an earlier run would add its sets to the two seeded here and upset
        // the row counts.
        QFile::remove(PolyvaneSetsDatabase::path());
        m_first = seedSet(QStringLiteral("core &amp; edge"), { 11, 12 });
        m_second = seedSet(QStringLiteral("other"), { 13 });
        PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
        // The spy has to exist before init is queued, or the signal could pass unseen and the wait
        // below would time out.
        QueuedSignalSpy initialized(storage, &PolyvaneSetStorage::initialized);
        QMetaObject::invokeMethod(storage, &PolyvaneSetStorage::init, Qt::QueuedConnection);
        QTRY_VERIFY(!initialized.isEmpty());
    }

    // The storage is released once at the end and not after each test, because all tests read the
    // sets loaded in initTestCase().
    void cleanupTestCase() { PolyvaneSetStorage::releaseInstance(); }

    void rowsShowTheStoredSets()
    {
        AllSetsTableModel model;
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.rowCount(), 2);
        // The title comes out as it is stored: "&amp;" is not turned into "&". The "2" is the
        // number of sensors, 11 and 12.
        QCOMPARE(row(model, 0), QStringList({ "core &amp; edge", "2", "1", "" }));
        QCOMPARE(model.data(model.index(1, 3), AllSetsTableModel::TitleRole).toString(), QStringLiteral("other"));
        QCOMPARE(model.data(model.index(1, 2), AllSetsTableModel::SqlIdRole).toInt(), m_second);
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Actions"));
    }

    void checksFromAnyColumn()
    {
        AllSetsTableModel model;
        QSignalSpy all(&model, &AllSetsTableModel::allSelectedChanged);
        QCOMPARE(model.allSelected(), Qt::Unchecked);
        // The check is written through column 2 and still counts for the whole row; one of two
        // rows then makes the overall state partial.
        QVERIFY(model.setData(model.index(1, 2), true, AllSetsTableModel::CheckedRole));
        QCOMPARE(model.selectedSqlIds().toList(), QVariantList({ m_second }));
        QCOMPARE(model.allSelected(), Qt::PartiallyChecked);
        // The new list replaces the selection, so m_second loses its check, and 999, which is the
        // id of no row, is dropped.
        model.setSelectedSqlIds(QVariantList { m_first, 999 });
        QCOMPARE(model.selectedSqlIds().toList(), QVariantList({ m_first }));
        model.setAllSelected(true);
        QCOMPARE(model.allSelected(), Qt::Checked);
        QVERIFY(!all.isEmpty());
    }

    // A new model has four columns. Refused requests therefore expect 4 with no signal, and asking
    // for 4 itself announces nothing either.
    void columnCountsOutsideOneToFourChangeNothing_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("announced");
        QTest::newRow("three") << 3 << 3 << 1;
        QTest::newRow("none") << 0 << 4 << 0;
        QTest::newRow("five") << 5 << 4 << 0;
        QTest::newRow("the current count") << 4 << 4 << 0;
    }

    void columnCountsOutsideOneToFourChangeNothing()
    {
        QFETCH(int, requested);
        QFETCH(int, count);
        QFETCH(int, announced);
        AllSetsTableModel model;
        QAbstractItemModelTester tester(&model);
        QSignalSpy changed(&model, &AllSetsTableModel::columnCountChanged);
        model.setColumnCount(requested);
        QCOMPARE(model.columnCount(), count);
        QCOMPARE(changed.size(), announced);
    }

    void rowsFollowTheStorage()
    {
        AllSetsTableModel model;
        QAbstractItemModelTester tester(&model);
        model.setSelectedSqlIds(QVariantList { m_second });
        PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();

        // A sensor added to the stored set reaches the row, which keeps its check.
        PolyvaneSet *edited = storage->cloneSet(m_second);
        edited->addSensor(sensorOf(14));
        // The write runs later, in the thread the storage lives in, so the row is polled instead
        // of compared at once. The set held sensor 13 and gains 14, hence "2".
        QMetaObject::invokeMethod(
            storage, [storage, edited] { storage->writeSet(edited); }, Qt::QueuedConnection);
        QTRY_COMPARE(row(model, 1).at(1), QStringLiteral("2"));
        QCOMPARE(model.data(model.index(1, 0), AllSetsTableModel::CheckedRole).toBool(), true);

        auto *added = new PolyvaneSet;
        added->setTitle(QStringLiteral("new"));
        QMetaObject::invokeMethod(
            storage, [storage, added] { storage->writeSet(added); }, Qt::QueuedConnection);
        QTRY_COMPARE(model.rowCount(), 3);

        // A checked set that goes leaves without a selection signal.
        QSignalSpy selected(&model, &AllSetsTableModel::selectedSqlIdsChanged);
        // A local copy lets the queued lambda take the id by value instead of reaching into the
        // test object.
        const int removed = m_second;
        QMetaObject::invokeMethod(
            storage, [storage, removed] { storage->removeSet(removed); }, Qt::QueuedConnection);
        QTRY_COMPARE(model.rowCount(), 2);
        QCOMPARE(selected.size(), 0);
        // The removed set was in row 1, so "new" moves up from row 2.
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("new"));
    }
};

VRAX_TEST_MAIN(TestAllSetsTableModel)
#include "tst_allsetstablemodel.moc"
