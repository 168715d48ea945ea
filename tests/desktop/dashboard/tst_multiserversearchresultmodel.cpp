/*
 * Checks the list models that hold search results: batches are appended and cleared as whole row
 * ranges, a write with the activate role announces the row's object, and the path role puts the
 * server's name before probe and group. The server name comes from the account that initTestCase
 * registers, so that account has to exist before the path is read.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/MultiServerPGDObjectsSearchResultModel.h"
#include "desktop/dashboard/MultiServerSensorsSearchResultModel.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int accountId = 64;

// The name carries the id, so that "Device 10" tells which object a row holds. The account id
// links the device to the account of initTestCase.
PGDObject device(int id)
{
    PGDObject object;
    object.setAccountSqlId(accountId);
    object.setObjId(id);
    object.setParentId(id - 1);
    object.setType(Vrax::DeviceType);
    object.setName(QStringLiteral("Device %1").arg(id));
    object.setProbeName(QStringLiteral("Local Probe"));
    object.setGroupName(QStringLiteral("Branch"));
    return object;
}

// The first argument is an id, not a row: devices(10, 2) gives the ids 10 and 11.
QList<PGDObject> devices(int first, int count)
{
    QList<PGDObject> list;
    for (int id = first; id < first + count; ++id)
        list << device(id);
    return list;
}

} // namespace

class tst_MultiServerSearchResultModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        auto *account = new Account;
        account->setSqlId(accountId);
        // The markup lets pathStartsWithTheServer notice a name that is escaped or stripped on its
        // way.
        account->setName(QStringLiteral("Berlin <b>core</b>"));
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }

    void batchesAppendInArrivalOrder()
    {
        MultiServerPGDObjectsSearchResultModel model;
        // Has to be attached before the first append, as it checks the model's signals while they
        // come and reports a broken sequence as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.appendResults(devices(1, 3));
        model.appendResults(devices(10, 2));
        QCOMPARE(inserted.size(), 2);
        // The signal carries the parent, the first and the last row. Three devices fill rows 0 to
        // 2, the next two rows 3 to 4, both ends included.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        QCOMPARE(inserted.at(1).at(1).toInt(), 3);
        QCOMPARE(inserted.at(1).at(2).toInt(), 4);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(
            model.data(model.index(3), MultiServerSearchResultModel::NameRole).toString(), QStringLiteral("Device 10"));
    }

    void clearingRemovesEverythingInOneStep()
    {
        MultiServerSensorsSearchResultModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // Clearing an empty model has to stay silent: there is no valid row range to announce for
        // it.
        model.clearResults();
        QVERIFY(removed.isEmpty());
        QList<Sensor> sensors;
        for (int id = 1; id <= 5; ++id) {
            Sensor sensor;
            sensor.setObjId(id);
            sensors << sensor;
        }
        model.appendResults(sensors);
        model.clearResults();
        // Five rows go as one range, 0 to 4, and not row by row.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 0);
        QCOMPARE(removed.first().at(2).toInt(), 4);
        QCOMPARE(model.rowCount(), 0);
    }

    void activatingARowAnnouncesItsObject_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("activated");
        // Ids start at 1, so row 2 holds the object with id 3. An expected -1 stands for no
        // announcement, and the write is then refused.
        QTest::newRow("row 2") << 2 << int(MultiServerSearchResultModel::ActivateIndexRole) << 3;
        // Five devices end at row 4, so row 5 gives an invalid index.
        QTest::newRow("past the end") << 5 << int(MultiServerSearchResultModel::ActivateIndexRole) << -1;
        QTest::newRow("name role") << 2 << int(MultiServerSearchResultModel::NameRole) << -1;
        QTest::newRow("path role") << 2 << int(MultiServerSearchResultModel::PathRole) << -1;
    }

    void activatingARowAnnouncesItsObject()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(int, activated);
        MultiServerPGDObjectsSearchResultModel model;
        model.appendResults(devices(1, 5));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        int activatedId = -1;
        connect(&model, &MultiServerSearchResultModel::objectActivated, this,
            [&activatedId](const VraxObject &object) { activatedId = object.objId(); });
        QCOMPARE(model.setData(model.index(row), true, role), activated != -1);
        QCOMPARE(activatedId, activated);
        // The role works as a command: a write stores nothing, so no view is told of changed data,
        // and reading the role back gives an invalid variant.
        QVERIFY(changed.isEmpty());
        QVERIFY(!model.data(model.index(2), MultiServerSearchResultModel::ActivateIndexRole).isValid());
    }

    void pathStartsWithTheServer()
    {
        MultiServerPGDObjectsSearchResultModel model;
        // Belongs to account 65, which initTestCase does not register.
        PGDObject orphan = device(7);
        orphan.setAccountSqlId(accountId + 1);
        model.appendResults({ device(5), orphan });
        // Names stay as they are: the page shows them as plain text.
        QCOMPARE(model.data(model.index(0), MultiServerSearchResultModel::PathRole).toStringList(),
            QStringList({ "Berlin <b>core</b>", "Local Probe", "Branch" }));
        // A server removed since: the name stays, the path lacks the server.
        QCOMPARE(
            model.data(model.index(1), MultiServerSearchResultModel::NameRole).toString(), QStringLiteral("Device 7"));
        QCOMPARE(model.data(model.index(1), MultiServerSearchResultModel::PathRole).toStringList(),
            QStringList({ "Local Probe", "Branch" }));
        const QHash<int, QByteArray> expected
            = { { MultiServerSearchResultModel::NameRole, "name" }, { MultiServerSearchResultModel::PathRole, "path" },
                  { MultiServerSearchResultModel::ActivateIndexRole, "activateIndex" } };
        // The whole hash is compared, so a role too many fails as well as one missing or renamed.
        QCOMPARE(model.roleNames(), expected);
    }
};

VRAX_TEST_MAIN(tst_MultiServerSearchResultModel)
#include "tst_multiserversearchresultmodel.moc"
