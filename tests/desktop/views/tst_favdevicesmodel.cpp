/*
 * Checks the rows, cells and headers of FavDevicesModel against a storage built by
 * DeviceTreeFixture. A case stores device objects, hangs them under the fixture's root and builds
 * the model on that same storage, so the model has read its first rows once it is constructed.
 * Later changes to the root's children reach the model through the event queue: a case changes the
 * storage, calls sendPostedEvents() and only then expects the new rows. Several cases also attach
 * QAbstractItemModelTester, which turns inconsistent model signals into test failures.
 */
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/views/FavDevicesModel.h"
#include "support/DeviceTreeFixture.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Stores the device and wraps the id that the store returns. The name follows from the id, so 7
// gives "Device 7", which the cases compare with. Storing an id a second time addresses the device
// already stored, so lists before and after a change name the same devices.
HierarchyObject favourite(DeviceTreeFixture &fixture, int objId, const QJsonObject &extra = {})
{
    return HierarchyObject(fixture.storeObject(Vrax::DeviceType, objId, QStringLiteral("Device %1").arg(objId), extra));
}

// Reads column 0 because the count columns answer ObjIdRole with nothing, which toInt() would turn
// into 0.
QList<int> rowObjIds(const QAbstractItemModel &model)
{
    QList<int> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(ObjectRoles::ObjIdRole).toInt());
    return result;
}

} // namespace

