/*
 * Checks that an in-memory tree of objects tells its listeners exactly how its rows changed. The
 * usual test fills a storage, attaches a QSignalSpy to childrenModified, changes the tree again
 * and compares the caught records with short codes such as R1-2. The table-driven tests also
 * replay the records over a copy of the child keys taken before the change, which must end up
 * equal to the rows the storage then holds. The spy has to be created after the setup calls, or
 * their notices would be counted too. Each notice carries a batch of pairs, a parent and its
 * changes, which the helpers flatten into one list.
 */
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Shared by all keys built here, so two of them differ only in object id and type.
const AccountKey key(QStringLiteral("guid-1"), QStringLiteral("admin"));

StorageId sensorKey(int objId)
{
    return StorageId(objId, Vrax::SensorType, key);
}

// Keeps order and repeats as given, so a test can pass the same id twice and see what the storage
// makes of it.
QList<HierarchyObject> objects(const QList<int> &objIds)
{
    QList<HierarchyObject> result;
    for (int objId : objIds)
        result.append(HierarchyObject(sensorKey(objId)));
    return result;
}

// Turns a record into a code that is easy to compare: rows are inclusive, so R1-2 removes two
// rows, and M1-2>0 moves rows 1 and 2 to row 0.
QString describe(const HierarchyChange &change)
{
    switch (change.type) {
    case HierarchyChange::Removed:
        return QStringLiteral("R%1-%2").arg(change.first).arg(change.last);
    case HierarchyChange::Inserted:
        return QStringLiteral("I%1-%2").arg(change.first).arg(change.last);
    case HierarchyChange::Moved:
        return QStringLiteral("M%1-%2>%3").arg(change.first).arg(change.last).arg(change.destination);
    case HierarchyChange::Updated:
        return QStringLiteral("U%1-%2").arg(change.first).arg(change.last);
    case HierarchyChange::Reset:
        return QStringLiteral("X");
    }
    // Reached only for a value that none of the cases names; a test comparing codes then fails on
    // the question mark.
    return QStringLiteral("?");
}

QStringList describe(const HierarchyChangeList &changes)
{
    QStringList result;
    for (const HierarchyChange &change : changes)
        result.append(describe(change));
    return result;
}

// Node ids differ between storages and change when a node is replaced, so rows are compared by the
// key of the object they hold.
QList<StorageId> childKeys(const AbstractObjectHierarchyStorage &storage, const HierarchyId &parent)
{
    QList<StorageId> result;
    for (const HierarchyId &child : storage.children(parent))
        result.append(storage.data(child).storageId());
    return result;
}

// What a model does with the records: applied to the rows as they stood before, the records must give the rows the
// storage holds afterwards.
QList<StorageId> applyToMirror(QList<StorageId> mirror, const HierarchyChangeList &changes,
    const AbstractObjectHierarchyStorage &storage, const HierarchyId &parent)
{
    // The order matters, because each record counts rows as the records before it left them. From
    // 1, 2, 3, 4, 5 the first R1-2 leaves 1, 4, 5, and the R2-2 after it then means 5, not 3.
    for (const HierarchyChange &change : changes) {
        switch (change.type) {
        case HierarchyChange::Removed:
            // Last is inclusive, hence the added one: R1-2 removes 2 - 1 + 1 = 2 rows.
            mirror.remove(change.first, change.last - change.first + 1);
            break;
        case HierarchyChange::Inserted:
            // The row numbers do not say which objects came in, so their keys are read through the
            // ids in the record. The storage is already in its final state here, so those ids must
            // still be live.
            for (int i = 0; i < change.ids.size(); ++i)
                mirror.insert(change.first + i, storage.data(change.ids.at(i)).storageId());
            break;
        case HierarchyChange::Moved: {
            // Copied before the removal below, which would otherwise lose the keys to be put back.
            const QList<StorageId> block = mirror.mid(change.first, change.last - change.first + 1);
            // The destination is a row in the list without the block. For 3, 1, 2 and M1-2>0,
            // taking out 1 and 2 leaves 3, and putting them back at row 0 gives 1, 2, 3.
            mirror.remove(change.first, block.size());
            for (int i = 0; i < block.size(); ++i)
                mirror.insert(change.destination + i, block.at(i));
            break;
        }
        case HierarchyChange::Reset:
            // A reset names no rows, so the mirror is read anew from the storage, as a model would
            // have to do.
            mirror = childKeys(storage, parent);
            break;
        // Updated records land here: they change what a row shows, not which key stands in it.
        default:
            break;
        }
    }
    return mirror;
}

