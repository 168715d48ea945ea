/*
 * Exercises three table models with hand-made sensor records: the search results with check boxes,
 * the add dialog's single choice and the table of a set's sensors. The first two take whole
 * records and drop those of unregistered accounts. The set's table takes ids from a PolyvaneSet
 * and looks up names in RAMObjectDataStorage and accounts in CentralInformationManager, so a row
 * can change without the set changing. Both are singletons shared by the test functions, which is
 * why each function works with its own object ids. A QAbstractItemModelTester watches the models
 * for broken row signals while they change.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/AddDialogSensorTableModel.h"
#include "desktop/dashboard/PolyvaneSetSensorTableModel.h"
#include "desktop/dashboard/SensorSetTableModel.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxError.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int AccountId = 21;
// Registered like the other account, but marked invalid: its server name can still be shown while
// its set rows report no connection.
constexpr int InvalidAccountId = 22;
// Must match the role number the models use for the check; here it is read and written on column
// 0.
constexpr int CheckedRole = Qt::UserRole + 15;
// Written on the last column of the set's table, column 4, to ask for a row's removal.
constexpr int ActionRole = Qt::UserRole + 5;

// The name is built from the id, so account 21 shows as "Server 21" in the expected cells. The
// pointer is returned so that a caller can still change the account after it was added.
Account *addAccount(int sqlId, const QString &guid)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setName(QStringLiteral("Server %1").arg(sqlId));
    account->setServerGuid(guid);
    account->setUsername(QStringLiteral("admin"));
    account->setValidity(true, VraxError::None);
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    return account;
}

// A record as a server reply fills it.
Sensor sensorOf(int objId, int accountSqlId = AccountId, const QString &name = QString())
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setParentId(objId - 1);
    // An empty name falls back to "sensor N". A record without a name therefore needs setName()
    // afterwards, as the add dialog's test does.
    sensor.setName(name.isEmpty() ? QStringLiteral("sensor %1").arg(objId) : name);
    sensor.setDeviceName(QStringLiteral("device %1").arg(objId));
    sensor.setGroupName(QStringLiteral("group %1").arg(objId));
    sensor.setStatusRaw(3);
    sensor.setAccountSqlId(accountSqlId);
    return sensor;
}

// The display texts of one row, in column order, so that a single comparison covers the whole row
// and its column count.
QStringList cells(const QAbstractItemModel &model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts.append(model.data(model.index(row, column)).toString());
    return texts;
}

// Reads the check of column 0 from top to bottom; the position in the list is the row.
QList<bool> checks(const QAbstractItemModel &model)
{
    QList<bool> flags;
    for (int row = 0; row < model.rowCount(); ++row)
        flags.append(model.data(model.index(row, 0), CheckedRole).toBool());
    return flags;
}

} // namespace

// The accounts are registered once for the whole class, while every test function builds its own
// models. A new function should pick unused object ids: the cache outlives a function, and a
// record left there would fill a row that is expected to be unavailable.
class TestSetSensorTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The spies keep signal arguments as QVariant, from which the tests read the check state
        // back.
        qRegisterMetaType<Qt::CheckState>();
        addAccount(AccountId, QStringLiteral("guid-tables"));
        addAccount(InvalidAccountId, QStringLiteral("guid-invalid"))->setValidity(false, VraxError::CouldNotConnect);
    }

    void allSelectedFollowsTheChecks_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("checkedRows");
        QTest::addColumn<int>("state");
        // An empty table counts as unchecked, although "every row is checked" would hold for no
        // rows.
        QTest::newRow("empty") << 0 << QList<int>() << int(Qt::Unchecked);
        QTest::newRow("one unchecked") << 1 << QList<int>() << int(Qt::Unchecked);
        QTest::newRow("one of two") << 2 << QList<int>({ 1 }) << int(Qt::PartiallyChecked);
        QTest::newRow("both") << 2 << QList<int>({ 0, 1 }) << int(Qt::Checked);
    }

    void allSelectedFollowsTheChecks()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, checkedRows);
        QFETCH(int, state);
        PolyvaneSetSensorTableModel model;
        // Checks the model's indexes and row signals at each change and reports a failure itself,
        // without a further assertion here.
        QAbstractItemModelTester tester(&model);
        QList<Sensor> sensors;
        for (int i = 0; i < rows; ++i)
            sensors.append(sensorOf(100 + i));
        model.appendSensors(sensors);
        for (int row : checkedRows)
            QVERIFY(model.setData(model.index(row, 0), true, CheckedRole));
        // Compared as int, because the data column holds the state as int: one checked row of two
        // gives Qt::PartiallyChecked, which is 1.
        QCOMPARE(int(model.allSelected()), state);
        QCOMPARE(model.checkedSensors().size(), checkedRows.size());
    }

    void searchResultRows()
    {
        PolyvaneSetSensorTableModel model;
        QAbstractItemModelTester tester(&model);
        QSignalSpy all(&model, &PolyvaneSetSensorTableModel::allSelectedChanged);
        // The sensor of an account that is gone is skipped, the others keep their order.
        model.appendSensors({ sensorOf(201), sensorOf(202, 999), sensorOf(203, InvalidAccountId, "<b>x</b>") });
        // Three records went in; 202 belongs to account 999, which is not registered. An invalid
        // account is enough for a row, so 203 stays and becomes row 1.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(cells(model, 0), QStringList({ "sensor 201", "Server 21", "device 201", "group 201" }));
        // This table hands the name out as it is, whereas the set's table escapes it.
        QCOMPARE(cells(model, 1).first(), QStringLiteral("<b>x</b>"));
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Group"));
        QVERIFY(!model.headerData(4, Qt::Horizontal).isValid());
        // Unchecked rows added to an empty table leave the overall state at unchecked, so nothing
        // is announced.
        QCOMPARE(all.size(), 0);

        // Only the first column holds the check.
        QVERIFY(!model.setData(model.index(0, 1), true, CheckedRole));
        QCOMPARE(checks(model), QList<bool>({ false, false }));
        QVERIFY(model.setData(model.index(1, 0), true, CheckedRole));
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.last().first().value<Qt::CheckState>(), Qt::PartiallyChecked);
        QCOMPARE(model.checkedSensors().first().objId(), 203);

        model.setAllSelected(true);
        // Created after the first setAllSelected(true), so that the cell changes of that call are
        // not counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        all.clear();
        // All checked already: no cell changes, but the state is told again.
        model.setAllSelected(true);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().first().value<Qt::CheckState>(), Qt::Checked);

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(all.last().first().value<Qt::CheckState>(), Qt::Unchecked);
    }

    // At most one row is checked, yet the model remembers the last choice after it is unchecked.
    // Callers have to ask sensorSelected() before they use selectedSensor().
    void addDialogTableChoosesOneSensor()
    {
        AddDialogSensorTableModel model;
        QAbstractItemModelTester tester(&model);
        Sensor missing = sensorOf(1234);
        // An empty name together with status 0 makes the placeholder text with the object id
        // appear.
        missing.setName(QString());
        missing.setStatusRaw(0);
        model.appendSensor(sensorOf(301));
        model.appendSensor(sensorOf(302, 999));
        model.appendSensor(sensorOf(303));
        model.appendSensor(missing);
        // Sensor 302 is dropped for its unknown account, so the rows are 301, 303 and 1234.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("<ID 1234 not found>"));
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("sensor 303"));
        QVERIFY(!model.sensorSelected());

        QSignalSpy selected(&model, &AddDialogSensorTableModel::sensorSelectedChanged);
        QVERIFY(model.setData(model.index(0, 0), true, CheckedRole));
        QVERIFY(model.setData(model.index(2, 0), true, CheckedRole));
        // Checking row 2 has taken the check from row 0. That makes two signals for two choices;
        // the lost check is not announced separately.
        QCOMPARE(checks(model), QList<bool>({ false, false, true }));
        QCOMPARE(selected.size(), 2);
        QVERIFY(model.sensorSelected());
        QCOMPARE(model.selectedSensor().objId(), 1234);

        // Unchosen: no row is chosen, and the last choice is still known.
        QVERIFY(model.setData(model.index(2, 0), false, CheckedRole));
        QCOMPARE(selected.size(), 3);
        // The signal carries true here while sensorSelected() answers false, so a listener must
        // not take the argument for the current check.
        QCOMPARE(selected.last().first().toBool(), true);
        QVERIFY(!model.sensorSelected());
        QCOMPARE(model.selectedSensor().objId(), 1234);
        QVERIFY(!model.setData(model.index(0, 3), true, CheckedRole));

        model.clear();
        QCOMPARE(selected.last().first().toBool(), false);
        QCOMPARE(model.rowCount(), 0);
    }

    void setTableReadsTheCacheAndTheAccounts()
    {
        // The account has to go after its sensor was added to the set, to get a row whose account
        // no longer exists.
        auto *gone = addAccount(23, QStringLiteral("guid-gone"));
        Q_UNUSED(gone)
        PolyvaneSet set;
        set.addSensor(sensorOf(401, AccountId, "a <b>"));
        set.addSensor(sensorOf(402, InvalidAccountId));
        set.addSensor(sensorOf(403, 23));
        // Known by id only: never filled from a reply.
        Sensor unfilled;
        unfilled.setObjId(404);
        unfilled.setAccountSqlId(AccountId);
        set.addSensor(unfilled);
        CentralInformationManager::instance()->removeAccount(23);
        SensorSetTableModel model(&set);
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.rowCount(), 4);
        // Names are escaped for display as rich text, and the action column has no text of its
        // own.
        QCOMPARE(cells(model, 0), QStringList({ "a &lt;b&gt;", "Server 21", "device 401", "group 401", "" }));
        const QString noConnection = QStringLiteral("&lt;Connection not available&gt;");
        QCOMPARE(cells(model, 1), QStringList({ noConnection, "Server 22", noConnection, noConnection, "" }));
        // An invalid account keeps its server name, a removed one leaves that cell empty; both
        // report the missing connection in the other text columns.
        QCOMPARE(cells(model, 2), QStringList({ noConnection, "", noConnection, noConnection, "" }));
        const QString unavailable = QStringLiteral("&lt;Unavailable&gt;");
        // The account is valid here, but the cached record was never filled, which gives a
        // different text from a lost connection.
        QCOMPARE(cells(model, 3), QStringList({ unavailable, "Server 21", unavailable, unavailable, "" }));
        QCOMPARE(model.data(model.index(0, 0), Qt::UserRole + 3).value<Sensor>().objId(), 401);
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Actions"));

        QSignalSpy asks(&model, &SensorSetTableModel::rowAsksForDeletion);
        // A false value is accepted but asks for nothing; a column other than the last refuses the
        // role altogether.
        QVERIFY(model.setData(model.index(1, 4), false, ActionRole));
        QVERIFY(!model.setData(model.index(1, 3), true, ActionRole));
        QCOMPARE(asks.size(), 0);
        QVERIFY(model.setData(model.index(1, 4), true, ActionRole));
        QCOMPARE(asks.size(), 1);
        QCOMPARE(asks.first().first().toInt(), 1);
        // The row stays until the set lets the sensor go.
        QCOMPARE(model.rowCount(), 4);
        // idAt() has to be read before the removal, since the rows below move up afterwards.
        QVERIFY(set.removeItem(model.idAt(1)));
        QCOMPARE(model.rowCount(), 3);
    }

    // The sets' sync fills the cached records of a set's sensors on its own thread and drops those its server no
    // longer knows: the rows showing them are announced, so that the table does not go on showing what it painted.
    void setTableAnnouncesTheRecordsTheSyncChanges()
    {
        PolyvaneSet set;
        Sensor unfilled;
        unfilled.setObjId(601);
        unfilled.setAccountSqlId(AccountId);
        // Rows 0, 1 and 2 hold 600, 601 and 602; just the middle one has no data yet.
        set.addSensors({ sensorOf(600), unfilled, sensorOf(602) });
        SensorSetTableModel model(&set);
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("&lt;Unavailable&gt;"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Each notice as "row:first column-last row:last column".
        const auto announced = [&changed] {
            QStringList notices;
            for (const QList<QVariant> &notice : std::as_const(changed)) {
                const QModelIndex first = notice.at(0).toModelIndex();
                const QModelIndex last = notice.at(1).toModelIndex();
                notices.append(
                    QStringLiteral("%1:%2-%3:%4").arg(first.row()).arg(first.column()).arg(last.row()).arg(last.column()));
            }
            // Emptied after each reading, so that the next call reports later notices alone.
            changed.clear();
            return notices;
        };

        RAMObjectDataStorage::instance()->updateItem(sensorOf(601), model.idAt(1).accountKey());
        // The notice arrives as a posted event. Without this delivery the list of notices would
        // still be empty.
        QCoreApplication::sendPostedEvents();
        // Row 1 from column 0 to 4: the whole row is announced, since one record feeds several of
        // its cells.
        QCOMPARE(announced(), QStringList { "1:0-1:4" });
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("sensor 601"));

        RAMObjectDataStorage::instance()->deleteItem(model.idAt(2));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(announced(), QStringList { "2:0-2:4" });
    }

    // The model adds rows by itself when the set grows. Ids handed to it again, as a list or
    // singly, must not produce a second row.
    void setTableFollowsTheSet()
    {
        PolyvaneSet set;
        set.addSensor(sensorOf(501));
        SensorSetTableModel model(&set);
        QAbstractItemModelTester tester(&model);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // Partly present: only the missing ones, in one block.
        const StorageIdList present = set.items();
        // Of the three sensors 501 is already row 0, so one insertion covers rows 1 to 2.
        set.addSensors({ sensorOf(501), sensorOf(502), sensorOf(503) });
        model.appendSensors(present);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 1);
        QCOMPARE(inserted.first().at(2).toInt(), 2);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("sensor 503"));
        model.appendSensor(present.first());
        QCOMPARE(model.rowCount(), 3);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its generated moc code has to be included after it.
VRAX_TEST_MAIN(TestSetSensorTables)
#include "tst_setsensortables.moc"
