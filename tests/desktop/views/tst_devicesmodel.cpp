/*
 * Exercises DevicesModel, a Qt item model that shows accounts at the top level and their probes,
 * groups, devices and sensors as nested rows. Fixtures write nodes to a hierarchy storage and
 * records to a data storage. The storages' notices wait in the event queue until a test delivers
 * them, and the model then turns them into row and data changes. A typical test fills a fixture,
 * adds its account to a model, changes the storage, delivers the notices and compares the model's
 * rows with the storage. Large work is spread over several passes of the event loop, so some tests
 * look at the model between passes and others wait through whenApplied.
 */
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/storage/Account.h"
#include "desktop/views/DevicesModel.h"
#include "support/DeviceTreeFixture.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QPixmap>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace {

// Extra fields of the "Ping" sensor that the role table reads back: lastvalue appears in column 2,
// message_raw as the tooltip of column 3 and interval in column 4. The probe, group and device
// texts equal the names SmallTree gives the objects above the sensor, so they must change together
// with those names and the expected path.
QJsonObject sensorExtra()
{
    return { { QStringLiteral("probe"), QStringLiteral("Local Probe") },
        { QStringLiteral("group"), QStringLiteral("Servers") }, { QStringLiteral("device"), QStringLiteral("web01") },
        { QStringLiteral("lastvalue"), QStringLiteral("3 msec") },
        { QStringLiteral("message_raw"), QStringLiteral("<b>timeout</b>") },
        { QStringLiteral("interval"), QStringLiteral("60 s") } };
}

// root > probe 1 > group 2 > (device 3 > sensor 10, device 4 with unloaded children)
struct SmallTree
{
    // The SQL id tells accounts apart. Tests that put two or three of these trees in one model
    // pass different ids, while the object ids inside the trees stay the same.
    explicit SmallTree(int sqlId = 1)
        : fixture(sqlId)
    {
        // The "info" value is what the role table relies on when it expects the probe's name in
        // red; the group, which is stored without it, has no foreground colour.
        probe = fixture.addObject(fixture.root(), Vrax::ProbeType, 1, QStringLiteral("Local Probe"), true, true,
            { { QStringLiteral("info"), QStringLiteral("disconnected") } });
        group = fixture.addObject(probe, Vrax::GroupType, 2, QStringLiteral("Servers"));
        device = fixture.addObject(group, Vrax::DeviceType, 3, QStringLiteral("web01"));
        // The last argument leaves the children unloaded, so the model shows a single loading row
        // under this device. That row is the one at path 0, 0, 0, 1, 0.
        unloaded = fixture.addObject(group, Vrax::DeviceType, 4, QStringLiteral("db01"), true, false);
        // The sensor is stored with status 5, which the model's column 1 spells as "Down".
        // storeSensor only makes the record; the node appears in the tree through appendChildren
        // below.
        HierarchyObject sensor(fixture.storeSensor(10, QStringLiteral("Ping"), 5, sensorExtra()));
        fixture.storage()->appendChildren(device, { sensor });
    }

    // Owns the storages and the account that the ids below refer to, so the tree has to outlive a
    // model that still shows its account.
    DeviceTreeFixture fixture;
    // The ids below name nodes in the hierarchy storage, not records in the data storage; a test
    // passes them to the storage to change the tree at that place.
    HierarchyId probe;
    HierarchyId group;
    HierarchyId device;
    HierarchyId unloaded;
};

// Walks down from the invisible root, one row number per level. Only the last step uses the given
// column, since the children hang under column 0: path 0, 0, 0 with column 1 takes index(0, 0)
// twice and then index(0, 1). An empty path returns the invalid root index.
QModelIndex indexAt(const QAbstractItemModel &model, const QList<int> &path, int column = 0)
{
    QModelIndex index;
    for (int i = 0; i < path.size(); ++i)
        index = model.index(path.at(i), i == path.size() - 1 ? column : 0, index);
    return index;
}

// Reads the object ids of the direct children in row order, through the model's public interface.
// A loading row counts as 0, so a device that still waits for its sensors gives a list holding
// just 0.
QList<int> childObjIds(const QAbstractItemModel &model, const QModelIndex &parent)
{
    QList<int> result;
    for (int row = 0; row < model.rowCount(parent); ++row)
        result.append(model.index(row, 0, parent).data(ObjectRoles::ObjIdRole).toInt());
    return result;
}

// The storage's own answer to childObjIds. Each child node leads to a storage id and that to the
// record's object id, without passing through the model, so the two lists can be compared.
QList<int> storageObjIds(const DeviceTreeFixture &fixture, const HierarchyId &parent)
{
    QList<int> result;
    for (const HierarchyId &id : fixture.storage()->children(parent))
        result.append(fixture.dataStorage()->objectId(fixture.storage()->data(id).storageId()));
    return result;
}

// Stores a record with status 3 for each object id and wraps it in a node. The nodes belong to no
// parent until the caller hands them to appendChildren or one of the replace calls; their order is
// the order of the ids.
QList<HierarchyObject> sensorNodes(DeviceTreeFixture &fixture, const QList<int> &objIds)
{
    QList<HierarchyObject> result;
    for (int objId : objIds)
        result.append(HierarchyObject(fixture.storeSensor(objId, QStringLiteral("Sensor %1").arg(objId), 3)));
    return result;
}

// Runs what is queued for this thread's objects and returns without waiting for more. A test can
// therefore look at the model after a single pass, while large work is only partly done.
void deliverStorageSignals()
{
    QCoreApplication::sendPostedEvents();
}

// probe 1 > 4 groups > 25 devices each > 200 sensors: enough rows that making them takes several slices.
struct LargeTree
{
    // Together these make 4 × 25 × 200 = 20000 sensors. The tests that expect unfinished work
    // after one pass depend on this size, so smaller numbers could let the model finish at once
    // and break them.
    static constexpr int Groups = 4;
    static constexpr int DevicesPerGroup = 25;
    static constexpr int SensorsPerDevice = 200;

    explicit LargeTree(int sqlId = 1)
        : fixture(sqlId)
    {
        const HierarchyId probe = fixture.addObject(fixture.root(), Vrax::ProbeType, 1, QStringLiteral("Probe"));
        // One counter numbers the objects depth first: group 0 is 100, its first device 101 with
        // sensors 102 to 301, the second device 302, and group 1 starts at 101 + 25 × 201 = 5126.
        // Tests rely on 100 being the first group and on added sensors from 90000 upwards not
        // colliding.
        int objId = 100;
        for (int group = 0; group < Groups; ++group) {
            const HierarchyId groupId
                = fixture.addObject(probe, Vrax::GroupType, objId++, QStringLiteral("Group %1").arg(group));
            for (int device = 0; device < DevicesPerGroup; ++device) {
                // Devices are listed in tree order, so first() is the first device of the first
                // group, at(1) its neighbour and last() the final device of the last group.
                devices.append(fixture.addObject(groupId, Vrax::DeviceType, objId++, QStringLiteral("Device")));
                fixture.addSensors(devices.last(), objId, SensorsPerDevice);
                objId += SensorsPerDevice;
            }
        }
    }

    // A new state for the first sensor of the first device, as a refresh stores it.
    void changeFirstSensor(int rawStatus)
    {
        // Goes from the device's first node to its storage id and fetches the record, changes the
        // status and writes it back. The hierarchy is left alone, so the model gets a notice about
        // data and none about rows.
        Sensor sensor
            = fixture.dataStorage()->sensor(fixture.storage()->data(fixture.child(devices.first(), 0)).storageId());
        sensor.setStatusRaw(rawStatus);
        fixture.dataStorage()->updateItem(sensor, fixture.key());
    }

    // Declared before the device list and filled in the constructor body, since the group and
    // device nodes are added to its storage.
    DeviceTreeFixture fixture;
    HierarchyIdList devices;
};