QList<int> range(int first, int last)
{
    QList<int> result;
    for (int objId = first; objId <= last; ++objId)
        result.append(objId);
    return result;
}

// The parents' changes of every notice a spy caught, in order.
HierarchyChangeBatch changesPerParent(const QSignalSpy &spy)
{
    HierarchyChangeBatch all;
    // The batch is the signal's first argument. One notice can add several parents, so positions
    // in the result are not notice numbers.
    for (const QList<QVariant> &notice : spy)
        all.append(notice.at(0).value<HierarchyChangeBatch>());
    return all;
}

// The index counts parents over all notices, not notices. It must exist, since at() does no range
// check in release builds, so callers that may have caught nothing test for that first.
HierarchyChangeList changesOf(const QSignalSpy &spy, int index)
{
    return changesPerParent(spy).at(index).second;
}

HierarchyId parentOf(const QSignalSpy &spy, int index)
{
    return changesPerParent(spy).at(index).first;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row. Each test builds its own hierarchy
// storage, so no tree carries over from one to the next.
class TestRAMObjectHierarchyStorage : public QObject
{
    Q_OBJECT

private slots:
    void freshStorage();
    void replaceChildren_data();
    void replaceChildren();
    void largeReorderingIsOneReset();
    void replaceKeepsChildrenLoadedOfChildren();
    void appendChildren_data();
    void appendChildren();
    void longListsAcrossTheLookUpThreshold_data();
    void longListsAcrossTheLookUpThreshold();
    void loadedParentAnnouncesItsRow();
    void manyParentsAnnounceTheirLoadedRowsTogether();
    void setDataAndRemoveNode();
    void lookupsFollowSearchOrder();
    void removedObjectsLeaveTheTreeDeepestFirst();
    void idsOfOtherStoragesAreNotLive();
};

void TestRAMObjectHierarchyStorage::freshStorage()
{
    RAMObjectHierarchyStorage storage(QStringLiteral("deviceStorage"), 3);
    const HierarchyId root = storage.rootId();
    QCOMPARE(root.nodeId(), quint64(1));
    QCOMPARE(storage.childCount(root), 0);
    // An empty root reports no children, and its object equals a default one, since the root
    // stands for no stored object.
    QVERIFY(!storage.hasChildren(root));
    QCOMPARE(storage.data(root), HierarchyObject());
    QCOMPARE(storage.hierarchyId(sensorKey(1)), HierarchyId());
    QCOMPARE(storage.parent(root), HierarchyId());
    // The root is fixed: it can be neither removed nor given an object, and both calls report that
    // by returning false.
    QVERIFY(!storage.removeNode(root));
    QVERIFY(!storage.setData(root, HierarchyObject()));
    storage.replaceChildren(root, objects({ 1 }));
    // Rows outside 0 to count - 1 give the invalid id instead of failing. With one child, -1 and 1
    // are the two nearest misses.
    QCOMPARE(storage.childAt(root, -1), HierarchyId());
    QCOMPARE(storage.childAt(root, 1), HierarchyId());
    QVERIFY(storage.childAt(root, 0).isValid());
}

void TestRAMObjectHierarchyStorage::replaceChildren_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("fill") << QList<int>() << QList<int> { 1, 2, 3 } << QStringList { "I0-2" };
    QTest::newRow("empty out") << QList<int> { 1, 2, 3 } << QList<int>() << QStringList { "R0-2" };
    QTest::newRow("nothing changes") << QList<int> { 1, 2, 3 } << QList<int> { 1, 2, 3 } << QStringList();
    QTest::newRow("rotate") << QList<int> { 3, 1, 2 } << QList<int> { 1, 2, 3 } << QStringList { "M1-2>0" };
    // The second run is numbered after the first is gone: 5 stood at row 4 and is at row 2 once 2
    // and 3 have left.
    QTest::newRow("two runs removed") << QList<int> { 1, 2, 3, 4, 5 } << QList<int> { 1, 4 }
                                      << QStringList { "R1-2", "R2-2" };
    // Removals come first, then insertions, then moves. R1-2 leaves 1, 4; I2-2 makes it 1, 4, 9;
    // M1-2>0 brings 4 and 9 to the front and gives 4, 9, 1.
    QTest::newRow("remove, insert and move")
        << QList<int> { 1, 2, 3, 4 } << QList<int> { 4, 9, 1 } << QStringList { "R1-2", "I2-2", "M1-2>0" };
    // The second 2 is dropped, leaving 2, 1 as the goal: I1-1 puts 2 behind 1, and M1-1>0 lifts it
    // to the front.
    QTest::newRow("duplicates keep the first")
        << QList<int> { 1 } << QList<int> { 2, 1, 2 } << QStringList { "I1-1", "M1-1>0" };
    // A list longer than the ones compared pair by pair, its repeat far from the first.
    QList<int> many;
    for (int id = 1; id <= 2 * HierarchyChildren::IndexedFrom; ++id)
        many.append(id);
    // Counted before the repeat is appended, because the repeated 5 must not get a row and the
    // insert record has to end at the last distinct id.
    const int manyRows = int(many.size());
    many.append(5);
    QTest::newRow("a repeat in a long list")
        << QList<int>() << many << QStringList { QStringLiteral("I0-%1").arg(manyRows - 1) };
}

