/*
 * Checks which rows of the device tree may be moved or cloned onto which others, by drag and by
 * clipboard. Most tests build their own DropTree, turn object ids into model indexes and those
 * into mime data, then hand the data back to the model as a drop or through the clipboard holder.
 * An accepted drop shows up as a moveRequested or cloneRequested signal, so the spies have to
 * exist before the drop is made. The last table asks DropRule directly with plain numbers and
 * needs no tree.
 */
#include "desktop/core/Clipboard.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/storage/Account.h"
#include "desktop/views/DeviceModelMimeData.h"
#include "desktop/views/DevicesModel.h"
#include "desktop/views/DropRule.h"
#include "desktop/views/TreeClipboard.h"
#include "support/DeviceTreeFixture.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds the JSON that tells an object its place: the id of its parent and the ids from the root
// group down to itself. Device 4 in group 2 of probe 1 gets parentid 2 and the path 0, 1, 2, 4.
// Both keys are inserted after extra is copied, so they replace keys of the same name in it.
QJsonObject place(int parentId, const QList<int> &path, const QJsonObject &extra = {})
{
    QJsonObject row = extra;
    row.insert(QStringLiteral("parentid"), parentId);
    QJsonArray ids;
    for (int id : path)
        ids.append(id);
    row.insert(QStringLiteral("probegroupdevice"), ids);
    return row;
}

// Root group 0 > probe 1 > (group 2 > (group 3 > device 5, device 4 > sensors 10 11 12(system), device 8 of probe
// id 0), fixed group 6); root group 0 > probe 20 > group 21 > device 22 > sensor 30.
struct DropTree
{
    // The sqlId tells accounts apart. Object ids are the same in every DropTree, so a test that
    // puts two trees into one model has to give them different values.
    explicit DropTree(int sqlId = 1)
        : fixture(sqlId)
    {
        const HierarchyId root
            = fixture.addObject(fixture.root(), Vrax::GroupType, 0, "Root", true, true, place(-1, { 0 }));
        const HierarchyId probe = fixture.addObject(root, Vrax::ProbeType, 1, "Probe", true, true, place(0, { 0, 1 }));
        const HierarchyId g1 = fixture.addObject(probe, Vrax::GroupType, 2, "G1", true, true, place(1, { 0, 1, 2 }));
        const HierarchyId g2 = fixture.addObject(g1, Vrax::GroupType, 3, "G2", true, true, place(2, { 0, 1, 2, 3 }));
        fixture.addObject(g2, Vrax::DeviceType, 5, "D2", false, true, place(3, { 0, 1, 2, 3, 5 }));
        device = fixture.addObject(g1, Vrax::DeviceType, 4, "D1", true, true, place(2, { 0, 1, 2, 4 }));
        // The path names probe 0 although the row hangs below probe 1. Device 4 has the same
        // parent and a path through probe 1, so the two differ in what a move onto another probe
        // may do.
        fixture.addObject(g1, Vrax::DeviceType, 8, "D0", false, true, place(2, { 0, 0, 2, 8 }));
        fixture.addObject(probe, Vrax::GroupType, 6, "Fixed", false, true,
            place(1, { 0, 1, 6 }, { { QStringLiteral("info"), QStringLiteral("fixed") } }));
        QList<HierarchyObject> sensors;
        for (int objId : { 10, 11, 12 }) {
            QJsonObject extra = place(4, { 0, 1, 2, 4, objId });
            // The raw type is the only thing besides id and name that sets sensor 12 apart from 10
            // and 11, so the system sensor rows of the rule table depend on it.
            if (objId == 12)
                extra.insert(QStringLiteral("type_raw"), QStringLiteral("probestate"));
            sensors.append(HierarchyObject(fixture.storeSensor(objId, QStringLiteral("S%1").arg(objId), 3, extra)));
        }
        // Appended in the order 10, 11, 12, which makes sensor 10 child 0 of the device. The test
        // that removes a row relies on this.
        fixture.storage()->appendChildren(device, sensors);
        const HierarchyId p2 = fixture.addObject(root, Vrax::ProbeType, 20, "P2", true, true, place(0, { 0, 20 }));
        const HierarchyId g3 = fixture.addObject(p2, Vrax::GroupType, 21, "G3", true, true, place(20, { 0, 20, 21 }));
        const HierarchyId d3
            = fixture.addObject(g3, Vrax::DeviceType, 22, "D3", true, true, place(21, { 0, 20, 21, 22 }));
        fixture.storage()->appendChildren(
            d3, { HierarchyObject(fixture.storeSensor(30, "S30", 3, place(22, { 0, 20, 21, 22, 30 }))) });
        model.addAccount(fixture.storage(), nullptr, fixture.account());
    }