// The object of every row under the parent, depth first.
QList<int> subtreeObjIds(const QAbstractItemModel &model, const QModelIndex &parent)
{
    // The parent itself is left out. Loading rows are included as 0, so two trees give equal lists
    // only if their unloaded places match too.
    QList<int> result;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        result.append(child.data(ObjectRoles::ObjIdRole).toInt());
        // The child's own id was appended just before, so each object is followed directly by
        // everything under it.
        result += subtreeObjIds(model, child);
    }
    return result;
}

// Delivers the storages' notices and waits until the model has applied them.
bool appliedInTime(DevicesModel &model)
{
    // Delivery comes first: with the notices still in the queue the model would have nothing to
    // apply, and whenApplied would run its callback at once.
    deliverStorageSignals();
    // Shared with the callback, because after a timeout this function returns while the callback
    // may still be waiting in the model; a plain local variable would be gone by then.
    const auto applied = std::make_shared<bool>(false);
    model.whenApplied(&model, [applied] { *applied = true; });
    return QTest::qWaitFor([applied] { return *applied; }, TestWaits::bound);
}

// The rows a model made at once shows for the account now: what the storage holds.
QList<int> storageRows(DeviceTreeFixture &fixture)
{
    // Builds a second model that takes the account in one go and so depends on no notices or
    // slices. A model that went through many changes must end up with this same list. The
    // account's own row is not part of it.
    DevicesModel model(fixture.dataStorage());
    model.addAccount(fixture.storage(), nullptr, fixture.account());
    return subtreeObjIds(model, model.index(0, 0));
}

} // namespace