class TestFavDevicesModel : public QObject
{
    Q_OBJECT

private slots:
    void cells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("name") << 0 << int(Qt::DisplayRole) << QVariant("Device 7");
        QTest::newRow("obj id") << 0 << int(ObjectRoles::ObjIdRole) << QVariant(7);
        QTest::newRow("kind") << 0 << int(ObjectRoles::ObjectTypeRole) << QVariant(6);
        QTest::newRow("down count as text") << 1 << int(Qt::DisplayRole) << QVariant("12");
        // EditRole gives the count as text too, just as DisplayRole does.
        QTest::newRow("partial") << 2 << int(Qt::EditRole) << QVariant("1");
        QTest::newRow("up") << 4 << int(Qt::DisplayRole) << QVariant("30");
        // The stored object has no field for this count; a missing count has to read as "0", not
        // as an empty cell.
        QTest::newRow("unknown") << 8 << int(Qt::DisplayRole) << QVariant("0");
        QTest::newRow("host") << 9 << int(Qt::DisplayRole) << QVariant("10.0.0.7");
        QTest::newRow("message") << 10 << int(Qt::DisplayRole) << QVariant("OK");
        QTest::newRow("location") << 11 << int(Qt::DisplayRole) << QVariant("Berlin");
        // Only the probe's name is stored, so the path ends in its separator and the trailing
        // space belongs to the expected text.
        QTest::newRow("probe path") << 12 << int(Qt::DisplayRole) << QVariant("Local Probe > ");
        // An invalid QVariant means no value at all: a 0 or an empty string here would fail the
        // comparison.
        QTest::newRow("no obj id on counts") << 1 << int(ObjectRoles::ObjIdRole) << QVariant();
        QTest::newRow("no icon on counts") << 5 << int(Qt::DecorationRole) << QVariant();
    }

    void cells()
    {
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        DeviceTreeFixture fixture(1, QStringLiteral("favDeviceStorage"));
        const QJsonObject extra { { "downsens", 12 }, { "partialdownsens", 1 }, { "upsens", 30 },
            { "host", "10.0.0.7" }, { "message_raw", "OK" }, { "location_raw", "Berlin" }, { "probe", "Local Probe" },
            { "parentid", 3 } };
        fixture.storage()->appendChildren(fixture.root(), { favourite(fixture, 7, extra) });
        FavDevicesModel model(fixture.storage());
        // The tester checks the model when it is constructed and again on the model's signals; in
        // QtTest mode a violation fails the running test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.index(0, column).data(role), expected);
        // Unlike ObjIdRole, the storage id has to be there in whichever column the data row names,
        // the count columns included.
        QVERIFY(model.index(0, column).data(ObjectRoles::StorageIdRole).value<StorageId>().isValid());
    }

    void emptyAndHeaders()
    {
        DeviceTreeFixture fixture(1, QStringLiteral("favDeviceStorage"));
        FavDevicesModel model(fixture.storage());
        QCOMPARE(model.rowCount(), 0);
        // Qt's table model would answer false with no rows, so this holds only while the model
        // answers hasChildren() itself.
        QVERIFY(model.hasChildren());
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        QVERIFY(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Device"), Qt::DisplayRole));
        // Both refusals matter: vertical headers are not stored, and 13 is the first section past
        // the last column, 12.
        QVERIFY(!model.setHeaderData(3, Qt::Vertical, QStringLiteral("x"), Qt::DisplayRole));
        QVERIFY(!model.setHeaderData(13, Qt::Horizontal, QStringLiteral("x"), Qt::DisplayRole));
        // Only the accepted call may announce a change; a refused one that still emitted would
        // make this 2 or 3.
        QCOMPARE(headers.count(), 1);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Device"));
    }

    // A count column is titled by an icon: a screen reader reads the column by the state it counts, and each count
    // with it.
    void countsAreReadWithTheirState_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("down") << 1 << QStringLiteral("12 Down");
        QTest::newRow("up") << 4 << QStringLiteral("30 Up");
        QTest::newRow("none unknown") << 8 << QStringLiteral("0 Unknown");
        // An empty expectation stands for no accessible text of its own: toString() of an invalid
        // QVariant is empty as well.
        QTest::newRow("name read as shown") << 0 << QString();
        QTest::newRow("host read as shown") << 9 << QString();
    }

    void countsAreReadWithTheirState()
    {
        QFETCH(int, column);
        QFETCH(QString, expected);
        DeviceTreeFixture fixture(1, QStringLiteral("favDeviceStorage"));
        fixture.storage()->appendChildren(fixture.root(),
            { favourite(fixture, 7, { { "downsens", 12 }, { "upsens", 30 }, { "host", "10.0.0.7" } }) });
        FavDevicesModel model(fixture.storage());
        // The position in the list is the section number, with an unused entry for the name column
        // at 0. Section 4 thus becomes "Up", and the cell with 30 in that column reads "30 Up".
        const QStringList states { QString(), QStringLiteral("Down"), QStringLiteral("Down (Partial)"),
            QStringLiteral("Down (Acknowledged)"), QStringLiteral("Up"), QStringLiteral("Warning"),
            QStringLiteral("Paused"), QStringLiteral("Unusual"), QStringLiteral("Unknown") };
        // The headers have to be set before the cell is read, because the cell's text is put
        // together from its count and its column's header.
        for (int section = 1; section < states.size(); ++section)
            QVERIFY(model.setHeaderData(section, Qt::Horizontal, states.at(section), Qt::AccessibleTextRole));
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::AccessibleTextRole).toString(), QStringLiteral("Down"));
        QCOMPARE(model.index(0, column).data(Qt::AccessibleTextRole).toString(), expected);
    }

    void followsTheStorage_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        // How many dataChanged signals the change may bring. A lone insertion or removal brings
        // none, while the reordering and the mixed change bring exactly one each.
        QTest::addColumn<int>("columnZeroAnnouncements");
        QTest::newRow("one insertion") << QList<int> { 1, 2 } << QList<int> { 1, 2, 3 } << 0;
        QTest::newRow("removal") << QList<int> { 1, 2, 3 } << QList<int> { 1, 3 } << 0;
        QTest::newRow("moves") << QList<int> { 1, 2, 3, 4 } << QList<int> { 4, 3, 1, 2 } << 1;
        // Three rows before and three after: a model that compared only the number of rows would
        // miss this change.
        QTest::newRow("remove and insert") << QList<int> { 1, 2, 3 } << QList<int> { 2, 3, 5 } << 1;
    }

    void followsTheStorage()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(int, columnZeroAnnouncements);
        DeviceTreeFixture fixture(1, QStringLiteral("favDeviceStorage"));
        QList<HierarchyObject> nodes;
        for (int objId : before)
            nodes.append(favourite(fixture, objId));
        fixture.storage()->appendChildren(fixture.root(), nodes);
        FavDevicesModel model(fixture.storage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rowObjIds(model), before);

        nodes.clear();
        for (int objId : after)
            nodes.append(favourite(fixture, objId));
        // Created after the devices were stored again, so it counts only what replacing the
        // children brings about.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        fixture.storage()->replaceChildren(fixture.root(), nodes);
        // Delivers the queued notice; without it the model would still list the rows from before.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(rowObjIds(model), after);
        QCOMPARE(changed.count(), columnZeroAnnouncements);
    }

    // The sync writes the favourites on its own thread and the model hears of it later: until then each row reads the
    // device it showed, so that a view painting meanwhile shows no blank row and a selection by device holds.
    void rowsReadTheirDevicesUntilTheNotice_data()
    {
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("emptied") << QList<int> {};
        QTest::newRow("one removed") << QList<int> { 1, 3 };
        QTest::newRow("replaced") << QList<int> { 5, 6 };
    }

    void rowsReadTheirDevicesUntilTheNotice()
    {
        QFETCH(QList<int>, after);
        DeviceTreeFixture fixture(1, QStringLiteral("favDeviceStorage"));
        fixture.storage()->appendChildren(
            fixture.root(), { favourite(fixture, 1), favourite(fixture, 2), favourite(fixture, 3) });
        FavDevicesModel model(fixture.storage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const StorageId second = model.index(1, 0).data(ObjectRoles::StorageIdRole).value<StorageId>();
        QList<HierarchyObject> nodes;
        for (int objId : after)
            nodes.append(favourite(fixture, objId));
        // No events are processed between this call and the next checks, so the storage already
        // has the new children while the model still shows the old three.
        fixture.storage()->replaceChildren(fixture.root(), nodes);
        QCOMPARE(rowObjIds(model), QList<int>({ 1, 2, 3 }));
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Device 2"));
        // Asked on a count column, so the id has to survive there too and not just in the name
        // column.
        QCOMPARE(model.index(1, 1).data(ObjectRoles::StorageIdRole).value<StorageId>(), second);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(rowObjIds(model), after);
    }

    // A notice queued while the model read the storage names rows the model holds already.
    void announcementOfRowsAlreadyReadChangesNothing()
    {
        DeviceTreeFixture fixture(1, QStringLiteral("favDeviceStorage"));
        fixture.storage()->appendChildren(fixture.root(), { favourite(fixture, 1), favourite(fixture, 2) });
        // Filled by children() with the generation of the list it returns. Nothing changes the
        // storage before the model is built, so the model starts from the same state.
        quint32 generation = 0;
        const HierarchyIdList read = fixture.storage()->children(fixture.root(), &generation);
        FavDevicesModel model(fixture.storage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Announces the second device at row 1, where the model already has it. Stamped with the
        // generation that was read, the notice has to be dropped; applied again, it would give 1,
        // 2, 2.
        HierarchyChange inserted(HierarchyChange::Inserted, 1, 1, -1, { read.at(1) });
        inserted.generation = generation;
        emit fixture.storage()->childrenModified({ { fixture.root(), { inserted } } });
        QCoreApplication::sendPostedEvents();
        QCOMPARE(rowObjIds(model), QList<int>({ 1, 2 }));

        // A real insertion afterwards still has to arrive, so the model may not simply stop
        // listening after an outdated notice.
        fixture.storage()->appendChildren(fixture.root(), { favourite(fixture, 3) });
        QCoreApplication::sendPostedEvents();
        QCOMPARE(rowObjIds(model), QList<int>({ 1, 2, 3 }));
    }

    void childOfRootIsIgnoredAndUpdatesReachTheRow()
    {
        DeviceTreeFixture fixture(1, QStringLiteral("favDeviceStorage"));
        fixture.storage()->appendChildren(fixture.root(), { favourite(fixture, 1), favourite(fixture, 2) });
        FavDevicesModel model(fixture.storage());
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // Hangs a device below the first favourite, not below the root: the model lists only the
        // root's own children, so no row may appear.
        fixture.storage()->appendChildren(fixture.child(fixture.root(), 0), { favourite(fixture, 9) });
        QCoreApplication::sendPostedEvents();
        QCOMPARE(inserted.count(), 0);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Storing id 2 again renames the stored device and returns the id that row 1 already
        // refers to.
        const StorageId id = fixture.storeObject(Vrax::DeviceType, 2, QStringLiteral("Renamed"));
        model.storageDataUpdated({ id });
        // One signal for each column of the changed row, emitted directly by the call, so no
        // events need processing first.
        QCOMPARE(changed.count(), FavDevicesModel::ColumnCount);
        QCOMPARE(changed.first().first().toModelIndex().row(), 1);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Renamed"));
    }
};

VRAX_TEST_MAIN(TestFavDevicesModel)
#include "tst_favdevicesmodel.moc"