    // Gives one index per id in the order asked for, without dropping invalid ones. An id the
    // model doesn't hold therefore leaves an invalid index in the list, which callers have to
    // check where it matters.
    QModelIndexList rows(const QList<int> &objIds) const
    {
        QModelIndexList result;
        for (int objId : objIds)
            result.append(model.indexForObject(objId, fixture.account()->sqlId()));
        return result;
    }

    // mimeData() hands over a new object that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<QMimeData> dragOf(const QList<int> &objIds) const
    {
        return std::unique_ptr<QMimeData>(model.mimeData(rows(objIds)));
    }

    // Must stay declared before the model, whose initialiser calls dataStorage() on it. Members
    // are destroyed in reverse order, so the storage also outlives the model that uses it.
    DeviceTreeFixture fixture;
    DevicesModel model { fixture.dataStorage() };
    // Object 4, kept so that a test can reach its sensors in the storage and not just through the
    // model.
    HierarchyId device;
};

// A format that is absent and one that holds no bytes both come out as an empty string. Only a
// look at formats() tells them apart.
QString utf8(const QMimeData &data, const QString &format)
{
    return QString::fromUtf8(data.data(format));
}

} // namespace

class TestDeviceTreeDrop : public QObject
{
    Q_OBJECT

private slots:
    // Sources and target are object ids of DropTree; move chooses between Qt::MoveAction and
    // Qt::CopyAction. Rows often come in pairs that differ in one respect, so that a failure
    // points to the rule concerned.
    void dropRules_data()
    {
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("clone sensors onto a device") << QList<int> { 10, 11 } << 22 << false << true;
        QTest::newRow("clone device onto group") << QList<int> { 4 } << 21 << false << true;
        QTest::newRow("clone device onto probe") << QList<int> { 4 } << 20 << false << true;
        QTest::newRow("clone group onto group") << QList<int> { 3 } << 21 << false << true;
        QTest::newRow("clone probe") << QList<int> { 1 } << 21 << false << false;
        QTest::newRow("clone into root group") << QList<int> { 2 } << 0 << false << false;
        QTest::newRow("clone sensor onto group") << QList<int> { 10 } << 21 << false << false;
        QTest::newRow("clone system sensor") << QList<int> { 12 } << 22 << false << false;
        QTest::newRow("clone with fixed group") << QList<int> { 6 } << 21 << false << false;
        // Sensors 10 and 11 share device 4. A drop on a sensor counts as one on its device, so
        // this is a move within the same parent.
        QTest::newRow("drop on sibling sensor is its device") << QList<int> { 10 } << 11 << true << true;
        // The same target takes clones of sensors in the first row of this table: a sensor can be
        // cloned to another device but moved only within its own.
        QTest::newRow("move sensor to other device") << QList<int> { 10 } << 22 << true << false;
        QTest::newRow("move sensor within device") << QList<int> { 10, 11 } << 4 << true << true;
        QTest::newRow("move device onto group") << QList<int> { 4 } << 21 << true << true;
        QTest::newRow("move device onto probe") << QList<int> { 4 } << 20 << true << true;
        // Device 4 may go to the same probe in the row before. Device 8 is refused because its
        // path runs through probe 0.
        QTest::newRow("move device of probe 0 onto probe") << QList<int> { 8 } << 20 << true << false;
        QTest::newRow("move group onto probe") << QList<int> { 3 } << 20 << true << true;
        QTest::newRow("move group into root group") << QList<int> { 3 } << 0 << true << false;
        QTest::newRow("move group within parent") << QList<int> { 3 } << 2 << true << true;
        QTest::newRow("move probe") << QList<int> { 20 } << 2 << true << false;
        QTest::newRow("move fixed group away") << QList<int> { 6 } << 21 << true << false;
        // Group 6 already has probe 1 as its parent, so the move only reorders it there. Fixed
        // groups and system sensors may change their position but not their parent.
        QTest::newRow("move fixed group within parent") << QList<int> { 6 } << 1 << true << true;
        QTest::newRow("move system sensor within device") << QList<int> { 12 } << 4 << true << true;
        QTest::newRow("move system sensor away") << QList<int> { 12 } << 22 << true << false;
        QTest::newRow("move group onto itself") << QList<int> { 2 } << 2 << true << false;
        // Group 3 lies inside group 2, so the move would cut the branch off from the tree and tie
        // it to itself.
        QTest::newRow("move group into own subgroup") << QList<int> { 2 } << 3 << true << false;
        // Group 3 is both a source and the target. One source that can't be moved refuses the
        // whole drop, group 21 included.
        QTest::newRow("move groups, one into itself") << QList<int> { 3, 21 } << 3 << true << false;
        // A clone leaves group 2 where it is, so no loop arises and the subgroup is a valid
        // target, unlike in the move above.
        QTest::newRow("clone group into own subgroup") << QList<int> { 2 } << 3 << false << true;
    }