void TestRAMObjectHierarchyStorage::replaceChildren()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(QStringList, records);
    RAMObjectHierarchyStorage storage(QStringLiteral("sensorsStorage"), 3);
    const HierarchyId root = storage.rootId();
    storage.replaceChildren(root, objects(before));
    // Taken before the second replacement, since the records describe the way from these rows to
    // the new ones.
    const QList<StorageId> mirror = childKeys(storage, root);

    QSignalSpy modified(&storage, &AbstractObjectHierarchyStorage::childrenModified);
    // Returns true even for the row where nothing changes; only the absence of a notice shows that
    // there was nothing to tell.
    QVERIFY(storage.replaceChildren(root, objects(after)));
    QCOMPARE(modified.count(), records.isEmpty() ? 0 : 1);
    // Without a notice the batch is empty and asking for its first entry would be out of range.
    const HierarchyChangeList changes = records.isEmpty() ? HierarchyChangeList() : changesOf(modified, 0);
    QCOMPARE(describe(changes), records);

    QList<StorageId> expected;
    // Keeps the first of repeated keys, the same rule the storage is expected to follow.
    for (const HierarchyObject &object : objects(after)) {
        if (!expected.contains(object.storageId()))
            expected.append(object.storageId());
    }
    QCOMPARE(childKeys(storage, root), expected);
    QCOMPARE(applyToMirror(mirror, changes, storage, root), expected);
}

// Reversing 60 rows keeps every key but moves nearly all of them; one reset is expected in place
// of a long list of moves.
void TestRAMObjectHierarchyStorage::largeReorderingIsOneReset()
{
    RAMObjectHierarchyStorage storage(QStringLiteral("sensorsStorage"), 3);
    const HierarchyId root = storage.rootId();
    QList<int> ids;
    for (int i = 0; i < 60; ++i)
        ids.append(i);
    storage.replaceChildren(root, objects(ids));
    const HierarchyId oldFirst = storage.childAt(root, 0);
    std::reverse(ids.begin(), ids.end());

    QSignalSpy modified(&storage, &AbstractObjectHierarchyStorage::childrenModified);
    storage.replaceChildren(root, objects(ids));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(describe(changesOf(modified, 0)), QStringList { "X" });
    QCOMPARE(storage.data(storage.childAt(root, 0)).storageId(), sensorKey(59));
    // The reset gives the rows new nodes. The object that was first is still in the tree, at the
    // last row, but its former id no longer leads to it.
    QCOMPARE(storage.data(oldFirst), HierarchyObject());
    QCOMPARE(storage.parent(oldFirst), HierarchyId());
}

