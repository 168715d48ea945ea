/*
 * Fills a RuntimeConfigStorage by hand, gives it to a TreeModel and checks what a view would get
 * back: row counts, texts, parents, warnings and the index lists that follow a search. The tree is
 * built through ids: addChild returns the id that the next level passes as its parent, and 0
 * stands for the invisible root. The model gets a plain pointer through setStorage, so the tests
 * that use a storage declare it before the model, and the model is destroyed first. Search results
 * arrive later with the searchFinished signal, which a spy waits for.
 */
#include "desktop/admin/RuntimeConfigStorage.h"
#include "desktop/admin/TreeModel.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace VraxConfigViewer;

// The model over a storage: navigation, texts, and search results turned into indexes.
class TestConfigTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void withoutStorageThereAreNoRows();
    void mirrorsTheStorage();
    void invalidRequestsWarn_data();
    void invalidRequestsWarn();
    void otherRolesAreEmpty();
    void searchResultsBecomeIndexes();
    void resultDeepInAnUnopenedTree();
};

void TestConfigTreeModel::withoutStorageThereAreNoRows()
{
    TreeModel model;
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.hasChildren());
}

void TestConfigTreeModel::mirrorsTheStorage()
{
    RuntimeConfigStorage storage;
    const Storage::Id root = storage.addChild(0, { QStringLiteral("root"), {} });
    storage.addChild(root, { QStringLiteral("x id=1"), {} });
    // A line has two parts, and the display text joins them: "basenode id=7 type=" and "P" are
    // shown as "basenode id=7 type=P", while TextRole and ExtraTextRole give back the parts.
    const Storage::Id base = storage.addChild(root, { QStringLiteral("basenode id=7 type="), QStringLiteral("P") });
    storage.addChild(base, { QStringLiteral("data"), {} });
    TreeModel model;
    // Attached while the model is still empty, so the tester also watches the change that
    // setStorage makes and reports a broken model rule as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setStorage(&storage);
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex top = model.index(0, 0);
    QCOMPARE(top.data().toString(), QStringLiteral("root"));
    QCOMPARE(model.rowCount(top), 2);
    const QModelIndex baseIndex = model.index(1, 0, top);
    QCOMPARE(baseIndex.data().toString(), QStringLiteral("basenode id=7 type=P"));
    QCOMPARE(baseIndex.data(TreeModel::TextRole).toString(), QStringLiteral("basenode id=7 type="));
    QCOMPARE(baseIndex.data(TreeModel::ExtraTextRole).toString(), QStringLiteral("P"));
    QVERIFY(model.hasChildren(baseIndex));
    QVERIFY(!model.hasChildren(model.index(0, 0, top)));
    // Index equality compares row, column, internal id and model, so the parent has to come back
    // with its own row, here 1, and not merely lead to the right item.
    QCOMPARE(model.parent(model.index(0, 0, baseIndex)), baseIndex);
    QCOMPARE(model.parent(baseIndex), top);
}

void TestConfigTreeModel::invalidRequestsWarn_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // With one top-level item the valid request is row 0, column 0, and each data row steps over
    // one bound.
    QTest::newRow("column 1") << 0 << 1;
    QTest::newRow("negative row") << -1 << 0;
    QTest::newRow("row equal to the count") << 1 << 0;
}

void TestConfigTreeModel::invalidRequestsWarn()
{
    QFETCH(int, row);
    QFETCH(int, column);
    RuntimeConfigStorage storage;
    storage.addChild(0, { QStringLiteral("root"), {} });
    TreeModel model;
    model.setStorage(&storage);
    // Has to stand before the call that warns. An announced message that never arrives fails the
    // test, so this demands the warning as well as keeping it out of the log.
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable(QStringLiteral("No matching item found for row %1 column %2").arg(row).arg(column)));
    QVERIFY(!model.index(row, column).isValid());
    // The parent of a top-level index is the invisible root, silently; the root's own parent is asked with a warning.
    QVERIFY(!model.parent(model.index(0, 0)).isValid());
    QTest::ignoreMessage(QtWarningMsg, "Asking for a parent of root item, this should never happen!");
    QVERIFY(!model.parent(QModelIndex()).isValid());
}

void TestConfigTreeModel::otherRolesAreEmpty()
{
    RuntimeConfigStorage storage;
    storage.addChild(0, { QStringLiteral("root"), {} });
    TreeModel model;
    model.setStorage(&storage);
    for (const int role : { int(Qt::ToolTipRole), int(Qt::DecorationRole), int(Qt::FontRole) })
        QVERIFY(!model.index(0, 0).data(role).isValid());
}

void TestConfigTreeModel::searchResultsBecomeIndexes()
{
    RuntimeConfigStorage storage;
    const Storage::Id root = storage.addChild(0, { QStringLiteral("root"), {} });
    QList<Storage::Id> ids;
    for (int n = 0; n < 3; ++n)
        ids.append(storage.addChild(root, { QStringLiteral("match %1").arg(n), {} }));
    TreeModel model;
    model.setStorage(&storage);
    QSignalSpy found(&model, &TreeModel::searchFinished);
    model.startSearch(QRegularExpression(QStringLiteral("match")));
    QTRY_COMPARE(found.size(), 1);
    const auto indexes = found.first().at(0).value<QModelIndexList>();
    QCOMPARE(indexes.size(), 3);
    // Results come in tree order: "match 0" to "match 2" are rows 0 to 2 under the root.
    for (int n = 0; n < 3; ++n)
        QCOMPARE(indexes.at(n), model.index(n, 0, model.index(0, 0)));
    // Setting the same storage again must leave the model able to search. The spy counts over both
    // searches, hence 2 below.
    model.setStorage(&storage);
    model.startSearch(QRegularExpression(QStringLiteral("match 2")));
    QTRY_COMPARE(found.size(), 2);
}

// A match far below anything the view has opened yet still becomes an index whose parents lead up to the root.
void TestConfigTreeModel::resultDeepInAnUnopenedTree()
{
    // A recursion with one call per level would go 100000 calls deep here.
    constexpr int depth = 100000;
    RuntimeConfigStorage storage;
    Storage::Id id = 0;
    for (int level = 0; level < depth; ++level) {
        // The sibling goes in first, so the item on the path is row 1 at every level, and a parent
        // index built with a fixed row 0 would be noticed.
        storage.addChild(id, { QStringLiteral("sibling %1").arg(level), {} });
        id = storage.addChild(id, { QStringLiteral("level %1").arg(level), {} });
    }
    TreeModel model;
    model.setStorage(&storage);
    QSignalSpy found(&model, &TreeModel::searchFinished);
    // The pattern becomes "^level 99999$", which fits one line of the tree, the deepest.
    model.startSearch(QRegularExpression(QStringLiteral("^level %1$").arg(depth - 1)));
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, TestWaits::bound);
    QModelIndex index = found.first().at(0).value<QModelIndexList>().constFirst();
    QCOMPARE(index.data().toString(), QStringLiteral("level %1").arg(depth - 1));
    QCOMPARE(index.row(), 1);
    // Starts at 1 for the match itself, and each valid parent adds one. Levels 0 to 99999
    // therefore give 100000, and the walk stops at the top-level item in row 1.
    int levels = 1;
    while (index.parent().isValid()) {
        index = index.parent();
        ++levels;
    }
    QCOMPARE(levels, depth);
    QCOMPARE(index, model.index(1, 0));
}

VRAX_TEST_MAIN(TestConfigTreeModel)
#include "tst_configtreemodel.moc"