    void dropRules()
    {
        QFETCH(QList<int>, sources);
        QFETCH(int, target);
        QFETCH(bool, move);
        QFETCH(bool, allowed);

        DropTree tree;
        const std::unique_ptr<QMimeData> data = tree.dragOf(sources);
        const QModelIndex targetIndex = tree.rows({ target }).first();
        QVERIFY(targetIndex.isValid());
        const Qt::DropAction action = move ? Qt::MoveAction : Qt::CopyAction;
        QCOMPARE(tree.model.canDropMimeData(data.get(), action, 0, 0, targetIndex), allowed);

        QSignalSpy moves(&tree.model, &DevicesModel::moveRequested);
        QSignalSpy clones(&tree.model, &DevicesModel::cloneRequested);
        if (allowed) {
            // Position 2 differs from the 0 passed to canDropMimeData(), so the check of the
            // move's third argument shows that the row really is passed on.
            QVERIFY(tree.model.dropMimeData(data.get(), action, 2, 0, targetIndex));
            // Counting both signals together also catches a drop that asks for a move and a clone
            // at once.
            QCOMPARE(moves.count() + clones.count(), 1);
            const QList<QVariant> args = move ? moves.first() : clones.first();
            QCOMPARE(args.at(0).value<HierarchyIdList>().size(), sources.size());
            // The signal names the row that was dropped on. For the drop on sibling sensor 11 that
            // is the sensor itself, even though the rule was judged by its device.
            QCOMPARE(args.at(1).value<HierarchyId>(), tree.model.hierarchyIdOf(targetIndex));
            if (move)
                QCOMPARE(args.at(2).toInt(), 2);
        }
    }

    // Device 4 onto group 21 is allowed for both actions in the rule table, so the read-only
    // account is the only reason left to refuse. The drop is also tried after canDropMimeData()
    // said no, because dropMimeData() has to refuse by itself.
    void readOnlyAccountsChangeNothing()
    {
        DropTree tree;
        tree.fixture.account()->setReadOnly(true);
        for (Qt::DropAction action : { Qt::MoveAction, Qt::CopyAction }) {
            const std::unique_ptr<QMimeData> data = tree.dragOf({ 4 });
            const QModelIndex target = tree.rows({ 21 }).first();
            QVERIFY(!tree.model.canDropMimeData(data.get(), action, 0, 0, target));
            QSignalSpy moves(&tree.model, &DevicesModel::moveRequested);
            QSignalSpy clones(&tree.model, &DevicesModel::cloneRequested);
            QVERIFY(!tree.model.dropMimeData(data.get(), action, 0, 0, target));
            QCOMPARE(moves.count() + clones.count(), 0);
        }
    }

    // One model holds both accounts, and the account's sqlId picks which device 4 or group 21 is
    // meant. The dragged row comes from the read-only account 2 and the target belongs to the
    // writable account 1, so a check of the target's account alone would let it through.
    void rowsAcrossAccountsCheckBothAccounts()
    {
        DropTree writable(1);
        DropTree readOnly(2);
        readOnly.fixture.account()->setReadOnly(true);
        DevicesModel model(writable.fixture.dataStorage());
        model.addAccount(writable.fixture.storage(), nullptr, writable.fixture.account());
        model.addAccount(readOnly.fixture.storage(), nullptr, readOnly.fixture.account());
        const std::unique_ptr<QMimeData> data(model.mimeData({ model.indexForObject(4, 2) }));
        QVERIFY(!model.canDropMimeData(data.get(), Qt::CopyAction, 0, 0, model.indexForObject(21, 1)));
    }

    // The column listed is the number of rows the mime data keeps, which can be smaller than the
    // number selected.
    void selectionTexts_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("listed");

