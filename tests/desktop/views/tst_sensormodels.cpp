/*
 * Runs the sensor list and table models against a RAM hierarchy storage and a sync object whose
 * state changes the tests emit by hand. A fixture stores sensor records, puts their keys under the
 * storage's root, and either leaves the change notices queued or processes events so that the
 * models receive them. Several tests work in the gap between the two, when the storage is already
 * ahead of the model. Others check the data per role and column, paging, the highlight and the end
 * of the account. In many of them a model tester watches that the announced row changes agree with
 * the rows.
 */
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/model/SensorSync.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/views/SensorListModel.h"
#include "desktop/views/SensorTableModel.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// The fixture's account, its storage and the emitted sync states share this id, while accountId +
// 1 stands for a foreign account whose states the models have to ignore.
constexpr int accountId = 5;

// Builds the JSON a sensor is read from. The last value and the message are both filled whatever
// the status is, so a test can tell which of the two a role picks. The name follows from the id:
// 2001 gives "Sensor 2001". Probe and group can be replaced because the path depends on whether
// they are equal.
QJsonObject sensorRow(int objId, int status, const QString &probe = QStringLiteral("Local Probe"),
    const QString &group = QStringLiteral("Servers"))
{
    return QJsonObject { { "objid", objId }, { "name", QStringLiteral("Sensor %1").arg(objId) },
        { "status_raw", status }, { "probe", probe }, { "group", group }, { "device", "web01" }, { "parentid", 4000 },
        { "message_raw", "Connection refused" }, { "lastvalue", "12 ms" }, { "priority", 4 }, { "interval", "60 s" },
        { "downtimesince", "3 h 5 m" } };
}

// One account's sensors as its sync leaves them: records in the data storage, rows under the storage's root.
struct SensorFixture
{
    SensorFixture()
        : storage(QStringLiteral("sensorModelTest"), accountId)
    {
        account.setSqlId(accountId);
        account.setServerGuid(QStringLiteral("{sensor-models}"));
        account.setUsername(QStringLiteral("admin"));
        sync = std::make_unique<SensorSync>(&account, RAMObjectDataStorage::instance(), &storage);
    }

    // Puts the record into the shared data storage under the key made of server GUID and user
    // name, and returns the id by which a hierarchy row refers to it. The JSON has no account id,
    // so it is set on the sensor here. The fixture never removes these records, so they can still
    // be looked up after their rows have left the hierarchy.
    StorageId store(const QJsonObject &row)
    {
        Sensor sensor(row);
        sensor.setAccountSqlId(accountId);
        return RAMObjectDataStorage::instance()->updateItem(
            sensor, AccountKey(account.serverGuid(), account.username()));
    }

    // Replaces the listed rows with these sensors, as the sync does on its thread: the models hear of it later.
    void write(const QList<QJsonObject> &rows, bool append = false)
    {
        // The records go in first, because a hierarchy object is built from the id that storing
        // its record returns.
        QList<HierarchyObject> objects;
        for (const QJsonObject &row : rows)
            objects.append(HierarchyObject(store(row)));
        if (append)
            storage.appendChildren(storage.rootId(), objects);
        else
            storage.replaceChildren(storage.rootId(), objects);
    }

    // Replaces the listed rows with these sensors and lets the queued notices reach the models.
    void list(const QList<QJsonObject> &rows, bool append = false)
    {
        write(rows, append);
        // Change notices reach a model as queued calls, so a model on this thread shows the new
        // rows once the event loop has run. Tests that need the moment before that call write()
        // instead.
        QCoreApplication::processEvents();
    }

    void setMoreAvailable(bool more)
    {
        // This is a copy of the root's data; changing the flag has no effect on the storage until
        // the copy is set back.
        HierarchyObject root = storage.data(storage.rootId());
        root.setMoreAvailable(more);
        storage.setRootData(root);
    }

    // The sync holds pointers to the account and the storage, so it is declared last: members are
    // destroyed in reverse order and the sync goes first. Tests create the fixture before their
    // model for the same reason.
    Account account;
    RAMObjectHierarchyStorage storage;
    std::unique_ptr<SensorSync> sync;
};