void TestRAMObjectHierarchyStorage::replaceKeepsChildrenLoadedOfChildren()
{
    RAMObjectHierarchyStorage storage(QStringLiteral("deviceStorage"), 3);
    const HierarchyId root = storage.rootId();
    storage.replaceChildren(root, objects({ 1, 2 }));
    const HierarchyId device = storage.childAt(root, 0);
    storage.replaceChildren(device, objects({ 10 }));
    QVERIFY(storage.data(device).childrenLoaded());

    // These objects do not carry the loaded mark. The mark belongs to the node already in the
    // tree, so a new list for the root must not clear it.
    QList<HierarchyObject> next = objects({ 1, 2 });
    next[0].setHasChildren(true);
    next[1].setMoreAvailable(true);
    QSignalSpy modified(&storage, &AbstractObjectHierarchyStorage::childrenModified);
    storage.replaceChildren(root, next);
    // Both rows keep their key and place and only change a flag; as neighbours they share one
    // update record.
    QCOMPARE(describe(changesOf(modified, 0)), QStringList { "U0-1" });
    QVERIFY(storage.data(device).childrenLoaded());
    QVERIFY(storage.data(device).hasChildren());
    QVERIFY(storage.data(storage.childAt(root, 1)).moreAvailable());

    // setData replaces all three flags.
    HierarchyObject cleared(sensorKey(1));
    QVERIFY(storage.setData(device, cleared));
    QVERIFY(!storage.data(device).childrenLoaded());
    // The node stands for object 1, so data with the key of object 2 is refused: setData may
    // change flags but not which object a node holds.
    QVERIFY(!storage.setData(device, HierarchyObject(sensorKey(2))));
}

void TestRAMObjectHierarchyStorage::appendChildren_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("appended");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("to an empty parent") << QList<int>() << QList<int> { 1, 2 } << QStringList { "I0-1" }
                                        << QList<int> { 1, 2 };
    // A key already present is taken out and added again at the end: R2-2 leaves 1, 2, 4, 5, and
    // I4-4 puts 3 behind them.
    QTest::newRow("one already present") << QList<int> { 1, 2, 3, 4, 5 } << QList<int> { 3 }
                                         << QStringList { "R2-2", "I4-4" } << QList<int> { 1, 2, 4, 5, 3 };
    // Going from the bottom keeps the upper row numbers valid: R4-4 takes out 5, R0-1 takes out 1
    // and 2, and what is left, 3 and 4, gets 1, 2, 5, 6 as rows 2 to 5.
    QTest::newRow("runs from the bottom") << QList<int> { 1, 2, 3, 4, 5 } << QList<int> { 1, 2, 5, 6 }
                                          << QStringList { "R4-4", "R0-1", "I2-5" } << QList<int> { 3, 4, 1, 2, 5, 6 };
    QTest::newRow("nothing") << QList<int> { 1 } << QList<int>() << QStringList() << QList<int> { 1 };
}

void TestRAMObjectHierarchyStorage::appendChildren()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, appended);
    QFETCH(QStringList, records);
    QFETCH(QList<int>, after);
    RAMObjectHierarchyStorage storage(QStringLiteral("sensorsStorage"), 3);
    const HierarchyId root = storage.rootId();
    storage.replaceChildren(root, objects(before));
    const QList<StorageId> mirror = childKeys(storage, root);

    QSignalSpy modified(&storage, &AbstractObjectHierarchyStorage::childrenModified);
    // Unlike replaceChildren, the result says whether anything was appended, so an empty list
    // gives false.
    QCOMPARE(storage.appendChildren(root, objects(appended)), !records.isEmpty());
    const HierarchyChangeList changes = records.isEmpty() ? HierarchyChangeList() : changesOf(modified, 0);
    QCOMPARE(describe(changes), records);
    QList<StorageId> expected;
    for (int objId : after)
        expected.append(sensorKey(objId));
    QCOMPARE(childKeys(storage, root), expected);
    QCOMPARE(applyToMirror(mirror, changes, storage, root), expected);
}