        const QString server = QStringLiteral("https://127.0.0.1:8001");
        QTest::newRow("one device") << QList<int> { 4 } << server + "/device.htm?id=4" << true
                                    << "1 objects are ready to be cloned or moved." << 1;
        QTest::newRow("one sensor") << QList<int> { 10 } << server + "/sensor.htm?id=10" << true
                                    << "1 objects are ready to be cloned or moved." << 1;
        // With more than one row the text no longer names an object of the selection but the page
        // of group 0.
        QTest::newRow("two devices") << QList<int> { 4, 22 } << server + "/group.htm?id=0" << true
                                     << "2 objects are ready to be cloned or moved." << 2;
        QTest::newRow("group and device")
            << QList<int> { 3, 4 } << server + "/group.htm?id=0" << false << "Multiple object types were selected" << 2;
        // Group 0 counts as fixed. Collecting ends there: group 2 is kept, group 3 after it isn't,
        // so one row is listed. Mixed types, in contrast, still list both rows.
        QTest::newRow("fixed second row")
            << QList<int> { 2, 0, 3 } << server + "/group.htm?id=0" << false << "A fixed object was selected" << 1;
    }

    void selectionTexts()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, summary);
        QFETCH(int, listed);

        DropTree tree;
        const std::unique_ptr<QMimeData> data = tree.dragOf(rows);
        auto *treeData = qobject_cast<DeviceModelMimeData *>(data.get());
        QVERIFY(treeData);
        QCOMPARE(data->text(), text);
        QCOMPARE(treeData->isValid(), valid);
        QCOMPARE(utf8(*data, DeviceModelMimeData::ToastSummaryFormat), summary);
        QCOMPARE(utf8(*data, DeviceModelMimeData::ToastTitleFormat),
            valid ? QStringLiteral("Clone & Move Clipboard") : QStringLiteral("Invalid selection"));
        QCOMPARE(utf8(*data, DeviceModelMimeData::ToastValidFormat), valid ? QStringLiteral("1") : QString());
        QCOMPARE(treeData->indexes().size(), listed);
        // The list is compared in order and is the same for valid and invalid selections. An
        // invalid one still has the toast.valid format, only with an empty value.
        QCOMPARE(data->formats(),
            QStringList({ "text/plain", "application/vnd.bremwick.desktop.devicetree",
                "application/vnd.bremwick.desktop.devicetree.toast.title",
                "application/vnd.bremwick.desktop.devicetree.toast.summary",
                "application/vnd.bremwick.desktop.devicetree.toast.valid" }));
    }

    // Such a selection counts as valid but has no rows. The validity flag alone therefore doesn't
    // permit a drop; an empty list is refused as well.
    void accountRowsAloneCarryNothing()
    {
        DropTree tree;
        const std::unique_ptr<QMimeData> data(tree.model.mimeData({ tree.model.index(0, 0) }));
        auto *treeData = qobject_cast<DeviceModelMimeData *>(data.get());
        QVERIFY(treeData->isValid());
        QVERIFY(treeData->indexes().isEmpty());
        QCOMPARE(utf8(*data, DeviceModelMimeData::ToastSummaryFormat),
            QStringLiteral("0 objects are ready to be cloned or moved."));
        QVERIFY(!tree.model.canDropMimeData(data.get(), Qt::MoveAction, 0, 0, tree.rows({ 21 }).first()));
    }

    void foreignDataIsRefused()
    {
        DropTree tree;
        QMimeData plain;
        plain.setText(QStringLiteral("hello"));
        const QModelIndex target = tree.rows({ 21 }).first();
        QVERIFY(!tree.model.canDropMimeData(&plain, Qt::MoveAction, 0, 0, target));
        // Has to be set before the drop that logs the warning. QtTest also fails the test if the
        // announced message doesn't come, so this proves that the drop reports foreign data while
        // canDropMimeData() above stays quiet.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid cast"));
        QVERIFY(!tree.model.dropMimeData(&plain, Qt::MoveAction, 0, 0, target));
        const std::unique_ptr<QMimeData> data = tree.dragOf({ 4 });
        // Device 4 may be moved to group 21, so the first refusal is due to the link action and
        // the second to the account row as target.
        QVERIFY(!tree.model.canDropMimeData(data.get(), Qt::LinkAction, 0, 0, target));
        QVERIFY(!tree.model.canDropMimeData(data.get(), Qt::MoveAction, 0, 0, tree.model.index(0, 0)));
    }

    // A store with true as its last argument marks the rows as cut, with false as copied, and the
    // paste asks for a move or a clone accordingly. The rows stay in the holder, while the system
    // clipboard gets the text.
    void copyAndPasteThroughTheHolder()
    {
        DropTree tree;
        Clipboard holder;
        const auto toast = TreeClipboard::store(&tree.model, tree.rows({ 4 }), holder, true);
        QVERIFY(toast);
        QCOMPARE(toast->title, QStringLiteral("Clone & Move Clipboard"));
        QVERIFY(toast->valid);
        QCOMPARE(holder.data(DeviceModelMimeData::ActionFormat), QByteArray("cut"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://127.0.0.1:8001/device.htm?id=4"));

        QSignalSpy moves(&tree.model, &DevicesModel::moveRequested);
        QSignalSpy clones(&tree.model, &DevicesModel::cloneRequested);
        // paste() returns an action only when it refuses, so an empty result is the good case
        // here. An empty holder gives the same result, which is why the signals are counted too.
        QVERIFY(!TreeClipboard::paste(&tree.model, holder, tree.rows({ 21 }).first(), true));
        QCOMPARE(moves.count(), 1);
        // The holder keeps its rows: a second paste is checked again and can go elsewhere.
        QVERIFY(!TreeClipboard::paste(&tree.model, holder, tree.rows({ 20 }).first(), true));
        QCOMPARE(moves.count(), 2);
        QCOMPARE(clones.count(), 0);

        // Replaces the cut device by a copied sensor. Device 22 would refuse sensor 10 as a move,
        // so the one clone and the unchanged two moves show that the old cut mark is gone.
        TreeClipboard::store(&tree.model, tree.rows({ 10 }), holder, false);
        QVERIFY(!TreeClipboard::paste(&tree.model, holder, tree.rows({ 22 }).first(), true));
        QCOMPARE(clones.count(), 1);
        QCOMPARE(moves.count(), 2);
    }

    void pasteOfRemovedRowsIsRefused()
    {
        DropTree tree;
        Clipboard holder;
        TreeClipboard::store(&tree.model, tree.rows({ 10 }), holder, false);
        tree.fixture.storage()->removeNode(tree.fixture.child(tree.device, 0));
        // Delivers the events already posted, so that whatever the removal queued has been handled
        // before the paste looks at its rows.
        QCoreApplication::sendPostedEvents();
        QSignalSpy clones(&tree.model, &DevicesModel::cloneRequested);
        // Sensor 10 could be cloned to device 22 while it existed. Now the paste hands back the
        // action it refused, and no clone is requested.
        QCOMPARE(TreeClipboard::paste(&tree.model, holder, tree.rows({ 22 }).first(), true),
            std::optional<Qt::DropAction>(Qt::CopyAction));

        Clipboard empty;
        // Nothing to paste isn't a refusal: no action comes back, and no signal is sent either.
        QVERIFY(!TreeClipboard::paste(&tree.model, empty, tree.rows({ 22 }).first(), true));
        QCOMPARE(clones.count(), 0);
    }

    // As the row names show, kind 4 is a probe, 5 a group, 6 a device and 7 a sensor. The ids are
    // free numbers, since no tree is looked up.
    void ruleTableWithoutTree_data()
    {
        QTest::addColumn<int>("targetKind");
        QTest::addColumn<int>("targetId");
        QTest::addColumn<int>("sourceKind");
        QTest::addColumn<int>("probeId");
        QTest::addColumn<int>("parentId");
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("allowed");
        // Parent 9 equals target 9, so the move stays within its parent and is allowed before the
        // kinds matter. The next row has parent 2, and there the sensor as target is refused.
        QTest::newRow("same parent whatever kinds") << 7 << 9 << 4 << 1 << 9 << true << true;
        QTest::newRow("sensor target") << 7 << 9 << 5 << 1 << 2 << true << false;
        QTest::newRow("device to root group") << 5 << 0 << 6 << 1 << 2 << true << false;
        QTest::newRow("device to root probe") << 4 << 0 << 6 << 1 << 2 << true << false;
        // Id 0 alone doesn't refuse a move: probe 0 takes a group, though it turned down the
        // device in the row before.
        QTest::newRow("group to probe 0") << 4 << 0 << 5 << 1 << 2 << true << true;
        QTest::newRow("clone sensor to device") << 6 << 3 << 7 << 1 << 2 << false << true;
        QTest::newRow("clone device to device") << 6 << 3 << 6 << 1 << 2 << false << false;
    }

    void ruleTableWithoutTree()
    {
        QFETCH(int, targetKind);
        QFETCH(int, targetId);
        QFETCH(int, sourceKind);
        QFETCH(int, probeId);
        QFETCH(int, parentId);
        QFETCH(bool, move);
        QFETCH(bool, allowed);
        // Target and action are fixed when the rule is made and the source is passed to allows(),
        // so one rule can be asked about several sources of a drop.
        QCOMPARE(DropRule(targetKind, targetId, move).allows(sourceKind, probeId, parentId), allowed);
    }
};

VRAX_TEST_MAIN(TestDeviceTreeDrop)
#include "tst_devicetreedrop.moc"