// Lists the ids the first column answers with, in row order. A row without an id, such as the
// loading row, appears as 0 instead of being skipped, so a comparison of the whole list also
// catches blank rows.
QList<int> objIds(const QAbstractItemModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, 0).data(ObjectRoles::ObjIdRole).toInt());
    return ids;
}

// Makes rows with consecutive ids, all with status 5: first 200 and count 50 give 200 to 249. A
// count of 0 gives an empty list, which the tests use to empty the storage.
QList<QJsonObject> sensorRows(int first, int count)
{
    QList<QJsonObject> rows;
    for (int id = first; id < first + count; ++id)
        rows.append(sensorRow(id, 5));
    return rows;
}

} // namespace

// Qt Test calls the private slots one after another; a slot whose name ends in _data fills the
// table for the slot named like the rest, which then runs once per table row. As the class is
// declared in a source file, the moc output has to be included at the end.
class TestSensorModels : public QObject
{
    Q_OBJECT

private slots:
    // The state is an argument of a signal, and Qt needs its type registered by name to copy it
    // into a queued call.
    void initTestCase() { qRegisterMetaType<SensorSync::SyncState>("SensorSync::SyncState"); }

    void sensorRowRoles_data()
    {
        using namespace ObjectRoles;
        // The fetch in the test must name the same type as the column here, which is why the role
        // enumerators below are cast to int.
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        const QJsonObject down = sensorRow(2001, 5);
        const QJsonObject warning = sensorRow(2002, 4);
        QTest::newRow("name") << down << int(Qt::DisplayRole) << QVariant("Sensor 2001");
        QTest::newRow("edit is the name") << down << int(Qt::EditRole) << QVariant("Sensor 2001");
        // The decoration is the raw status as text, while the status role further down gives the
        // same 5 as a number.
        QTest::newRow("status as icon text") << down << int(Qt::DecorationRole) << QVariant("5");
        QTest::newRow("sensor kind") << down << int(ObjectTypeRole) << QVariant(7);
        QTest::newRow("object id") << down << int(ObjIdRole) << QVariant(2001);
        QTest::newRow("parent id") << down << int(SecondaryId) << QVariant(4000);
        QTest::newRow("raw status") << down << int(StatusRole) << QVariant(5);
        // This row and the next carry the same message and the same value, so the different
        // answers come from the status alone: 5 gives the message, 4 gives the value.
        QTest::newRow("down shows the message") << down << int(LastValueRole) << QVariant("Connection refused");
        QTest::newRow("warning shows the value") << warning << int(LastValueRole) << QVariant("12 ms");
        QTest::newRow("interval") << down << int(IntervalRole) << QVariant("60 s");
        QTest::newRow("account") << down << int(SqlIdRole) << QVariant(accountId);
        QTest::newRow("path") << down << int(PathRole) << QVariant("Local Probe > Servers > web01");
        // Probe and group have the same name here, so the path names it once: "Remote > web01" and
        // not "Remote > Remote > web01".
        QTest::newRow("root group leaves the probe out") << sensorRow(2003, 5, QStringLiteral("Remote"),
            QStringLiteral("Remote")) << int(PathRole) << QVariant("Remote > web01");
        QTest::newRow("status text") << warning << int(StatusTextRole) << QVariant("Warning");
        // The spoken description puts the status text first and then gives both value and message,
        // unlike the last value role, which picks one of them.
        QTest::newRow("spoken state leads")
            << down << int(Qt::AccessibleDescriptionRole) << QVariant("Down, 12 ms, Connection refused");
        QTest::newRow("not highlighted") << down << int(HighlightedRole) << QVariant(false);
        // A role the model does not know must give an invalid variant, which tells a view that
        // there is nothing to show.
        QTest::newRow("unknown role") << down << int(Qt::UserRole + 40) << QVariant();
    }