void TestRAMObjectHierarchyStorage::longListsAcrossTheLookUpThreshold_data()
{
    // Lies just above the length from which lists are indexed, so removing some rows can bring a
    // list back below it.
    constexpr int Long = int(HierarchyChildren::IndexedFrom) + 8;
    QTest::addColumn<QList<QList<int>>>("steps");
    // Drops 6 to 14, puts 5 behind the other kept keys and ends with the new 1000.
    QTest::newRow("run removed, one moved back, one new")
        << QList<QList<int>> { range(1, Long), range(1, 4) + range(15, Long) + QList<int> { 5, 1000 } };
    // Key 1 leaves and returns as a new node; an entry left over from its first stay would lead to
    // a dead one.
    QTest::newRow("a removed key comes back") << QList<QList<int>> { range(1, Long), range(2, Long), range(1, Long) };
    // Six rows fall below the threshold and the next step goes above it again. The last step
    // shares only the key Long with the one before.
    QTest::newRow("shrinks below the threshold and grows again")
        << QList<QList<int>> { range(1, Long), range(1, 6), range(3, Long) + range(1, 2), range(Long, 2 * Long) };
    QTest::newRow("grows past the threshold")
        << QList<QList<int>> { range(1, 10), range(1, Long), QList<int> { Long } + range(1, Long - 1) };
}

// Short child lists are scanned, long ones looked up through a hash: the same replacements give the same rows and
// records whichever way a key is found.
void TestRAMObjectHierarchyStorage::longListsAcrossTheLookUpThreshold()
{
    QFETCH(QList<QList<int>>, steps);
    RAMObjectHierarchyStorage storage(QStringLiteral("sensorsStorage"), 3);
    const HierarchyId root = storage.rootId();
    for (const QList<int> &step : steps) {
        const QList<StorageId> mirror = childKeys(storage, root);
        // Made anew for each step, so index 0 is this step's own notice.
        QSignalSpy modified(&storage, &AbstractObjectHierarchyStorage::childrenModified);
        storage.replaceChildren(root, objects(step));
        QList<StorageId> expected;
        // No step repeats a key, so the expected rows are the step itself.
        for (int objId : step)
            expected.append(sensorKey(objId));
        QCOMPARE(childKeys(storage, root), expected);
        const HierarchyChangeList changes = modified.isEmpty() ? HierarchyChangeList() : changesOf(modified, 0);
        QCOMPARE(applyToMirror(mirror, changes, storage, root), expected);
        // Each key must be found at exactly one node, its present one, which shows that the
        // look-up kept pace with removals, moves and insertions.
        for (const HierarchyId &child : storage.children(root))
            QCOMPARE(storage.hierarchyIds(storage.data(child).storageId()), HierarchyIdList { child });
    }

    // Appending moves present keys to the end, found through the same look-up.
    const QList<int> last = steps.last();
    QVERIFY(storage.appendChildren(root, objects({ last.first(), last.last(), 5000 })));
    QList<StorageId> expected;
    // The first and last keys leave their places and follow the middle ones in the order given,
    // with the new 5000 at the end. This needs a last step of at least two keys without 5000.
    for (int objId : last.mid(1, last.size() - 2) + QList<int> { last.first(), last.last(), 5000 })
        expected.append(sensorKey(objId));
    QCOMPARE(childKeys(storage, root), expected);
}