// Qt Test runs each private slot as a test, and once per table row where a slot of the same name
// ending in _data exists. Where a QAbstractItemModelTester is created, it listens to the model's
// signals and fails the test when they break the rules of QAbstractItemModel, so those tests check
// more than their own comparisons show.
class TestDevicesModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyModelHasNoRows()
    {
        DevicesModel model(RAMObjectDataStorage::instance());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        // Has to stand before the call that prints the warning. It hides the expected message and
        // also fails the test if the message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No matching item found for row 0 column 0"));
        QVERIFY(!model.index(0, 0).isValid());
        // The invisible root offers nothing to fetch, even without accounts: accounts enter
        // through addAccount and not through a view's request.
        QVERIFY(!model.canFetchMore(QModelIndex()));
    }

    // Each table row names a place in SmallTree, a column, a role and the value expected there. An
    // empty QVariant means that the model must give no value at all.
    void rolesPerRowKind_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");

        // Paths count rows from the top level, so each one extends the one before it: account,
        // probe, group, first device, sensor. The loading row is the only child of the second
        // device, hence the 1 in its path.
        const QList<int> account { 0 }, probe { 0, 0 }, group { 0, 0, 0 }, device { 0, 0, 0, 0 },
            sensor { 0, 0, 0, 0, 0 }, placeholder { 0, 0, 0, 1, 0 };
        // The trailing "(0)" is the account's sensor total. The account has received no status
        // here, so the one sensor stored in the tree is not counted.
        QTest::newRow("account text") << account << 0 << int(Qt::DisplayRole) << QVariant("Server 1 (admin) (0)");
        QTest::newRow("account kind") << account << 0 << int(ObjectRoles::ObjectTypeRole) << QVariant(8);
        QTest::newRow("account sql id") << account << 0 << int(ObjectRoles::AccountSqlIdRole) << QVariant(1);
        QTest::newRow("account has sensors") << account << 0 << int(ObjectRoles::HasSensorsRole) << QVariant(false);
        QTest::newRow("account column 1") << account << 1 << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("probe name") << probe << 0 << int(Qt::EditRole) << QVariant("Local Probe");
        QTest::newRow("probe kind") << probe << 0 << int(ObjectRoles::ObjectTypeRole) << QVariant(4);
        QTest::newRow("probe obj id") << probe << 0 << int(ObjectRoles::ObjIdRole) << QVariant(1);
        QTest::newRow("disconnected probe red") << probe << 0 << int(Qt::ForegroundRole) << QVariant(QColor(Qt::red));
        // The role looks at direct children only: the probe has a sensor two levels further down
        // and still answers false, while the device right above the sensor answers true.
        QTest::newRow("probe over group") << probe << 0 << int(ObjectRoles::HasSensorsRole) << QVariant(false);
        QTest::newRow("group kind") << group << 0 << int(ObjectRoles::ObjectTypeRole) << QVariant(5);
        QTest::newRow("group status text") << group << 1 << int(Qt::DisplayRole) << QVariant("Up");
        // Counterpart of the red probe: an object without the disconnected info must return no
        // colour, so that the view uses its own.
        QTest::newRow("group no red") << group << 0 << int(Qt::ForegroundRole) << QVariant();
        QTest::newRow("group sql id") << group << 0 << int(ObjectRoles::SqlIdRole) << QVariant(1);
        QTest::newRow("device over sensor") << device << 0 << int(ObjectRoles::HasSensorsRole) << QVariant(true);
        QTest::newRow("device column 2") << device << 2 << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("sensor name") << sensor << 0 << int(Qt::DisplayRole) << QVariant("Ping");
        QTest::newRow("sensor kind") << sensor << 0 << int(ObjectRoles::ObjectTypeRole) << QVariant(7);
        // The role returns the raw number 5, while column 1 shows the word for it, "Down".
        QTest::newRow("sensor status") << sensor << 0 << int(ObjectRoles::StatusRole) << QVariant(5);
        // The path names the objects above the sensor, from the probe downwards, and leaves out
        // both the account and the sensor itself.
        QTest::newRow("sensor path") << sensor << 0 << int(ObjectRoles::PathRole)
                                     << QVariant("Local Probe > Servers > web01");
        QTest::newRow("sensor account") << sensor << 0 << int(ObjectRoles::SqlIdRole) << QVariant(1);
        QTest::newRow("sensor status text") << sensor << 1 << int(Qt::DisplayRole) << QVariant("Down");
        QTest::newRow("sensor last value") << sensor << 2 << int(Qt::DisplayRole) << QVariant("3 msec");
        // The server's text is shown as typed, never as markup.
        QTest::newRow("sensor message tooltip")
            << sensor << 3 << int(Qt::ToolTipRole) << QVariant("<p>&lt;b&gt;timeout&lt;/b&gt;</p>");
        QTest::newRow("sensor interval") << sensor << 4 << int(Qt::EditRole) << QVariant("60 s");
        // The tooltip belongs to the message column, so the same sensor must give none on its
        // name.
        QTest::newRow("sensor no tooltip on name") << sensor << 0 << int(Qt::ToolTipRole) << QVariant();
        // Kind 1 marks the loading row. It is checked in column 0 and in column 3, so the row can
        // be recognised from a cell other than its first.
        QTest::newRow("placeholder kind") << placeholder << 0 << int(ObjectRoles::ObjectTypeRole) << QVariant(1);
        QTest::newRow("placeholder kind col 3") << placeholder << 3 << int(ObjectRoles::ObjectTypeRole) << QVariant(1);
        QTest::newRow("placeholder text") << placeholder << 0 << int(Qt::DisplayRole) << QVariant();
    }

    // Builds the tree and the model anew for each table row, so values cached by one lookup cannot
    // hide a wrong answer in the next.
    void rolesPerRowKind()
    {
        QFETCH(QList<int>, path);
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, expected);

        SmallTree tree;
        DevicesModel model(tree.fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The table reaches up to column 4. With fewer columns indexAt would return an invalid
        // index, and the test would stop at the check below.
        model.setColumnCount(5);
        model.addAccount(tree.fixture.storage(), nullptr, tree.fixture.account());

        const QModelIndex index = indexAt(model, path, column);
        QVERIFY(index.isValid());
        QCOMPARE(index.data(role), expected);
        // Each kind of row must carry a StorageId in this role, including the account and the
        // loading row, which stand for no stored sensor or device.
        QVERIFY(index.data(ObjectRoles::StorageIdRole).canConvert<StorageId>());
    }

    // The same four rows, probe to sensor, are asked before and after the column count is set.
    // They give no icon with the model's initial columns and a real pixmap with five, without the
    // account being added again.
    void iconsOnlyWithColumns()
    {
        SmallTree tree;
        DevicesModel model(tree.fixture.dataStorage());
        model.addAccount(tree.fixture.storage(), nullptr, tree.fixture.account());
        const QList<QList<int>> rows { { 0, 0 }, { 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0, 0 } };
        for (const QList<int> &path : rows)
            QVERIFY(!indexAt(model, path).data(Qt::DecorationRole).isValid());
        model.setColumnCount(5);
        for (const QList<int> &path : rows) {
            const QPixmap icon = indexAt(model, path).data(Qt::DecorationRole).value<QPixmap>();
            // Prints the row's name on failure, since the loop would otherwise not tell which kind
            // of row lacks its icon.
            QVERIFY2(!icon.isNull(), qPrintable(indexAt(model, path).data().toString()));
        }
    }

    // The reason is the server's own answer. It is appended in brackets for the Unknown code but
    // not for InvalidPassword, where "HTTP 401 Unauthorized" is given and must not appear in the
    // text.
    void invalidAccountShowsItsError_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("expected");
        QTest::newRow("refused") << int(VraxError::CouldNotConnect) << ""
                                 << "Server 1 (admin) - Vrax Desktop could not establish a connection to the Vrax "
                                    "server.";
        QTest::newRow("login") << int(VraxError::InvalidPassword) << "HTTP 401 Unauthorized"
                               << "Server 1 (admin) - Login failed.";
        QTest::newRow("other") << int(VraxError::BrokenServer) << ""
                               << "Server 1 (admin) - An unknown error occurred.";
        // A gateway in front of the server answered: its answer is told after the general words.
        QTest::newRow("bad gateway") << int(VraxError::Unknown) << "HTTP 502 Bad Gateway"
                                     << "Server 1 (admin) - An unknown error occurred. (HTTP 502 Bad Gateway)";
    }

    void invalidAccountShowsItsError()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        QFETCH(QString, expected);
        DeviceTreeFixture fixture(1);
        // The account is made invalid before the model sees it, so the error has to be in the row
        // from the start and not through a later change notice.
        fixture.account()->setValidity(false, VraxError::ErrorCode(code), reason);
        DevicesModel model(fixture.dataStorage());
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        QCOMPARE(model.index(0, 0).data().toString(), expected);
    }

    void unloadedRootFetchesOnce()
    {
        DeviceTreeFixture fixture(1);
        // Turns the account's root into a place whose children are still to come, the state before
        // the first sync.
        fixture.setRootUnloaded();
        DevicesModel model(fixture.dataStorage());
        // No model tester here: it fetches every row it visits, and this test fetches by hand.
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        const QModelIndex account = model.index(0, 0);
        // The single row is the loading row, kind 1. It has no children of its own, and the
        // account offers nothing to fetch although its children are missing.
        QCOMPARE(model.rowCount(account), 1);
        QCOMPARE(model.index(0, 0, account).data(ObjectRoles::ObjectTypeRole), QVariant(1));
        QVERIFY(!model.hasChildren(model.index(0, 0, account)));
        QVERIFY(!model.canFetchMore(account));

        // The sync fills the root: the rows land in front of the placeholder, which then goes.
        fixture.addObject(fixture.root(), Vrax::GroupType, 2, QStringLiteral("Servers"), true, false);
        deliverStorageSignals();
        // Only the group is left: the loading row would have shown up in this list as a 0.
        QCOMPARE(childObjIds(model, account), QList<int>({ 2 }));

        const QModelIndex group = model.index(0, 0, account);
        QCOMPARE(model.rowCount(group), 1);
        // Unlike the account, a group with unloaded children can be fetched by a view. Its one row
        // at this point is again the loading row.
        QVERIFY(model.canFetchMore(group));
        // The spy must exist before the first fetch, otherwise a request sent straight away would
        // be missed.
        QSignalSpy loads(&model, &DevicesModel::loadChildren);
        model.fetchMore(group);
        model.fetchMore(group);
        // After a fetch the group counts as requested and offers no further fetch, although its
        // children have not arrived: nothing in this test answers the request.
        QVERIFY(!model.canFetchMore(group));
        QTRY_COMPARE(loads.count(), 1);
        // The request carries a list of node ids, so one signal can ask for several parents; two
        // fetches of the same group must still give a list with a single entry.
        QCOMPARE(loads.first().first().value<HierarchyIdList>(), HierarchyIdList({ fixture.child(fixture.root(), 0) }));
        // Leaves the event loop time to deliver a second request, so that the count below would
        // notice one that came late.
        QTest::qWait(20);
        QCOMPARE(loads.count(), 1);
    }

    // The storage announces a change after making it, so a model can read the rows first and get the announcement
    // afterwards (a view opened while the sync writes): the rows come once, and later changes still arrive.
    void announcementsOfRowsAlreadyReadChangeNothing()
    {
        SmallTree tree;
        DevicesModel model(tree.fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAccount(tree.fixture.storage(), nullptr, tree.fixture.account());
        // Empties the queue first, so that the two changes made next are the only notices pending
        // when the account is added again.
        deliverStorageSignals();

        // Announced, not yet delivered, when the model reads the storage anew.
        tree.fixture.addObject(tree.group, Vrax::DeviceType, 5, QStringLiteral("mail01"));
        // Removes device 3, the group's first child. The storage now holds 4 and 5 while both
        // notices are still undelivered.
        tree.fixture.storage()->removeNode(tree.fixture.child(tree.group, 0));
        // Taking the account out and adding it again makes the model read the storage as it is
        // now, with both changes already in it.
        model.removeAccount(tree.fixture.account()->sqlId());
        model.addAccount(tree.fixture.storage(), nullptr, tree.fixture.account());
        const QModelIndex group = indexAt(model, { 0, 0, 0 });
        QCOMPARE(childObjIds(model, group), QList<int>({ 4, 5 }));
        deliverStorageSignals();
        // Applying the old notices a second time would insert device 5 twice and take away row 0,
        // which is now device 4. The list must therefore be the same before and after delivery.
        QCOMPARE(childObjIds(model, group), QList<int>({ 4, 5 }));

        tree.fixture.addObject(tree.group, Vrax::DeviceType, 6, QStringLiteral("mail02"));
        tree.fixture.storage()->removeNode(tree.fixture.child(tree.group, 0));
        deliverStorageSignals();
        // From 4, 5 the storage appends 6 and drops its first child, 4. This shows that skipping
        // the outdated notices does not make the model skip the new ones.
        QCOMPARE(childObjIds(model, group), QList<int>({ 5, 6 }));
        QCOMPARE(childObjIds(model, group), storageObjIds(tree.fixture, tree.group));
    }

    // Every batch the storage reports, applied in order, leaves the rows the storage holds; rows that stay keep
    // their persistent indexes.
    void changeListsMirrorTheStorage_data()
    {
        // Both lists are object ids of sensors under one device. The table rows cover inserting,
        // removing, moving and mixtures, since each takes a different path through the model's row
        // signals.
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("insert at end") << QList<int> { 10, 11 } << QList<int> { 10, 11, 12, 13 };
        QTest::newRow("remove middle") << QList<int> { 10, 11, 12 } << QList<int> { 10, 12 };
        QTest::newRow("move up") << QList<int> { 10, 11, 12, 13 } << QList<int> { 13, 10, 11, 12 };
        QTest::newRow("swap") << QList<int> { 10, 11, 12 } << QList<int> { 12, 11, 10 };
        // All kinds of change in one step: 11 and 13 go, 14 and 15 come, and 10 and 12 swap their
        // order.
        QTest::newRow("mixed") << QList<int> { 10, 11, 12, 13 } << QList<int> { 14, 12, 10, 15 };
        QList<int> many, reversed;
        // Makes the sensors 100 to 179 and the same 80 in reverse. So many moves may be answered
        // with a model reset, and the test accepts either a reset or single row changes.
        for (int objId = 100; objId < 180; ++objId) {
            many.append(objId);
            reversed.prepend(objId);
        }
        QTest::newRow("reset") << many << reversed;
    }

    void changeListsMirrorTheStorage()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        DeviceTreeFixture fixture(1);
        const HierarchyId device = fixture.addObject(fixture.root(), Vrax::DeviceType, 3, QStringLiteral("web01"));
        fixture.storage()->appendChildren(device, sensorNodes(fixture, before));

        DevicesModel model(fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setColumnCount(5);
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        const QModelIndex deviceIndex = model.index(0, 0, model.index(0, 0));
        QCOMPARE(childObjIds(model, deviceIndex), before);

        // Persistent indexes follow their row through insertions, removals and moves, which is how
        // the test can tell a moved row from one that was removed and made anew.
        QList<QPersistentModelIndex> kept;
        for (int row = 0; row < before.size(); ++row)
            kept.append(QPersistentModelIndex(model.index(row, 0, deviceIndex)));

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        fixture.storage()->replaceChildren(device, sensorNodes(fixture, after));
        // The sync writes on its own thread: until the notice arrives, the rows are those the model announced.
        QCOMPARE(childObjIds(model, deviceIndex), before);
        // Reads the last old row as well as its id. In the "mixed" case sensor 13 has already left
        // the device in the storage, yet its row must still give its name until the model has
        // announced the removal.
        QCOMPARE(model.index(int(before.size()) - 1, 0, deviceIndex).data().toString(),
            QStringLiteral("Sensor %1").arg(before.last()));
        deliverStorageSignals();
        // The device index is looked up again from the top, because a reset makes the one taken
        // earlier invalid.
        QCOMPARE(childObjIds(model, model.index(0, 0, model.index(0, 0))), after);
        QCOMPARE(childObjIds(model, model.index(0, 0, model.index(0, 0))), storageObjIds(fixture, device));
        // A reset invalidates all persistent indexes, so this part applies only if none happened.
        // An index must then survive exactly when its sensor is in the new list, and must still
        // lead to the same sensor: in "move up" the index of 13 goes from row 3 to row 0.
        if (resets.isEmpty()) {
            for (int i = 0; i < before.size(); ++i) {
                QCOMPARE(kept.at(i).isValid(), after.contains(before.at(i)));
                if (kept.at(i).isValid())
                    QCOMPARE(kept.at(i).data(ObjectRoles::ObjIdRole).toInt(), before.at(i));
            }
        }
    }

    // Checks how many dataChanged signals a batch causes, because each one makes an attached view
    // do work.
    void structuralBatchesAnnounceOneRange()
    {
        DeviceTreeFixture fixture(1);
        const HierarchyId device = fixture.addObject(fixture.root(), Vrax::DeviceType, 3, QStringLiteral("web01"));
        fixture.addSensors(device, 10, 3);
        DevicesModel model(fixture.dataStorage());
        model.setColumnCount(5);
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        const QModelIndex deviceIndex = model.index(0, 0, model.index(0, 0));

        // Appending a present sensor moves it to the end: a removal and an insertion in one batch.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        fixture.storage()->appendChildren(device, sensorNodes(fixture, { 10, 20 }));
        deliverStorageSignals();
        QCOMPARE(childObjIds(model, deviceIndex), QList<int>({ 11, 12, 10, 20 }));
        // The batch changes positions from row 0 to row 3, so a single signal covers that whole
        // block, from its first cell to column 4 of the last row.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, 0, deviceIndex));
        QCOMPARE(changed.first().at(1).toModelIndex(), model.index(3, 4, deviceIndex));

        // One insertion and a changed row: only the changed row is announced.
        changed.clear();
        fixture.addSensors(device, 30, 1);
        // The storage's signal is emitted by hand to report row 1 as updated. It queues up behind
        // the notice of sensor 30, so one delivery handles both.
        emit fixture.storage()->childrenModified({ { device, { HierarchyChange(HierarchyChange::Updated, 1, 1) } } });
        deliverStorageSignals();
        // The inserted row is announced by rowsInserted alone; a dataChanged for it would raise
        // this count to 2.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(1, 0, deviceIndex));
        QCOMPARE(changed.first().at(1).toModelIndex(), model.index(1, 4, deviceIndex));
    }

    void statusUpdateReachesTheRow()
    {
        DeviceTreeFixture fixture(1);
        const HierarchyId device = fixture.addObject(fixture.root(), Vrax::DeviceType, 3, QStringLiteral("web01"));
        fixture.addSensors(device, 10, 3);
        DevicesModel model(fixture.dataStorage());
        model.setColumnCount(2);
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        // Row 1 is sensor 11, and its neighbour in row 2 is sensor 12. Both start with status 3.
        const QModelIndex sensor = model.index(1, 0, model.index(0, 0, model.index(0, 0)));
        QCOMPARE(sensor.data(ObjectRoles::StatusRole), QVariant(3)); // now cached

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // One announcement for a batch: each row shown of its sensors changes once.
        const StorageId id = fixture.storeSensor(11, QStringLiteral("Sensor 11"), 5);
        const StorageId next = fixture.storeSensor(12, QStringLiteral("Sensor 12"), 4);
        // Calls the model directly with both ids, so the signals and new values are there before
        // any event is delivered.
        model.storageDataUpdated({ id, next });
        QCOMPARE(changed.count(), 2);
        // The changes come in the order of the ids passed, and each spans its row from column 0 to
        // column 1, the last one the model has here.
        QCOMPARE(changed.first().at(0).toModelIndex(), sensor);
        QCOMPARE(changed.first().at(1).toModelIndex(), sensor.siblingAtColumn(1));
        QCOMPARE(changed.at(1).at(0).toModelIndex(), sensor.siblingAtRow(2));
        // The old value 3 was read, and so cached, before the update. Getting 5 shows that the
        // update also discarded what the model had kept.
        QCOMPARE(sensor.data(ObjectRoles::StatusRole), QVariant(5));
        QCOMPARE(sensor.siblingAtRow(2).data(ObjectRoles::StatusRole), QVariant(4));
    }

    void aRefreshOfManySensorsReachesTheirRowsOverSeveralPasses_data()
    {
        QTest::addColumn<bool>("accountGoes");
        QTest::newRow("every row") << false;
        QTest::newRow("the account goes meanwhile") << true;
    }

    // A refresh of a large server announces the new states of all its sensors at once: each row is told once, over
    // several passes, and a row read before its turn shows its new state already.
    void aRefreshOfManySensorsReachesTheirRowsOverSeveralPasses()
    {
        QFETCH(bool, accountGoes);
        LargeTree large(1);
        DeviceTreeFixture &fixture = large.fixture;
        DevicesModel model(fixture.dataStorage());
        model.setColumnCount(2);
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        // The last row of the last device is the one whose turn comes latest: path 0, 0, 3, 24 and
        // sensor row 199.
        const QModelIndex lastDevice = indexAt(model, { 0, 0, LargeTree::Groups - 1, LargeTree::DevicesPerGroup - 1 });
        const QModelIndex lastSensor = model.index(LargeTree::SensorsPerDevice - 1, 0, lastDevice);
        QCOMPARE(lastSensor.data(ObjectRoles::StatusRole), QVariant(3)); // now cached
        QList<Sensor> sensors;
        // Collects a changed copy of every sensor record first. They are written back in a single
        // call below, so that the model hears of all 20000 at once.
        for (const HierarchyId &device : qAsConst(large.devices)) {
            for (const HierarchyId &id : fixture.storage()->children(device)) {
                sensors.append(fixture.dataStorage()->sensor(fixture.storage()->data(id).storageId()));
                sensors.last().setStatusRaw(Vrax::RawStatusDown);
            }
        }
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        fixture.dataStorage()->updateItems(sensors, fixture.key());

        deliverStorageSignals();
        QVERIFY(!changed.isEmpty());
        // After one delivery some rows have been announced but not all of them. This depends on
        // LargeTree being larger than one pass can handle.
        QVERIFY(changed.count() < sensors.size());
        // The last sensor's row has not been announced yet, but reading it already gives the new
        // status and not the value cached above.
        QCOMPARE(lastSensor.data(ObjectRoles::StatusRole), QVariant(Vrax::RawStatusDown));
        if (accountGoes) {
            model.removeAccount(fixture.account()->sqlId());
            // The number of signals must stand still from here on: the announcements still due
            // belong to rows that no longer exist.
            const int before = changed.count();
            QTest::qWait(50);
            QCOMPARE(changed.count(), before);
            return;
        }
        QTRY_COMPARE(changed.count(), sensors.size());
        // The total alone would not notice one row announced twice and another left out. A set of
        // the changed rows with as many entries as there are sensors rules that out.
        QSet<QModelIndex> rows;
        for (const QList<QVariant> &signal : qAsConst(changed))
            rows.insert(signal.at(0).toModelIndex());
        QCOMPARE(rows.size(), sensors.size());
        QCOMPARE(changed.last().at(0).toModelIndex(), lastSensor);
    }

    // The account's row names the server's sensor total: a status that arrives after the row was shown changes it.
    void accountRowFollowsTheAccountsStatus()
    {
        DeviceTreeFixture fixture(1);
        Account *account = fixture.account();
        DevicesModel model(fixture.dataStorage());
        model.addAccount(fixture.storage(), nullptr, account);
        const QModelIndex row = model.index(0, 0);
        // Before any status has arrived the total is 0, which gives the text a known start to
        // change from.
        QVERIFY(row.data().toString().endsWith(QStringLiteral("(0)")));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The server sends its counts as strings. The row must add them up: 2450 sensors up and 50
        // in alarm make 2500.
        account->applyStatus(Status(R"({"UpSens": "2450", "Alarms": "50"})"), true);
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(changed.first().at(0).toModelIndex(), row);
        QVERIFY2(row.data().toString().endsWith(QStringLiteral("(2500)")), qPrintable(row.data().toString()));
        // The account turning invalid is a second change of the same row: the text with the total
        // gives way to the error.
        account->setValidity(false, VraxError::InvalidPassword);
        QTRY_COMPARE(changed.size(), 2);
        QVERIFY(row.data().toString().endsWith(QStringLiteral("Login failed.")));
    }

    // A sensor shown under two devices changes in both rows; when one row goes, the other still changes.
    void anObjectShownTwiceChangesInEachRow()
    {
        DeviceTreeFixture fixture(1);
        const HierarchyId first = fixture.addObject(fixture.root(), Vrax::DeviceType, 3, QStringLiteral("web01"));
        const HierarchyId second = fixture.addObject(fixture.root(), Vrax::DeviceType, 4, QStringLiteral("web02"));
        // One record in the data storage, reached through two separate nodes, so a single storage
        // id stands for two rows.
        const StorageId sensor = fixture.storeSensor(10, QStringLiteral("Ping"), 3);
        fixture.storage()->appendChildren(first, { HierarchyObject(sensor) });
        fixture.storage()->appendChildren(second, { HierarchyObject(sensor) });
        DevicesModel model(fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        const QModelIndex account = model.index(0, 0);
        // Reports one update of the record and returns the rows announced for it. The spy lives
        // only during the call, so earlier signals are not counted.
        const auto changedRows = [&model](const StorageId &id) {
            QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
            model.storageDataUpdated({ id });
            QSet<QPersistentModelIndex> rows;
            for (const QList<QVariant> &signal : changed)
                rows.insert(signal.at(0).toModelIndex());
            return rows;
        };

        const QPersistentModelIndex underFirst = model.index(0, 0, model.index(0, 0, account));
        const QPersistentModelIndex underSecond = model.index(0, 0, model.index(1, 0, account));
        QCOMPARE(changedRows(sensor), QSet<QPersistentModelIndex>({ underFirst, underSecond }));

        fixture.storage()->removeNode(fixture.child(first, 0));
        deliverStorageSignals();
        // The first device was loaded and is now empty, so it shows no row at all, not even a
        // loading row.
        QCOMPARE(model.rowCount(model.index(0, 0, account)), 0);
        QCOMPARE(changedRows(sensor), QSet<QPersistentModelIndex>({ underSecond }));
        fixture.storage()->removeNode(fixture.child(second, 0));
        deliverStorageSignals();
        // The record still exists, but no row shows it any more. An update for it must be accepted
        // and must announce nothing.
        QVERIFY(changedRows(sensor).isEmpty());
    }

    // Rows that cannot have children are not looked up by their node as parents are; should one come to have
    // children all the same, they are shown under it.
    void childrenOfALeafAreShown()
    {
        DeviceTreeFixture fixture(1);
        const HierarchyId device = fixture.addObject(fixture.root(), Vrax::DeviceType, 3, QStringLiteral("web01"));
        const HierarchyId sensor = fixture.addSensors(device, 10, 1).first();
        DevicesModel model(fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAccount(fixture.storage(), nullptr, fixture.account());

        // Uses a sensor as the parent, which the model had entered as a row without children.
        fixture.addSensors(sensor, 20, 2);
        deliverStorageSignals();
        const QModelIndex sensorIndex = model.index(0, 0, model.index(0, 0, model.index(0, 0)));
        QCOMPARE(childObjIds(model, sensorIndex), QList<int>({ 20, 21 }));
    }

    void awaitIndexesLoaded()
    {
        SmallTree tree;
        DevicesModel model(tree.fixture.dataStorage());
        model.addAccount(tree.fixture.storage(), nullptr, tree.fixture.account());
        const QModelIndex group = indexAt(model, { 0, 0, 0 });
        QSignalSpy loaded(&model, &DevicesModel::allIndexesLoaded);
        // The device is loaded already, so the signal comes during the call itself, and the count
        // can be checked without running the event loop.
        model.awaitIndexesLoaded({ QPersistentModelIndex(model.index(0, 0, group)) });
        QCOMPARE(loaded.count(), 1);

        // Has to be persistent, because the row must still be found after the device's loading row
        // has been replaced by its sensors.
        const QPersistentModelIndex unloaded = model.index(1, 0, group);
        model.awaitIndexesLoaded({ unloaded, QPersistentModelIndex(model.index(0, 0, group)) });
        // One loaded index among those waited for is not enough: the signal holds back until the
        // unloaded one has its children too.
        QCOMPARE(loaded.count(), 1);
        tree.fixture.addSensors(tree.unloaded, 20, 2);
        QTRY_COMPARE(loaded.count(), 2);
        // Two sensors and nothing else: by the time the signal comes, the loading row has gone.
        QCOMPARE(model.rowCount(unloaded), 2);
    }

    // A view that spins the event loop while rows are inserted must not get the next batch applied inside the
    // current one.
    void batchesArrivingDuringABatchWaitTheirTurn()
    {
        DeviceTreeFixture fixture(1);
        const HierarchyId device = fixture.addObject(fixture.root(), Vrax::DeviceType, 3, QStringLiteral("web01"));
        fixture.addSensors(device, 10, 2);
        DevicesModel model(fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAccount(fixture.storage(), nullptr, fixture.account());

        bool once = true;
        bool nested = false;
        int depth = 0;
        // The depth is above 0 from the start of an insertion until the last line of the
        // rowsInserted handler. A removal that starts in between is a batch applied inside another
        // one.
        connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this, [&] { ++depth; });
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [&] { nested = nested || depth > 0; });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&] {
            // Only the first insertion provokes the nested case. Without the flag, each further
            // insertion would remove one more sensor.
            if (once) {
                once = false;
                fixture.storage()->removeNode(fixture.child(device, 0));
                // Plays the part of the view: the removal's notice is delivered here, while the
                // model is still announcing the insertion.
                QCoreApplication::processEvents();
            }
            --depth;
        });
        fixture.addSensors(device, 20, 1);
        deliverStorageSignals();
        // Gives the postponed removal its turn, should the delivery above have returned before it
        // was applied.
        QCoreApplication::processEvents();
        QVERIFY(!nested);
        // The device starts with 10 and 11, gets 20 at the end and then loses its first sensor,
        // 10. Applied in the order they came, this leaves 11 and 20.
        QCOMPARE(childObjIds(model, model.index(0, 0, model.index(0, 0))), QList<int>({ 11, 20 }));
    }

    // A full load of large servers reaches the model far faster than it can make rows: it applies them over several
    // passes of the event loop, in the order they came, and what waits for the model runs once they are all in.
    void aFloodOfBatchesIsAppliedOverSeveralPasses()
    {
        DeviceTreeFixture fixture(1);
        const HierarchyId device = fixture.addObject(fixture.root(), Vrax::DeviceType, 3, QStringLiteral("web01"));
        DevicesModel model(fixture.dataStorage());
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        const QModelIndex deviceIndex = model.index(0, 0, model.index(0, 0));
        // Each call below makes a batch with a single row, so the flood consists of many small
        // notices and not of one large one.
        constexpr int Batches = 20000;
        for (int i = 0; i < Batches; ++i)
            fixture.addSensors(device, 1000 + i, 1);

        deliverStorageSignals();
        const int afterOnePass = model.rowCount(deviceIndex);
        // MinSliceRows is the floor: a pass makes at least that many rows however slow the machine
        // is. The upper check shows that the pass stopped before the end.
        QVERIFY(afterOnePass >= DevicesModel::MinSliceRows);
        QVERIFY(afterOnePass < Batches);

        // A waiter whose context is gone by then never runs.
        int rowsWhenApplied = -1;
        model.whenApplied(this, [&] { rowsWhenApplied = model.rowCount(deviceIndex); });
        // The callback is tied to an object that is destroyed before the model is done. The model
        // must drop the callback then, since what it refers to may be gone with its context.
        auto gone = std::make_unique<QObject>();
        bool ranWithoutContext = false;
        model.whenApplied(gone.get(), [&] { ranWithoutContext = true; });
        gone.reset();
        // The value is still -1, so registering did not run the waiter while batches were left to
        // apply.
        QCOMPARE(rowsWhenApplied, -1);
        QTRY_COMPARE(rowsWhenApplied, Batches);
        QVERIFY(!ranWithoutContext);
        QCOMPARE(childObjIds(model, deviceIndex), storageObjIds(fixture, device));

        // With nothing left to apply, a waiter runs at once.
        bool ranAtOnce = false;
        // The callback runs inside the call itself, which is why the flag can be checked on the
        // next line without an event loop.
        model.whenApplied(this, [&] { ranAtOnce = true; });
        QVERIFY(ranAtOnce);
    }

    // One device with many new sensors comes as a single batch: its rows are made in pieces over several passes, each
    // piece in the storage's order, and the device's loading row goes only once the last piece is in.
    void aLongInsertionIsMadeInPieces()
    {
        DeviceTreeFixture fixture(1);
        const HierarchyId device
            = fixture.addObject(fixture.root(), Vrax::DeviceType, 3, QStringLiteral("web01"), true, false);
        DevicesModel model(fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        const QModelIndex deviceIndex = model.index(0, 0, model.index(0, 0));
        // The device was added unloaded and so starts with its loading row, which has to stay
        // below the rows made in the meantime.
        QCOMPARE(model.rowCount(deviceIndex), 1);
        constexpr int Sensors = 20000;
        fixture.addSensors(device, 1000, Sensors);

        deliverStorageSignals();
        const int afterOnePass = model.rowCount(deviceIndex);
        // Strictly greater, because the count includes the loading row: a pass makes at least
        // MinSliceRows sensors and this row comes on top.
        QVERIFY(afterOnePass > DevicesModel::MinSliceRows);
        QVERIFY(afterOnePass < Sensors);
        QCOMPARE(model.index(afterOnePass - 1, 0, deviceIndex).data(ObjectRoles::ObjectTypeRole), QVariant(1));
        // The last row is left out on both sides, since it is the loading row in the model and a
        // sensor still to be made in the storage.
        QCOMPARE(childObjIds(model, deviceIndex).mid(0, afterOnePass - 1),
            storageObjIds(fixture, device).mid(0, afterOnePass - 1));

        int rowsWhenApplied = -1;
        model.whenApplied(this, [&] { rowsWhenApplied = model.rowCount(deviceIndex); });
        // Exactly the number of sensors: a loading row left behind would make it one more.
        QTRY_COMPARE(rowsWhenApplied, Sensors);
        QCOMPARE(childObjIds(model, deviceIndex), storageObjIds(fixture, device));
    }

    // The account may go while one of its batches is half made: the rest of it is dropped with the account's rows.
    void anAccountRemovedHalfWayThroughABatchLeavesNoRows()
    {
        DeviceTreeFixture fixture(1);
        const HierarchyId device = fixture.addObject(fixture.root(), Vrax::DeviceType, 3, QStringLiteral("web01"));
        DevicesModel model(fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        fixture.addSensors(device, 1000, 20000);
        deliverStorageSignals();
        // Makes sure that the batch is really unfinished, as the removal below would otherwise
        // test nothing special.
        QVERIFY(model.rowCount(model.index(0, 0, model.index(0, 0))) < 20000);

        model.removeAccount(fixture.account()->sqlId());
        bool applied = false;
        model.whenApplied(this, [&] { applied = true; });
        // With the account gone nothing is left to apply, so the waiter runs at once and does not
        // hang on the dropped rest.
        QVERIFY(applied);
        // Lets slices that were already scheduled run; they must find nothing to do and add no
        // rows.
        QTest::qWait(20);
        QCOMPARE(model.rowCount(), 0);
    }

    void aNoticeOfManyDevicesIsAppliedOverSeveralPasses_data()
    {
        // Names what happens between the first pass and the end. The test turns the word into a
        // change of the storage, a removal of the account or nothing.
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nothing else") << QString();
        QTest::newRow("the storage changes again") << QStringLiteral("change");
        QTest::newRow("the account goes") << QStringLiteral("remove");
    }

    // A sync loads the sensors of thousands of devices in one write, which reaches the model as one notice: it is
    // applied device after device over several passes, and what comes meanwhile applies after it, or drops its rest.
    void aNoticeOfManyDevicesIsAppliedOverSeveralPasses()
    {
        QFETCH(QString, meanwhile);
        constexpr int Devices = 2000;
        constexpr int SensorsPerDevice = 10;
        DeviceTreeFixture fixture(1);
        const HierarchyId group = fixture.addObject(fixture.root(), Vrax::GroupType, 2, QStringLiteral("Servers"));
        HierarchyIdList devices;
        for (int i = 0; i < Devices; ++i)
            devices.append(fixture.addObject(group, Vrax::DeviceType, 100 + i, QStringLiteral("Device"), true, false));
        DevicesModel model(fixture.dataStorage());
        model.addAccount(fixture.storage(), nullptr, fixture.account());
        QList<AbstractObjectHierarchyStorage::ChildrenReplacement> replacements;
        for (int i = 0; i < Devices; ++i) {
            QList<int> objIds;
            for (int sensor = 0; sensor < SensorsPerDevice; ++sensor)
                objIds.append(10000 + i * SensorsPerDevice + sensor);
            replacements.append({ devices.at(i), sensorNodes(fixture, objIds) });
        }
        // One call for all 2000 parents gives the model a single notice with many parents, unlike
        // the flood of separate batches above.
        fixture.storage()->replaceChildrenOfParents(replacements);

        deliverStorageSignals();
        const QModelIndex groupIndex = indexAt(model, { 0, 0 });
        const auto rowsOfDevice = [&](int device) { return childObjIds(model, model.index(device, 0, groupIndex)); };
        QCOMPARE(rowsOfDevice(0), storageObjIds(fixture, devices.first()));
        // The first device is complete after one pass, while the last still has just its loading
        // row, which reads as 0.
        QCOMPARE(rowsOfDevice(Devices - 1), QList<int>({ 0 }));
        // Created after the first pass, so it counts only the insertions that follow. In the
        // "remove" case there must be none.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        if (meanwhile == QLatin1String("change")) {
            // The three changes meet the unfinished notice at different points: the last device
            // has no sensor rows yet, the first has all of them, and the device in the middle
            // disappears.
            fixture.addSensors(devices.last(), 90000, 2);
            fixture.addSensors(devices.first(), 91000, 2);
            fixture.storage()->removeNode(devices.at(Devices / 2));
        } else if (meanwhile == QLatin1String("remove")) {
            model.removeAccount(fixture.account()->sqlId());
        }

        QVERIFY(appliedInTime(model));
        if (meanwhile == QLatin1String("remove")) {
            QTest::qWait(20);
            QCOMPARE(model.rowCount(), 0);
            QCOMPARE(inserted.count(), 0);
            return;
        }
        // Compares the whole tree and not only the touched devices, so that a change applied to
        // the wrong parent or applied twice would show.
        QCOMPARE(subtreeObjIds(model, model.index(0, 0)), storageRows(fixture));
    }

    // A waiter may spin the event loop, in which the model's owner deletes it: the waiters after it go with the model.
    void aModelDeletedByAWaiterRunsNoMoreOfThem()
    {
        DeviceTreeFixture fixture(1);
        const HierarchyId device = fixture.addObject(fixture.root(), Vrax::DeviceType, 3, QStringLiteral("web01"));
        // Held by a plain pointer because one of its own waiters deletes it.
        auto *model = new DevicesModel(fixture.dataStorage());
        model->addAccount(fixture.storage(), nullptr, fixture.account());
        // The model must still be busy when the waiters are registered. Otherwise the first one
        // would run at once and delete the model before the next call uses it.
        for (int i = 0; i < 5000; ++i)
            fixture.addSensors(device, 1000 + i, 1);
        deliverStorageSignals();
        // Becomes null when the model is destroyed, which lets the test wait for the deletion
        // without touching the model.
        const QPointer<DevicesModel> alive(model);
        bool laterRan = false;
        model->whenApplied(this, [model] { delete model; });
        model->whenApplied(this, [&laterRan] { laterRan = true; });
        QTRY_VERIFY(!alive);
        QTest::qWait(20);
        QVERIFY(!laterRan);
    }

    // A large account's rows are made over several passes of the event loop, out of the views' sight, and arrive
    // complete as one row; what waits for the model waits for them.
    void anAccountMadeInSlicesArrivesWholeAsOneRow()
    {
        // A second, small account is shown first, so the test can see that the model goes on
        // showing it while the large one is being made.
        SmallTree other(2);
        LargeTree large(1);
        DevicesModel model(large.fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAccount(other.fixture.storage(), nullptr, other.fixture.account());
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        model.addAccount(large.fixture.storage(), nullptr, large.fixture.account(), DevicesModel::Loading::InSlices);
        bool applied = false;
        model.whenApplied(this, [&] { applied = true; });
        // The large account has no row yet, neither a finished nor a partial one.
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(!applied);
        // Object 100 is the first group of the large account. Rows not shown yet must not be
        // found, as an index to them would point outside the visible tree.
        QVERIFY(!model.indexForObject(100, 1).isValid());
        // A record of a row made already but not shown yet changes no row of the model.
        large.changeFirstSensor(Vrax::RawStatusDown);
        deliverStorageSignals();
        QCOMPARE(changed.count(), 0);

        QTRY_VERIFY(applied);
        // More than 20000 rows arrive with a single insertion at the top level, so a view is told
        // once and not per group or device.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(0).toModelIndex(), QModelIndex());
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(subtreeObjIds(model, model.index(1, 0)), storageRows(large.fixture));
        // The same lookup that failed before now finds the group: second account, its probe, first
        // group.
        QCOMPARE(model.indexForObject(100, 1), indexAt(model, { 1, 0, 0 }));
    }

    // The storage changes while the rows are made: under a device made already, under one not made yet, and a
    // device goes. The rows end up as the storage holds them, each change applied once.
    void changesWhileTheRowsAreMadeAreAppliedOnce()
    {
        LargeTree large(1);
        DevicesModel model(large.fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAccount(large.fixture.storage(), nullptr, large.fixture.account(), DevicesModel::Loading::InSlices);
        QCOMPARE(model.rowCount(), 0);

        // The changes are made before any pass of the event loop, so their notices arrive in the
        // middle of the work that addAccount left to do.
        large.fixture.addSensors(large.devices.first(), 90000, 3);
        large.fixture.addSensors(large.devices.last(), 91000, 3);
        large.fixture.storage()->removeNode(large.devices.at(1));
        QVERIFY(appliedInTime(model));
        // A change that the model both read from the storage and applied from its notice would
        // leave sensors twice or remove a wrong device, and the lists would differ.
        QCOMPARE(subtreeObjIds(model, model.index(0, 0)), storageRows(large.fixture));
    }

    // The account goes while its rows are being made: no row ever shows, nothing waits for them, and added again
    // it is made anew.
    void anAccountRemovedWhileItsRowsAreMadeLeavesNoRows()
    {
        LargeTree large(1);
        DevicesModel model(large.fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.addAccount(large.fixture.storage(), nullptr, large.fixture.account(), DevicesModel::Loading::InSlices);
        // Leaves the model with work of two kinds when the account goes: rows still to be made and
        // a change to a device among them.
        large.fixture.addSensors(large.devices.first(), 90000, 3);
        deliverStorageSignals();

        model.removeAccount(large.fixture.account()->sqlId());
        bool applied = false;
        model.whenApplied(this, [&] { applied = true; });
        // Waiting for an account that is no longer coming would block the waiter for good, so the
        // removal must count as finished work.
        QVERIFY(applied);
        // The records of rows made before the removal reach no row.
        large.changeFirstSensor(Vrax::RawStatusDown);
        deliverStorageSignals();
        deliverStorageSignals();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 0);

        model.addAccount(large.fixture.storage(), nullptr, large.fixture.account(), DevicesModel::Loading::InSlices);
        QTRY_COMPARE(model.rowCount(), 1);
        // The spy has been watching since before the first attempt, so one insertion in total
        // means that the abandoned attempt announced none.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(subtreeObjIds(model, model.index(0, 0)), storageRows(large.fixture));
    }

    // A removed account's row goes at once, its rows leave the indexes over the next passes. Added again meanwhile,
    // its new rows get every change, before and after the old ones are forgotten.
    void anAccountAddedAgainWhileItsOldRowsAreForgottenGetsItsChanges()
    {
        LargeTree large(1);
        DevicesModel model(large.fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAccount(large.fixture.storage(), nullptr, large.fixture.account());
        // No event is delivered between the removal and the next adding, so the old rows are still
        // being forgotten while the new ones exist for the same nodes and records.
        model.removeAccount(large.fixture.account()->sqlId());
        QCOMPARE(model.rowCount(), 0);
        model.addAccount(large.fixture.storage(), nullptr, large.fixture.account());
        const QModelIndex device = indexAt(model, { 0, 0, 0, 0 });
        // Persistent, since it is compared again after many passes of the event loop.
        const QPersistentModelIndex sensorRow = model.index(0, 0, device);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        large.changeFirstSensor(Vrax::RawStatusDown);
        deliverStorageSignals();
        // Old and new rows stand for the same record. One signal means that the new row was
        // reached and the old one was not announced.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), QModelIndex(sensorRow));

        // Each pass forgets a slice of at least the floor's rows.
        const int passes = int(storageRows(large.fixture).size()) / DevicesModel::MinSliceRows + 2;
        for (int pass = 0; pass < passes; ++pass)
            deliverStorageSignals();
        // A different status from the first change. The row must still be reached now that the old
        // rows are forgotten: clearing them must not take the new row's entries with it.
        large.changeFirstSensor(Vrax::RawStatusUp);
        deliverStorageSignals();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toModelIndex(), QModelIndex(sensorRow));
        large.fixture.addSensors(large.devices.first(), 90000, 2);
        QVERIFY(appliedInTime(model));
        QCOMPARE(subtreeObjIds(model, model.index(0, 0)), storageRows(large.fixture));
    }

    // The model goes while an account's rows are being made and another's are forgotten, with slices still due.
    void aModelDeletedWhileRowsAreMadeLeavesNothingDue()
    {
        LargeTree large(1);
        // Used only to be added and removed again, which leaves the model with old rows to forget
        // while it makes those of the other account.
        LargeTree removed(2);
        auto *model = new DevicesModel(large.fixture.dataStorage());
        model->addAccount(removed.fixture.storage(), nullptr, removed.fixture.account());
        model->removeAccount(removed.fixture.account()->sqlId());
        bool applied = false;
        model->addAccount(large.fixture.storage(), nullptr, large.fixture.account(), DevicesModel::Loading::InSlices);
        model->whenApplied(this, [&] { applied = true; });
        // One pass starts the work of both accounts but does not finish it, so the model is
        // deleted with slices still scheduled.
        deliverStorageSignals();
        delete model;
        // Runs whatever is still queued. A slice that outlived its model would reach a destroyed
        // object here.
        deliverStorageSignals();
        QVERIFY(!applied);
        // The storage is unharmed by the deletion: one probe and 4 groups, each with 25 devices of
        // 200 sensors, give 1 + 4 × (1 + 25 × 201) = 20105 rows.
        QCOMPARE(storageRows(large.fixture).size(),
            1 + LargeTree::Groups * (1 + LargeTree::DevicesPerGroup * (1 + LargeTree::SensorsPerDevice)));
    }

    void headerTexts()
    {
        DevicesModel model(RAMObjectDataStorage::instance());
        // Sections run from 0 to 4, so 4 is the last that takes a text and 5 is refused.
        model.setColumnCount(5);
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        QVERIFY(!model.setHeaderData(5, Qt::Horizontal, QStringLiteral("Extra"), Qt::DisplayRole));
        QVERIFY(model.setHeaderData(4, Qt::Horizontal, QStringLiteral("Interval"), Qt::DisplayRole));
        // Only the accepted text is announced; the refused one must not reach the views.
        QCOMPARE(headers.count(), 1);
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Interval"));
        model.setColumnCount(1);
        // Shrinking the model to one column must drop the texts of the columns that went, so
        // section 4 no longer returns the old one.
        QVERIFY(model.headerData(4, Qt::Horizontal).toString() != QStringLiteral("Interval"));
    }

    // Both trees use the same object ids, so the account's SQL id has to take part in the lookup:
    // sensor 10 exists twice and is found at a different row for each account.
    void indexForObjectFindsLoadedRowsOfTheAccount()
    {
        SmallTree tree(1);
        SmallTree other(2);
        DevicesModel model(tree.fixture.dataStorage());
        model.addAccount(tree.fixture.storage(), nullptr, tree.fixture.account());
        model.addAccount(other.fixture.storage(), nullptr, other.fixture.account());
        QCOMPARE(model.indexForObject(10, 1), indexAt(model, { 0, 0, 0, 0, 0 }));
        QCOMPARE(model.indexForObject(10, 2), indexAt(model, { 1, 0, 0, 0, 0 }));
        // Neither an unknown account nor an unknown object may fall back to a similar row; both
        // give an invalid index.
        QVERIFY(!model.indexForObject(10, 3).isValid());
        QVERIFY(!model.indexForObject(99, 1).isValid());
        QCOMPARE(model.hierarchyStorageOf(other.device), other.fixture.storage());
        // An id that names no node belongs to no storage, and the answer is a null pointer.
        QCOMPARE(model.hierarchyStorageOf(HierarchyId()), nullptr);

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // No account has this id, so the call must leave the model as it is.
        model.removeAccount(7);
        QCOMPARE(resets.count(), 0);
        model.removeAccount(1);
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(!model.indexForObject(10, 1).isValid());
        // The second account moves up to row 0 once the first has gone, and the lookup must follow
        // it.
        QCOMPARE(model.indexForObject(10, 2), indexAt(model, { 0, 0, 0, 0, 0 }));
    }

    // Runs the same test for both ways of making an account's rows, as the views must not notice a
    // difference.
    void addingOrRemovingAnAccountKeepsTheOtherAccountsRows_data()
    {
        QTest::addColumn<bool>("inSlices");
        QTest::newRow("at once") << false;
        QTest::newRow("in slices") << true;
    }

    // An account comes and goes as one row of the top level: the other accounts' rows stay open and selected.
    void addingOrRemovingAnAccountKeepsTheOtherAccountsRows()
    {
        QFETCH(bool, inSlices);
        SmallTree first(1);
        SmallTree second(2);
        SmallTree third(3);
        DevicesModel model(first.fixture.dataStorage());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAccount(first.fixture.storage(), nullptr, first.fixture.account());
        model.addAccount(third.fixture.storage(), nullptr, third.fixture.account());
        QTreeView view;
        view.setModel(&model);
        // Has to come before the second account is added: what is tested is that this expanded
        // state outlives the change. A reset would collapse the tree and clear the selection.
        view.expandAll();
        const QPersistentModelIndex firstDevice = indexAt(model, { 0, 0, 0, 0 });
        const QPersistentModelIndex thirdDevice = indexAt(model, { 1, 0, 0, 0 });
        view.selectionModel()->select(thirdDevice, QItemSelectionModel::Select);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        model.addAccount(second.fixture.storage(), nullptr, second.fixture.account(),
            inSlices ? DevicesModel::Loading::InSlices : DevicesModel::Loading::AtOnce);
        // In slices the account arrives only after some passes, so the test waits for it; made at
        // once, the row is already there and the check passes immediately.
        QTRY_COMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(0).toModelIndex(), QModelIndex());
        QCOMPARE(model.rowCount(), 3);
        // Accounts stand in the order they were added and not by SQL id: id 2 comes after id 3, at
        // row 2.
        QCOMPARE(model.indexForObject(10, 2), indexAt(model, { 2, 0, 0, 0, 0 }));
        QVERIFY(view.isExpanded(firstDevice) && view.isExpanded(thirdDevice));
        QVERIFY(view.selectionModel()->isSelected(thirdDevice));

        // Takes out the middle row. The account with id 2 moves from row 2 to row 1, and the first
        // one stays expanded.
        model.removeAccount(3);
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(!model.indexForObject(10, 3).isValid());
        QCOMPARE(model.indexForObject(10, 2), indexAt(model, { 1, 0, 0, 0, 0 }));
        QVERIFY(view.isExpanded(firstDevice));
        // The selected device went with its account, so its persistent index has to become invalid
        // and not slide on to a row of another account.
        QVERIFY(!thirdDevice.isValid());
        QCOMPARE(resets.count(), 0);
    }
};

VRAX_TEST_MAIN(TestDevicesModel)
#include "tst_devicesmodel.moc"