    void sensorRowRoles()
    {
        QFETCH(QJsonObject, row);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        SensorFixture fixture;
        // The model exists before the sensor is listed, so the row has to reach it through a
        // change notice and not through the rows it takes when it is built.
        SensorListModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        fixture.list({ row });
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data(role), expected);
        // The whole record is compared by its id, outside the table of roles.
        QCOMPARE(
            model.data(model.index(0, 0), ObjectRoles::ObjectRole).value<Sensor>().objId(), row.value("objid").toInt());
    }

    void tableCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("name") << 0 << int(Qt::DisplayRole) << QVariant("Sensor 3001");
        QTest::newRow("path") << 1 << int(Qt::DisplayRole) << QVariant("Local Probe > Servers > web01");
        QTest::newRow("status") << 2 << int(Qt::DisplayRole) << QVariant("Down");
        // The text is the server's own downtime string, passed through as it came.
        QTest::newRow("down for") << 3 << int(Qt::DisplayRole) << QVariant("3 h 5 m");
        // The sensor is down and still shows its value here, unlike the list's last value role,
        // because the table has a column of its own for the message.
        QTest::newRow("last value") << 4 << int(Qt::DisplayRole) << QVariant("12 ms");
        // The priority cell hands its number to a painter through the object role and has no
        // display text, so a view does not draw the number as well.
        QTest::newRow("priority for its painter") << 5 << int(ObjectRoles::ObjectRole) << QVariant(4);
        QTest::newRow("no priority text") << 5 << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("message") << 6 << int(Qt::DisplayRole) << QVariant("Connection refused");
        QTest::newRow("message tool tip") << 6 << int(Qt::ToolTipRole) << QVariant("<div>Connection refused</div>");
        QTest::newRow("no tool tip elsewhere") << 4 << int(Qt::ToolTipRole) << QVariant();
        // In this column the object role is empty, while in the priority column the same role
        // gives a number. Code that wants the sensor from any cell should take the storage id,
        // which the test below finds in column 4 too.
        QTest::newRow("no record outside the first columns") << 3 << int(ObjectRoles::ObjectRole) << QVariant();
        QTest::newRow("object id only in the first") << 2 << int(ObjectRoles::ObjIdRole) << QVariant();
        // The columns run from 0 to 6, so 7 is the first one past the end.
        QTest::newRow("outside the table") << 7 << int(Qt::DisplayRole) << QVariant();
    }

    void tableCells()
    {
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        SensorFixture fixture;
        SensorTableModel model(
            RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        fixture.list({ sensorRow(3001, 5) });
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(model.data(model.index(0, column), role), expected);
        // The key travels with every cell, so that any column can name the row's object.
        QVERIFY(model.data(model.index(0, 4), ObjectRoles::StorageIdRole).value<StorageId>().isValid());
    }

    // A name or message with markup is escaped in the tool tips: Qt would render it, pictures from the disk included.
    void serverMarkupStaysTextInToolTips()
    {
        SensorFixture fixture;
        SensorTableModel model(
            RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        QJsonObject row = sensorRow(3002, 5);
        // Inserting under an existing key replaces its value, so the plain message from
        // sensorRow() is gone.
        row.insert(QStringLiteral("message_raw"), QStringLiteral("<img src=file:///etc/hostname><h1>down</h1>"));
        fixture.list({ row });
        // The div around the text is the one piece of real markup; within it each angle bracket
        // has become an entity.
        QCOMPARE(model.data(model.index(0, 6), Qt::ToolTipRole).toString(),
            QStringLiteral("<div>&lt;img src=file:///etc/hostname&gt;&lt;h1&gt;down&lt;/h1&gt;</div>"));
        // The cell's own text stays unescaped, as escaping it here would put the entities on the
        // screen.
        QCOMPARE(model.index(0, 6).data().toString(), QStringLiteral("<img src=file:///etc/hostname><h1>down</h1>"));
    }

    void headerTexts()
    {
        SensorFixture fixture;
        SensorTableModel model(
            RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        const QStringList labels
            = { "Sensor", "Probe > Group > Device", "Status", "Down for", "Last Value", "Priority", "Last Message" };
        model.setHorizontalHeaderLabels(labels);
        // One label for each of the seven columns, read back section by section.
        for (int section = 0; section < labels.size(); ++section)
            QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), labels.at(section));
        // A vertical header and a section past the last column are refused both for reading and
        // for writing, so section 7 cannot be created by setting a label for it.
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(7, Qt::Horizontal).isValid());
        QVERIFY(!model.setHeaderData(7, Qt::Horizontal, "x", Qt::EditRole));
        QVERIFY(!model.setHeaderData(0, Qt::Vertical, "x", Qt::EditRole));
    }

    void loadingRowFollowsTheSync()
    {
        SensorFixture fixture;
        SensorTableModel model(
            RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        // The tester follows the model's signals and checks them against its contents; a row count
        // that changes without being announced, for example, fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fixture.list(sensorRows(100, 2));
        // The state of another account must not bring up a loading row here, so the count stays at
        // 2. The same state for the model's own account then makes it 3.
        emit fixture.sync->syncStateChanged(accountId + 1, SensorSync::Running);
        QCOMPARE(model.rowCount(), 2);
        emit fixture.sync->syncStateChanged(accountId, SensorSync::Running);
        QCOMPARE(model.rowCount(), 3);
        // The loading row is a real row of the table, so each of its columns is asked for text and
        // must have none.
        for (int column = 0; column < model.columnCount(); ++column)
            QCOMPARE(model.index(2, column).data(Qt::DisplayRole).toString(), QString());
        const QModelIndex loading = model.index(2, 0);
        // Views recognise the row by its type. It answers with status 0 and the account's id but
        // has no object id, since no sensor stands behind it.
        QCOMPARE(loading.data(ObjectRoles::ObjectTypeRole).toInt(), model.loadingItemType());
        QCOMPARE(loading.data(ObjectRoles::StatusRole).toInt(), 0);
        QCOMPARE(loading.data(ObjectRoles::SqlIdRole).toInt(), accountId);
        QVERIFY(!loading.data(ObjectRoles::ObjIdRole).isValid());
        // Rows that arrive while the page loads go before the loading row.
        fixture.list(sensorRows(102, 1), true);
        QCOMPARE(objIds(model).mid(0, 3), QList<int>({ 100, 101, 102 }));
        QCOMPARE(model.index(3, 0).data(ObjectRoles::ObjectTypeRole).toInt(), model.loadingItemType());
        // A failed load has to take the loading row away as well: of four rows, the three sensors
        // stay.
        emit fixture.sync->syncStateChanged(accountId, SensorSync::Error);
        QCOMPARE(model.rowCount(), 3);
    }

    void rowsFollowTheStorage_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        // Each row gives the number of sensors listed first, counted from 200, and then the first
        // id and the number of the second list.
        QTest::newRow("first page") << 0 << 200 << 50;
        QTest::newRow("next page appended") << 50 << 250 << 50;
        QTest::newRow("fewer rows") << 10 << 200 << 4;
        QTest::newRow("other rows") << 10 << 300 << 10;
        // The lists are 200 to 259 and 230 to 289: thirty sensors leave at the front, thirty stay
        // and thirty come in at the end.
        QTest::newRow("shuffled beyond single changes") << 60 << 230 << 60;
        QTest::newRow("emptied") << 10 << 200 << 0;
    }

    void rowsFollowTheStorage()
    {
        QFETCH(int, before);
        QFETCH(int, first);
        QFETCH(int, count);
        SensorFixture fixture;
        SensorListModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fixture.list(sensorRows(200, before));
        // The name of the data row decides between appending and replacing, so the word "appended"
        // has to stay in that name. Without it the second page would replace the first.
        const bool append = QByteArray(QTest::currentDataTag()).contains("appended");
        fixture.list(sensorRows(first, count), append);
        // The expected ids come from the storage itself, which makes its order the measure. The
        // count below is worked out from the test data, 50 + 50 = 100 for the appended page, so
        // rows lost by the storage would show too.
        QList<int> expected;
        for (const HierarchyId &id : fixture.storage.children(fixture.storage.rootId()))
            expected.append(RAMObjectDataStorage::instance()->sensor(fixture.storage.data(id).storageId()).objId());
        QCOMPARE(objIds(model), expected);
        QCOMPARE(model.rowCount(), append ? before + count : count);
    }

    // The sync writes the storage on its own thread and the model hears of it later. Until then each row answers
    // for the sensor it has shown: a view painting meanwhile shows no blank rows, and a selection kept by sensor
    // does not lose its row.
    void rowsAnswerForTheirSensorsUntilTheNotice_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("emptied by a reload") << 900 << 0;
        // Of the sensors 900 to 903 shown before, 902 and 903 stay but move from rows 2 and 3 to
        // rows 0 and 1. A model that looked up its rows in the storage by position would now
        // answer with the wrong sensor.
        QTest::newRow("fewer rows") << 902 << 2;
        QTest::newRow("other rows") << 950 << 4;
    }

    void rowsAnswerForTheirSensorsUntilTheNotice()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        SensorFixture fixture;
        SensorListModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fixture.list(sensorRows(900, 4));
        const QList<int> shown { 900, 901, 902, 903 };
        QCOMPARE(objIds(model), shown);
        // No events are processed after this, so the storage has the new rows while the model's
        // notice is still queued.
        fixture.write(sensorRows(first, count));
        QCOMPARE(objIds(model), shown);
        for (int row = 0; row < model.rowCount(); ++row) {
            // Name, type and key must all belong to the sensor shown before. The key has to find
            // its record in the data storage too, even when the hierarchy no longer lists that
            // sensor.
            const QModelIndex index = model.index(row, 0);
            QCOMPARE(index.data().toString(), QStringLiteral("Sensor %1").arg(shown.at(row)));
            QCOMPARE(index.data(ObjectRoles::ObjectTypeRole).toInt(), int(Vrax::SensorType));
            QCOMPARE(RAMObjectDataStorage::instance()
                         ->sensor(index.data(ObjectRoles::StorageIdRole).value<StorageId>())
                         .objId(),
                shown.at(row));
        }
        // Now the notice arrives, and the model has to change over to the rows of the storage.
        QCoreApplication::processEvents();
        QList<int> listed;
        for (int id = first; id < first + count; ++id)
            listed.append(id);
        QCOMPARE(objIds(model), listed);
    }

    void changeNotices_data()
    {
        QTest::addColumn<int>("inserts");
        QTest::addColumn<int>("updateFirst");
        QTest::addColumn<int>("updateLast");
        // The expected dataChanged signals in order, each written as its first and last row.
        QTest::addColumn<QStringList>("notices");
        // The list starts with three rows. The insert is announced as an insert and adds no
        // dataChanged signal, and the update of rows 0 to 1 gives one signal for each row.
        QTest::newRow("one insert and an update: per updated row") << 1 << 0 << 1 << QStringList { "0-0", "1-1" };
        // A first row of -1 means that the list holds no update. Three rows and two inserts make
        // five, so the one notice runs from 0 to 4.
        QTest::newRow("two inserts: all rows at once") << 2 << -1 << -1 << QStringList { "0-4" };
        QTest::newRow("two inserts and an update: all rows at once") << 2 << 0 << 0 << QStringList { "0-4" };
        // Rows 1 to 9 are named but the last row is 2, so two signals come and none for a row that
        // does not exist.
        QTest::newRow("an update past the rows stops at the last") << 0 << 1 << 9 << QStringList { "1-1", "2-2" };
    }

    void changeNotices()
    {
        QFETCH(int, inserts);
        QFETCH(int, updateFirst);
        QFETCH(int, updateLast);
        QFETCH(QStringList, notices);
        SensorFixture fixture;
        SensorListModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fixture.list(sensorRows(400, 3));
        // The storage changes first; its notice arrives as one list, as it does when several changes queue up.
        HierarchyChangeList changes;
        for (int i = 0; i < inserts; ++i) {
            fixture.storage.appendChildren(
                fixture.storage.rootId(), { HierarchyObject(fixture.store(sensorRow(410 + i, 4))) });
            // The new row goes behind the three listed ones, so insert i is at position 3 + i. The
            // change also carries the id the storage gave that child.
            changes.append(HierarchyChange(HierarchyChange::Inserted, 3 + i, 3 + i, -1,
                { fixture.storage.childAt(fixture.storage.rootId(), 3 + i) }));
        }
        // Appending has queued the storage's own notices for the model. They are dropped, or the
        // same inserts would arrive a second time beside the list built here. Queued slot calls
        // travel as MetaCall events.
        QCoreApplication::removePostedEvents(&model, QEvent::MetaCall);
        if (updateFirst >= 0)
            changes.append(HierarchyChange(HierarchyChange::Updated, updateFirst, updateLast));
        // The spy starts after the first rows are listed, so it records nothing but what this list
        // of changes causes.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The slot is called directly, so the signals have been sent by the time it returns.
        model.childrenModifiedAtStorage({ { fixture.storage.rootId(), changes } });
        QStringList seen;
        for (const QList<QVariant> &notice : std::as_const(changed))
            seen.append(
                QStringLiteral("%1-%2").arg(notice.at(0).toModelIndex().row()).arg(notice.at(1).toModelIndex().row()));
        QCOMPARE(seen, notices);
        QCOMPARE(objIds(model).size(), 3 + inserts);
    }

    void staleNoticesLeaveTheStorageRows()
    {
        // A notice queued while the model took its rows from the storage names a change the rows already have.
        SensorFixture fixture;
        fixture.list(sensorRows(500, 3));
        const HierarchyId root = fixture.storage.rootId();
        fixture.storage.appendChildren(root, { HierarchyObject(fixture.store(sensorRow(510, 4))) });
        // Built after the append, the model takes all four rows from the storage, sensor 510
        // included.
        SensorListModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCoreApplication::removePostedEvents(&model, QEvent::MetaCall);
        const QList<int> stored { 500, 501, 502, 510 };
        // Row 3 is already there, so this insert must not add a fifth row.
        model.childrenModifiedAtStorage({ { root,
            { HierarchyChange(HierarchyChange::Inserted, 3, 3, -1, { fixture.storage.childAt(root, 3) }) } } });
        QCOMPARE(objIds(model), stored);
        // Rows 4 and 5 lie past the four the model has; the removal must leave them all in place.
        model.childrenModifiedAtStorage({ { root, { HierarchyChange(HierarchyChange::Removed, 4, 5) } } });
        QCOMPARE(objIds(model), stored);
    }

    // Two pages loaded before the notice of the first reaches the model, each moving the rows it lists again to the
    // end, as a server's list that shifted between two pages does: the model takes the storage's rows without a
    // reset, and the view's place above the change stays where it was.
    void pagesAheadOfTheirNoticesKeepThePlace()
    {
        SensorFixture fixture;
        SensorListModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fixture.list(sensorRows(600, 50));
        // A persistent index follows its row through announced inserts, removals and moves, but a
        // reset invalidates it. It therefore shows whether the model changed its rows step by
        // step.
        const QPersistentModelIndex place = model.index(30, 0);
        QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
        // The first page is 648 to 697 and takes 648 and 649 to the end with it; the next is 696
        // to 745 and does the same with 696 and 697. Both are stored before the model handles the
        // notice of the first.
        fixture.write(sensorRows(648, 50), true);
        fixture.write(sensorRows(696, 50), true);
        QCoreApplication::processEvents();
        // Each moved pair lands right before the new ids of its page, so the result runs without
        // gaps from 600 to 745, 146 rows in all.
        QList<int> stored;
        for (int id = 600; id < 746; ++id)
            stored.append(id);
        QCOMPARE(objIds(model), stored);
        QCOMPARE(resets.count(), 0);
        QVERIFY(place.isValid());
        // The changes all happen below row 47, so sensor 630 must still be at row 30.
        QCOMPARE(place.row(), 30);
        QCOMPARE(place.data(ObjectRoles::ObjIdRole).toInt(), 630);
    }

    void aRowListedAgainTakesThePlaceAlong_data()
    {
        QTest::addColumn<bool>("pagesAhead");
        QTest::newRow("notice with its page") << false;
        QTest::newRow("two pages before their notices") << true;
    }

    // The row the keyboard reached at the end is listed again at the end of the next page, as a server's list that
    // shifted between two pages does: the place moves with its sensor instead of falling back to the row above,
    // where a screen reader found itself on another sensor than the one it had reached.
    void aRowListedAgainTakesThePlaceAlong()
    {
        QFETCH(bool, pagesAhead);
        SensorFixture fixture;
        SensorListModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fixture.list(sensorRows(600, 50));
        // The last row of the first page, sensor 649.
        const QPersistentModelIndex place = model.index(49, 0);
        QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
        // The page holds 650 to 698 and then 649 once more, which moves that sensor from row 49 to
        // the end.
        fixture.write(sensorRows(650, 49) << sensorRow(649, 5), true);
        // In the first case each notice arrives while the storage still matches it. In the second
        // the storage already holds the third page when the model hears of the second one.
        if (!pagesAhead)
            QCoreApplication::processEvents();
        fixture.write(sensorRows(699, 50), true);
        QCoreApplication::processEvents();
        QList<int> stored;
        // Builds the expected order: 600 to 648, then 650 to 698, then 649, then 699 to 748.
        for (int id = 600; id < 749; ++id) {
            if (id != 649)
                stored.append(id);
            if (id == 698)
                stored.append(649);
        }
        QCOMPARE(objIds(model), stored);
        QCOMPARE(resets.count(), 0);
        QVERIFY(place.isValid());
        QCOMPARE(place.data(ObjectRoles::ObjIdRole).toInt(), 649);
        // There are 49 sensors from 600 to 648 and 49 from 650 to 698, which fill rows 0 to 97, so
        // 649 is at row 98.
        QCOMPARE(place.row(), 98);
    }

    void pagingAsksTheSync()
    {
        SensorFixture fixture;
        SensorListModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        QSignalSpy more(&model, &AbstractSensorModel::fetchMoreServer);
        QSignalSpy reload(&model, &AbstractSensorModel::reloadServer);
        fixture.list(sensorRows(600, 50));
        // The rows alone do not invite paging; the root has to carry the flag of more rows. Once
        // it is set, the next check holds without any events processed in between.
        QVERIFY(!model.canFetchMore(QModelIndex()));
        fixture.setMoreAvailable(true);
        QVERIFY(model.canFetchMore(QModelIndex()));
        // While a page is on its way the view is not invited to ask for the next; asked anyway, the sync queues it.
        emit fixture.sync->syncStateChanged(accountId, SensorSync::Running);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        emit fixture.sync->syncStateChanged(accountId, SensorSync::Success);
        QVERIFY(model.canFetchMore(QModelIndex()));
        emit fixture.sync->syncStateChanged(accountId, SensorSync::Running);
        // Two requests during a running load must give two signals, each with the account's id;
        // the model does not merge them or drop one.
        model.fetchMore(QModelIndex());
        model.fetchMore(QModelIndex());
        QCOMPARE(more.size(), 2);
        QCOMPARE(more.first().first().toInt(), accountId);
        model.setFetchMoreEnabled(false);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        // Paging is now switched off and the root has no more rows. A fetch then asks for a reload
        // instead of a further page, so the count of page requests stays at 2 while one reload is
        // signalled with false as its second argument.
        fixture.setMoreAvailable(false);
        model.fetchMore(QModelIndex());
        QCOMPARE(more.size(), 2);
        QCOMPARE(reload.size(), 1);
        QCOMPARE(reload.first().at(1).toBool(), false);
    }

    // The sync stores a page and sets the flag of more rows on its own thread before the model hears of the page
    // (and, on a first load, before it hears that the sync runs at all). A view that finds no rows then, or only
    // rows above the new page, must not be invited to ask for a next one: it would ask for a page nobody scrolled to.
    void nextPageWaitsForTheRowsOfTheLastOne_data()
    {
        QTest::addColumn<int>("shown");
        QTest::newRow("first page") << 0;
        QTest::newRow("second page") << 50;
    }

    void nextPageWaitsForTheRowsOfTheLastOne()
    {
        QFETCH(int, shown);
        SensorFixture fixture;
        SensorListModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        fixture.list(sensorRows(700, shown));
        // The storage now has the page and, after the next line, the flag as well, but the model
        // still counts its old rows. The flag alone must therefore not be enough for
        // canFetchMore().
        fixture.write(sensorRows(700 + shown, 50), true);
        fixture.setMoreAvailable(true);
        QCOMPARE(model.rowCount(), shown);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        // Runs the event loop until the queued rows have arrived. From then on the model may ask
        // for the next page.
        QTRY_COMPARE(model.rowCount(), shown + 50);
        QVERIFY(model.canFetchMore(QModelIndex()));
    }

    void highlight()
    {
        SensorFixture fixture;
        SensorListModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), &fixture.account);
        fixture.list(sensorRows(700, 3));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy highlightChanged(&model, &SensorListModel::highlightChanged);
        // Collects all highlighted rows and not just the first, so a highlight left behind on an
        // old row would be noticed.
        const auto highlighted = [&model] {
            QList<int> rows;
            for (int row = 0; row < model.rowCount(); ++row) {
                if (model.index(row, 0).data(ObjectRoles::HighlightedRole).toBool())
                    rows.append(row);
            }
            return rows;
        };

        // The highlight is set through its own role; other roles are refused, so an editor cannot
        // change a sensor's name here.
        QVERIFY(!model.setData(model.index(1, 0), true, Qt::EditRole));
        QVERIFY(model.setData(model.index(1, 0), true, ObjectRoles::HighlightedRole));
        QCOMPARE(highlighted(), QList<int>({ 1 }));
        QCOMPARE(highlightChanged.size(), 1);
        QCOMPARE(changed.size(), 1);
        // The signal names the one changed role, so a view knows that nothing else in the row has
        // changed.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({ ObjectRoles::HighlightedRole }));

        // Setting the same highlight again succeeds but sends no signal.
        QVERIFY(model.setData(model.index(1, 0), true, ObjectRoles::HighlightedRole));
        QCOMPARE(highlightChanged.size(), 1);
        QCOMPARE(changed.size(), 1);

        // Moving the highlight changes two rows, the one that loses it and the one that gains it,
        // so the count goes from 1 to 3.
        model.setHighlight(model.index(2, 0).data(ObjectRoles::StorageIdRole).value<StorageId>());
        QCOMPARE(highlighted(), QList<int>({ 2 }));
        QCOMPARE(changed.size(), 3);

        // Clearing on any row clears the one highlighted row.
        QVERIFY(model.setData(model.index(0, 0), false, ObjectRoles::HighlightedRole));
        QCOMPARE(highlighted(), QList<int>());

        model.setHighlight(model.index(0, 0).data(ObjectRoles::StorageIdRole).value<StorageId>());
        // A key that belongs to no listed row clears the highlight instead of leaving it on row 0.
        model.setHighlight(StorageId(99999, Vrax::SensorType, AccountKey(QStringLiteral("g"), QStringLiteral("u"))));
        QCOMPARE(highlighted(), QList<int>());

        // A highlighted sensor that leaves the list takes the highlight with it.
        model.setHighlight(model.index(2, 0).data(ObjectRoles::StorageIdRole).value<StorageId>());
        // The list shrinks to 700 and 701, which drops the highlighted 702. When 702 is listed
        // again it must come back without the highlight.
        fixture.list(sensorRows(700, 2));
        fixture.list(sensorRows(700, 3));
        QCOMPARE(highlighted(), QList<int>());
    }

    void accountGoneLeavesTheModelEmpty()
    {
        SensorFixture fixture;
        // The model gets an account of its own that can be deleted in the middle of the test,
        // while the fixture's account stays alive for the sync. Both have the same id, so the
        // model still takes the sync's states as its own.
        auto *account = new Account;
        account->setSqlId(accountId);
        SensorTableModel model(RAMObjectDataStorage::instance(), &fixture.storage, fixture.sync.get(), account);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fixture.list(sensorRows(800, 4));
        QCOMPARE(model.rowCount(), 4);
        // The rows must be gone as soon as the account is, before any events are processed.
        delete account;
        QCOMPARE(model.rowCount(), 0);
        // Neither new rows, a running sync nor the flag of more rows may bring the model back to
        // life: no sensors, no loading row and no invitation to page.
        fixture.list(sensorRows(800, 6));
        emit fixture.sync->syncStateChanged(accountId, SensorSync::Running);
        fixture.setMoreAvailable(true);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        QVERIFY(!model.index(0, 0).data().isValid());
    }
};

VRAX_TEST_MAIN(TestSensorModels)
#include "tst_sensormodels.moc"