void TestRAMObjectHierarchyStorage::loadedParentAnnouncesItsRow()
{
    RAMObjectHierarchyStorage storage(QStringLiteral("deviceStorage"), 3);
    const HierarchyId root = storage.rootId();
    storage.replaceChildren(root, objects({ 1, 2 }));
    const HierarchyId second = storage.childAt(root, 1);

    QSignalSpy modified(&storage, &AbstractObjectHierarchyStorage::childrenModified);
    // An empty list for an empty parent changes no rows, yet it makes the parent known as loaded.
    // That mark is part of the parent's own row, so the notice names the root and row 1.
    QVERIFY(storage.replaceChildren(second, {}));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(parentOf(modified, 0), root);
    QCOMPARE(describe(changesOf(modified, 0)), QStringList { "U1-1" });
    QVERIFY(storage.data(second).childrenLoaded());

    // Loaded once: later fills announce only their own rows.
    storage.appendChildren(second, objects({ 5 }));
    QCOMPARE(modified.count(), 2);
    // Index 1 is the second notice's only parent: no further update of the root came with it.
    QCOMPARE(parentOf(modified, 1), second);
}

// More parents than one write holds: each parent's own changes as one-by-one replacements give them, then the rows
// whose loaded mark changed, in runs under their parent.
void TestRAMObjectHierarchyStorage::manyParentsAnnounceTheirLoadedRowsTogether()
{
    constexpr int Devices = RAMObjectHierarchyStorage::ParentsPerWrite + 8;
    QList<int> deviceIds;
    for (int i = 1; i <= Devices; ++i)
        deviceIds.append(i);
    RAMObjectHierarchyStorage together(QStringLiteral("deviceStorage"), 3);
    RAMObjectHierarchyStorage oneByOne(QStringLiteral("deviceStorage"), 3);
    QList<AbstractObjectHierarchyStorage::ChildrenReplacement> replacements;
    for (RAMObjectHierarchyStorage *storage : { &together, &oneByOne }) {
        storage->replaceChildren(storage->rootId(), objects(deviceIds));
        // Loaded before: its replacement announces no row.
        storage->replaceChildren(storage->childAt(storage->rootId(), 3), objects({ 400 }));
    }
    for (int row = 0; row < Devices; ++row) {
        // The second device stays empty: no change of its own, but its row is announced.
        // The others name their sensor twice: it is placed once.
        const QList<HierarchyObject> sensors
            = row == 1 ? QList<HierarchyObject>() : objects({ 1000 + row, 1000 + row });
        // The ids belong to the first storage only; the loop that replaces one by one looks up its
        // own parent for each row.
        replacements.append({ together.childAt(together.rootId(), row), sensors });
    }

    QSignalSpy togetherSpy(&together, &AbstractObjectHierarchyStorage::childrenModified);
    QSignalSpy oneByOneSpy(&oneByOne, &AbstractObjectHierarchyStorage::childrenModified);
    together.replaceChildrenOfParents(replacements);
    for (int row = 0; row < Devices; ++row)
        oneByOne.replaceChildren(oneByOne.childAt(oneByOne.rootId(), row), replacements.at(row).second);

    QStringList ownChanges;
    // One by one, each newly loaded parent also sends an update of its row in the root. Those are
    // left out here, because the joint call gathers them in its last entry.
    for (const HierarchyParentChanges &parentChanges : changesPerParent(oneByOneSpy)) {
        if (parentChanges.first != oneByOne.rootId())
            ownChanges.append(describe(parentChanges.second).join(QLatin1Char(' ')));
    }
    // One write, one notice: a model is posted one event for the whole load of a server's sensors.
    QCOMPARE(togetherSpy.count(), 1);
    const HierarchyChangeBatch togetherBatch = changesPerParent(togetherSpy);
    QStringList togetherChanges;
    // Stops before the last entry, which holds the root's updates and is checked separately below.
    for (qsizetype i = 0; i + 1 < togetherBatch.size(); ++i)
        togetherChanges.append(describe(togetherBatch.at(i).second).join(QLatin1Char(' ')));
    QCOMPARE(togetherChanges, ownChanges);
    QCOMPARE(togetherBatch.last().first, together.rootId());
    // Row 3 was loaded beforehand and so splits the updates into two runs, 0 to 2 and 4 to the
    // end. Row 1 is included although it got no sensors.
    QCOMPARE(describe(togetherBatch.last().second), QStringList({ "U0-2", QStringLiteral("U4-%1").arg(Devices - 1) }));
    for (int row = 0; row < Devices; ++row) {
        const HierarchyId device = together.childAt(together.rootId(), row);
        QCOMPARE(childKeys(together, device), childKeys(oneByOne, oneByOne.childAt(oneByOne.rootId(), row)));
        QVERIFY(together.data(device).childrenLoaded());
        // The placed sensors are found by their key and know their parent.
        for (const HierarchyId &sensor : together.children(device)) {
            QCOMPARE(together.hierarchyId(together.data(sensor).storageId()), sensor);
            QCOMPARE(together.parent(sensor), device);
        }
    }
}

