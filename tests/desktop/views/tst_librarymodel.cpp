/*
 * Puts a LibraryModel on a small library tree held in storage and checks its roles, fetching on
 * demand, searches, cache and updates, with no server involved. LibraryTree fills the storages;
 * the model gets the data storage when it is built and the hierarchy through setHierarchyStorage,
 * and shows no rows before that. Tests then address rows by their path of row numbers. Changes to
 * the hierarchy made later reach the model through posted events, so a test sends those before it
 * looks at the rows.
 */
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/views/LibraryModel.h"
#include "desktop/views/LibraryTreeObjectCache.h"
#include "support/DeviceTreeFixture.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds a row as the server would send it. Name and comment derive from the id, so 100 gives
// "Node 100" and "about 100". The path is a list of object ids, empty for nodes that point at
// nothing, and a linkedId of -1 means no link.
QJsonObject libraryRow(
    int objId, const QString &kind, const QString &baseType, const QList<int> &path = {}, int linkedId = -1)
{
    QJsonArray ids;
    for (int id : path)
        ids.append(id);
    return { { "objid", objId }, { "name", QStringLiteral("Node %1").arg(objId) },
        { "comments", QStringLiteral("about %1").arg(objId) }, { "libkind", kind }, { "basetype", baseType },
        { "probegroupdevice", ids }, { "liblinkedid", linkedId } };
}

// Probe and group are equal on purpose: the path role is expected to name "Local Probe" once.
QJsonObject sensorRow()
{
    return { { "probe", "Local Probe" }, { "group", "Local Probe" }, { "device", "web01" } };
}

// root > library 100 > (filter 101 > sensor 10, linked 102 (link 900) > sensor 11, node 103 > sensor 12,
// linked device 104 > nested linked device 105 (path 1, 2, 3, 4)); library 200 with unloaded children.
struct LibraryTree
{
    LibraryTree()
        : fixture(1, QStringLiteral("libraryStorage"))
    {
        // Rows follow the order of insertion, and the tests' paths rely on it: library 100 is row
        // 0 of the root and library 200, added last, row 1.
        library = fixture.addLibraryNode(fixture.root(), libraryRow(100, "node", "group"), false, false);
        const HierarchyId filter
            = fixture.addLibraryNode(library, libraryRow(101, "filter", "", { 1, 2, 33 }), true, false);
        const HierarchyId linked
            = fixture.addLibraryNode(library, libraryRow(102, "linked", "", { 1, 2, 44 }, 900), true, false);
        // Has neither a path nor a link, so the sensor below it has no target.
        const HierarchyId node = fixture.addLibraryNode(library, libraryRow(103, "node", "group"), true, false);
        linkedDevice = fixture.addLibraryNode(library, libraryRow(104, "linked", "device", { 1, 2 }), true, false);
        fixture.addLibraryNode(linkedDevice, libraryRow(105, "linked", "device", { 1, 2, 3, 4 }), true, false);
        int objId = 10;
        // Hands out the sensors in this order: 10 to the filter, 11 to the linked node, 12 to the
        // plain node.
        for (const HierarchyId &parent : { filter, linked, node }) {
            fixture.storage()->appendChildren(parent,
                { HierarchyObject(fixture.storeSensor(objId, QStringLiteral("S%1").arg(objId), 3, sensorRow())) });
            ++objId;
        }
        // The last flag is true for this node alone: its children are still to be loaded, so the
        // model shows a placeholder at { 1, 0 }.
        unloaded = fixture.addLibraryNode(fixture.root(), libraryRow(200, "node", "group"), false, true);
    }

    // Declared first, so it is destroyed last; the ids below refer to nodes in its storage.
    DeviceTreeFixture fixture;
    HierarchyId library;
    HierarchyId linkedDevice;
    HierarchyId unloaded;
};

// Goes down one level per number: { 0, 3, 0 } is library 100, its fourth child 104, then that
// node's first child 105. An empty path gives the invalid index, which stands for the root.
QModelIndex at(const QAbstractItemModel &model, const QList<int> &path)
{
    QModelIndex index;
    for (int row : path)
        index = model.index(row, 0, index);
    return index;
}

} // namespace