void TestRAMObjectHierarchyStorage::setDataAndRemoveNode()
{
    RAMObjectHierarchyStorage storage(QStringLiteral("deviceStorage"), 3);
    const HierarchyId root = storage.rootId();
    storage.replaceChildren(root, objects({ 1, 2, 3 }));
    const HierarchyId middle = storage.childAt(root, 1);
    storage.replaceChildren(middle, objects({ 20 }));
    const HierarchyId grandChild = storage.childAt(middle, 0);

    QSignalSpy modified(&storage, &AbstractObjectHierarchyStorage::childrenModified);
    HierarchyObject changed(sensorKey(2));
    changed.setMoreAvailable(true);
    QVERIFY(storage.setData(middle, changed));
    // Setting the same data again succeeds but changes nothing, so the count stays at one notice.
    QVERIFY(storage.setData(middle, changed));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(describe(changesOf(modified, 0)), QStringList { "U1-1" });

    QVERIFY(storage.removeNode(middle));
    QCOMPARE(describe(changesOf(modified, 1)), QStringList { "R1-1" });
    QVERIFY(!storage.removeNode(middle));
    // The child went with its parent, although the record names only the parent's row.
    QCOMPARE(storage.data(grandChild), HierarchyObject());
    QCOMPARE(childKeys(storage, root), QList<StorageId>({ sensorKey(1), sensorKey(3) }));

    // Ids of removed nodes stay dead however many nodes come after them.
    QList<int> many;
    for (int i = 100; i < 200; ++i)
        many.append(i);
    storage.appendChildren(root, objects(many));
    QCOMPARE(storage.data(middle), HierarchyObject());
    QVERIFY(!storage.removeNode(grandChild));
}

void TestRAMObjectHierarchyStorage::lookupsFollowSearchOrder()
{
    RAMObjectHierarchyStorage storage(QStringLiteral("libraryStorage"), 3);
    const HierarchyId root = storage.rootId();
    storage.replaceChildren(root, objects({ 1, 2 }));
    const HierarchyId first = storage.childAt(root, 0);
    const HierarchyId second = storage.childAt(root, 1);
    storage.replaceChildren(first, objects({ 7 }));
    storage.replaceChildren(second, objects({ 7, 2 }));

    // Object 7 stands under both parents, and the hits come in the order of those parents in the
    // root.
    const HierarchyIdList hits = storage.hierarchyIds(sensorKey(7));
    QCOMPARE(hits.size(), 2);
    QCOMPARE(storage.parent(hits.at(0)), first);
    QCOMPARE(storage.parent(hits.at(1)), second);
    QCOMPARE(storage.hierarchyId(sensorKey(7)), hits.at(0));
    // The root's own index comes before any deeper node.
    QCOMPARE(storage.hierarchyId(sensorKey(2)), second);
    QVERIFY(storage.contains(sensorKey(7)));
    QVERIFY(!storage.contains(sensorKey(8)));

    // An object in two places that leaves one, either, is still found in the other; gone from both, nowhere.
    QVERIFY(storage.removeNode(hits.at(0)));
    QCOMPARE(storage.hierarchyIds(sensorKey(7)), HierarchyIdList { hits.at(1) });
    QCOMPARE(storage.hierarchyId(sensorKey(7)), hits.at(1));
    // The object returns under the first parent as a new node. Removing the other one next covers
    // the second half of the rule: whichever place is left is the one found.
    storage.replaceChildren(first, objects({ 7 }));
    const HierarchyId again = storage.childAt(first, 0);
    QVERIFY(storage.removeNode(hits.at(1)));
    QCOMPARE(storage.hierarchyId(sensorKey(7)), again);
    QVERIFY(storage.removeNode(again));
    QCOMPARE(storage.hierarchyId(sensorKey(7)), HierarchyId());
    QVERIFY(!storage.contains(sensorKey(7)));
}

void TestRAMObjectHierarchyStorage::removedObjectsLeaveTheTreeDeepestFirst()
{
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    Sensor sensor;
    PGDObject device;
    device.setType(Vrax::DeviceType);
    StorageIdList keys;
    // Fills keys 0 to 2 with devices 1 to 3; the next loop adds sensors 10 to 12 as keys 3 to 5.
    for (int objId : { 1, 2, 3 }) {
        device.setObjId(objId);
        keys.append(data->updateItem(device, key));
    }
    for (int objId : { 10, 11, 12 }) {
        sensor.setObjId(objId);
        keys.append(data->updateItem(sensor, key));
    }

    RAMObjectHierarchyStorage storage(QStringLiteral("deviceStorage"), 3);
    const HierarchyId root = storage.rootId();
    storage.replaceChildren(root, { HierarchyObject(keys[0]), HierarchyObject(keys[1]), HierarchyObject(keys[2]) });
    const HierarchyId firstDevice = storage.childAt(root, 0);
    const HierarchyId removedDevice = storage.childAt(root, 1);
    storage.replaceChildren(
        firstDevice, { HierarchyObject(keys[3]), HierarchyObject(keys[4]), HierarchyObject(keys[5]) });
    // Sensor 10 now stands under both devices, one of which is deleted along with it.
    storage.replaceChildren(removedDevice, { HierarchyObject(keys[3]) });

    QSignalSpy modified(&storage, &AbstractObjectHierarchyStorage::childrenModified);
    // The deletion is made in the data storage, not in the tree, and the tree has to follow it
    // with a single notice.
    QVERIFY(data->deleteItems({ keys[1], keys[3], keys[5] }));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(parentOf(modified, 0), firstDevice);
    // Sensors 10 and 12 go: R0-0 leaves 11, 12, so 12 is at row 1 for the second record.
    QCOMPARE(describe(changesOf(modified, 0)), QStringList({ "R0-0", "R1-1" }));
    // The root comes after its child, so a listener handles the deeper rows while their parent
    // still has its row. The deleted device has no entry of its own for sensor 10, since its whole
    // branch leaves with row 1.
    QCOMPARE(parentOf(modified, 1), root);
    QCOMPARE(describe(changesOf(modified, 1)), QStringList({ "R1-1" }));
    QCOMPARE(childKeys(storage, firstDevice), QList<StorageId>({ keys[4] }));
    RAMObjectDataStorage::release();
}

void TestRAMObjectHierarchyStorage::idsOfOtherStoragesAreNotLive()
{
    RAMObjectHierarchyStorage one(QStringLiteral("deviceStorage"), 3);
    // Same name as the first storage, so only the number tells the two apart.
    RAMObjectHierarchyStorage other(QStringLiteral("deviceStorage"), 4);
    one.replaceChildren(one.rootId(), objects({ 1 }));
    const HierarchyId child = one.childAt(one.rootId(), 0);
    QVERIFY(one.ownsId(child));
    QVERIFY(!other.ownsId(child));
    // A foreign id reads as a default object, just like the id of a removed node, and nothing can
    // be placed under it.
    QCOMPARE(other.data(child), HierarchyObject());
    QVERIFY(!other.replaceChildren(child, objects({ 2 })));
}

VRAX_TEST_MAIN(TestRAMObjectHierarchyStorage)
#include "tst_ramobjecthierarchystorage.moc"