class TestLibraryModel : public QObject
{
    Q_OBJECT

private slots:
    // The state between construction and setHierarchyStorage: each call has to give an empty
    // answer rather than touch a storage that is not set.
    void withoutStorage()
    {
        LibraryModel model(RAMObjectDataStorage::instance());
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.hasChildren());
        QVERIFY(!model.canFetchMore({}));
        QVERIFY(!model.data({}).isValid());
        QVERIFY(!model.hierarchyId({}).isValid());
        QVERIFY(!model.findObject({}, 1).isValid());
        // Has to be announced before index() is called. The pattern is anchored at the start only,
        // as the rest of the message may vary.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No matching item found for row 0 column 0 root"));
        QVERIFY(!model.index(0, 0).isValid());
    }

    // For library rows several roles carry other things than their names say, such as parts of the
    // node's path, so the expected values are the guide here. An empty QVariant means that the
    // role is not answered at all, which is not the same as false.
    void roles_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("library kind") << QList<int> { 0 } << int(ObjectRoles::ObjectTypeRole) << QVariant(9);
        // A library has no parent node above it and gives its own id, 100, instead; the filter
        // below it gives 100 as its real parent.
        QTest::newRow("library parent id is own")
            << QList<int> { 0 } << int(ObjectRoles::ParentObjIdRole) << QVariant(100);
        QTest::newRow("library comments")
            << QList<int> { 0 } << int(ObjectRoles::CommentsRole) << QVariant("about 100");
        QTest::newRow("filter kind") << QList<int> { 0, 0 } << int(ObjectRoles::ObjectTypeRole) << QVariant(10);
        QTest::newRow("filter parent row") << QList<int> { 0, 0 } << int(ObjectRoles::ParentObjIdRole) << QVariant(100);
        QTest::newRow("filter has sensors")
            << QList<int> { 0, 0 } << int(ObjectRoles::HasSensorsRole) << QVariant(true);
        QTest::newRow("top linked device no sensors flag")
            << QList<int> { 0, 3 } << int(ObjectRoles::HasSensorsRole) << QVariant();
        QTest::newRow("nested path parent")
            << QList<int> { 0, 3, 0 } << int(ObjectRoles::AccountSqlIdRole) << QVariant(3);
        // The third entry of the path is expected: 3, not the final 4, from { 1, 2, 3, 4 }, and 33
        // from the filter's { 1, 2, 33 }.
        QTest::newRow("nested path entry") << QList<int> { 0, 3, 0 } << int(ObjectRoles::StatusRole) << QVariant(3);
        QTest::newRow("nested device has sensors")
            << QList<int> { 0, 3, 0 } << int(ObjectRoles::HasSensorsRole) << QVariant(true);
        QTest::newRow("nested parent row")
            << QList<int> { 0, 3, 0 } << int(ObjectRoles::ParentObjIdRole) << QVariant(104);
        QTest::newRow("sensor under filter: own id")
            << QList<int> { 0, 0, 0 } << int(ObjectRoles::AccountSqlIdRole) << QVariant(101);
        QTest::newRow("sensor under filter: entry")
            << QList<int> { 0, 0, 0 } << int(ObjectRoles::StatusRole) << QVariant(33);
        // The target depends on the node above the sensor: a filter gives its own id 101, a linked
        // node the id it links to, 900, and a plain node -1.
        QTest::newRow("sensor under filter: target")
            << QList<int> { 0, 0, 0 } << int(ObjectRoles::ParentObjIdRole) << QVariant(101);
        QTest::newRow("sensor under linked: target")
            << QList<int> { 0, 1, 0 } << int(ObjectRoles::ParentObjIdRole) << QVariant(900);
        QTest::newRow("sensor under node: none")
            << QList<int> { 0, 2, 0 } << int(ObjectRoles::ParentObjIdRole) << QVariant(-1);
        QTest::newRow("sensor path drops equal probe")
            << QList<int> { 0, 0, 0 } << int(ObjectRoles::PathRole) << QVariant("Local Probe > web01");
        QTest::newRow("sensor no account role") << QList<int> { 0, 0, 0 } << int(ObjectRoles::SqlIdRole) << QVariant();
        QTest::newRow("placeholder") << QList<int> { 1, 0 } << int(ObjectRoles::ObjectTypeRole) << QVariant(1);
    }

    void roles()
    {
        QFETCH(QList<int>, path);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        LibraryTree tree;
        LibraryModel model(tree.fixture.dataStorage());
        // Attached before the storage is set, so it also watches the rows appear. It fetches what
        // it visits, but nothing here answers loadChildren, so the placeholder stays for its own
        // data row.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setHierarchyStorage(tree.fixture.storage());
        const QModelIndex index = at(model, path);
        QVERIFY(index.isValid());
        QCOMPARE(index.data(role), expected);
    }

    void fetchesOnceAndFillsThePlaceholder()
    {
        LibraryTree tree;
        LibraryModel model(tree.fixture.dataStorage());
        // No model tester here: it fetches every row it visits, and this test fetches by hand.
        model.setHierarchyStorage(tree.fixture.storage());
        const QModelIndex unloaded = model.index(1, 0);
        QVERIFY(model.canFetchMore(unloaded));
        // Has to listen before the first fetch. The second fetchMore must not ask again while the
        // first request is open, so one signal is expected for the two calls.
        QSignalSpy loads(&model, &LibraryModel::loadChildren);
        model.fetchMore(unloaded);
        model.fetchMore(unloaded);
        QVERIFY(!model.canFetchMore(unloaded));
        QTRY_COMPARE(loads.count(), 1);
        QCOMPARE(loads.first().first().value<HierarchyId>(), tree.unloaded);

        tree.fixture.addLibraryNode(tree.unloaded, libraryRow(201, "filter", ""), true, false);
        tree.fixture.addLibraryNode(tree.unloaded, libraryRow(202, "filter", ""), true, false);
        QCoreApplication::sendPostedEvents();
        // Two rows, not three: the loaded children take the place of the placeholder instead of
        // joining it.
        QCOMPARE(model.rowCount(unloaded), 2);
        QCOMPARE(model.index(1, 0, unloaded).data(ObjectRoles::ObjIdRole), QVariant(202));
    }

    void findersLookAtChildrenFirst()
    {
        LibraryTree tree;
        LibraryModel model(tree.fixture.dataStorage());
        model.setHierarchyStorage(tree.fixture.storage());
        QCOMPARE(model.findObject({}, 12), at(model, { 0, 2, 0 }));
        // Each finder matches another id: findLibrary takes 900 through the link of node 102,
        // findParent takes 101 as the node itself, and findRoot takes 44 through the end of node
        // 102's path.
        QCOMPARE(model.findLibrary({}, 900), at(model, { 0, 1 }));
        QCOMPARE(model.findParent({}, 101), at(model, { 0, 0 }));
        QCOMPARE(model.findRoot({}, 44), at(model, { 0, 1 }));
        // The search stays below the given row: sensor 12 lies under node 103, not under the
        // filter.
        QVERIFY(!model.findObject(at(model, { 0, 0 }), 12).isValid());
        // A direct child wins over a deeper row met first in pre-order.
        tree.fixture.storage()->appendChildren(tree.fixture.root(),
            { HierarchyObject(tree.fixture.storeSensor(10, QStringLiteral("S10"), 3, sensorRow())) });
        QCoreApplication::sendPostedEvents();
        // Sensor 10 now exists twice, at { 0, 0, 0 } and as the root's third row. A plain walk
        // from the top would meet the deep one first.
        QCOMPARE(model.findObject({}, 10), model.index(2, 0));
    }

    void cacheKeepsFourLibraryNodes()
    {
        DeviceTreeFixture fixture(1, QStringLiteral("libraryStorage"));
        LibraryTreeObjectCache cache;
        QList<StorageId> ids;
        // Adds one node more than the cache holds, so the fifth pushes out the first. Node 2 is
        // then still there, and dropping it by hand leaves three.
        for (int objId = 1; objId <= 5; ++objId) {
            const LibraryNode node(libraryRow(objId, "node", "group"));
            ids.append(fixture.dataStorage()->updateItem(node, fixture.key(), false));
            cache.addLibraryNode(node, ids.last());
        }
        QCOMPARE(cache.libraryNodeCount(), 4);
        QVERIFY(!cache.libraryNode(ids.first()));
        QCOMPARE(cache.libraryNode(ids.at(1))->objId(), 2);
        cache.invalidate(ids.at(1));
        QVERIFY(!cache.libraryNode(ids.at(1)));
        QCOMPARE(cache.libraryNodeCount(), 3);
    }

    void updateOfCachedNodeIsReadAgain()
    {
        LibraryTree tree;
        LibraryModel model(tree.fixture.dataStorage());
        model.setHierarchyStorage(tree.fixture.storage());
        // This read also puts the node into the model's cache; without it the test could not tell
        // a fresh value from a stale one.
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Node 100"));
        QJsonObject renamed = libraryRow(100, "node", "group");
        renamed.insert("name", "Renamed");
        const StorageId id = tree.fixture.dataStorage()->updateItem(LibraryNode(renamed), tree.fixture.key(), false);
        // Created after the storage was changed, so it counts only what storageDataUpdated causes.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.storageDataUpdated({ id });
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Renamed"));
    }

    void detachedStorageIsIgnored()
    {
        LibraryTree tree;
        LibraryModel model(tree.fixture.dataStorage());
        model.setHierarchyStorage(tree.fixture.storage());
        // From here on the model must neither show the old rows nor follow the storage. The
        // library added next would appear if the old connection were still in place.
        model.setHierarchyStorage(nullptr);
        tree.fixture.addLibraryNode(tree.fixture.root(), libraryRow(300, "node", "group"), false, false);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(model.rowCount(), 0);
    }
};

VRAX_TEST_MAIN(TestLibraryModel)
#include "tst_librarymodel.moc"
