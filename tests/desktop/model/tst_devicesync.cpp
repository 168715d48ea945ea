#include "desktop/core/EventBus.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QMetaEnum>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int AccountId = 5;
constexpr int LargeAccountId = 6;
constexpr int PartsAccountId = 7;
// The reload test takes this and the two after it.
constexpr int ReloadAccountId = 8;
// A second account of the test's own server, whose sync reads everything anew: what a refresh must come to.
constexpr int FreshAccountId = 11;

// Every probe, group and device of a server: how many, how many of the devices are favourites, and how deep the
// deepest lies.
struct ServerTree
{
    int containers = 0;
    int favorites = 0;
    int levels = 0;
};

// The object id of a node of the storage.
int objIdIn(const AbstractObjectHierarchyStorage &storage, const HierarchyId &id)
{
    return RAMObjectDataStorage::instance()->objectId(storage.data(id).storageId());
}

// The storage's kind of a probe, group or device of the simulated server.
int typeOf(VraxSim::NodeKind kind)
{
    return kind == VraxSim::NodeKind::Device ? Vrax::DeviceType
        : kind == VraxSim::NodeKind::Probe   ? Vrax::ProbeType
                                             : Vrax::GroupType;
}

// What the server's request log shows of one request: the call and the item that tells the calls apart.
QString describe(const VraxSim::HttpRequest &request)
{
    if (request.path == QLatin1String("/api/table.json")) {
        const QString content = request.item(QStringLiteral("content"));
        if (content == QLatin1String("sensors"))
            return QStringLiteral("sensors:") + request.allItems(QStringLiteral("filter_parentid")).join(',');
        return content;
    }
    if (request.path == QLatin1String("/api/moveobject.htm"))
        return QStringLiteral("move:%1>%2").arg(request.item("id"), request.item("targetid"));
    if (request.path == QLatin1String("/api/setposition.htm"))
        return QStringLiteral("position:%1@%2").arg(request.item("id"), request.item("newpos"));
    if (request.path == QLatin1String("/api/duplicateobject.htm"))
        return QStringLiteral("duplicate:%1>%2").arg(request.item("id"), request.item("targetid"));
    return request.path;
}

// What a sync stored of a server: the sensors of each device (both by object id), in order, each sensor's record,
// and the record of each probe, group and device.
struct StoredSensors
{
    QMap<int, QList<int>> sensorsOfDevice;
    QHash<int, Sensor> records;
    QHash<int, PGDObject> containers;
};

// A simulated server of its own with the storages and the sync of one account, the tree loaded once.
struct LoadedServer
{
    LoadedServer(int sensors, quint32 seed, int accountId, const QString &guid)
        : server(SimulatedServer::defaultOptions(sensors, seed))
        , devices(QStringLiteral("deviceStorage"), accountId)
        , favorites(QStringLiteral("favDeviceStorage"), accountId)
        , sync(accountId, &devices, &favorites)
    {
        if (!server.start())
            return;
        account = RequestFixture::registeredAccount(server, accountId, QString(), guid);
        QSignalSpy complete(&sync, &DeviceSync::refreshComplete);
        sync.init();
        loaded = complete.wait(TestWaits::bound);
    }

    SimulatedServer server;
    RAMObjectHierarchyStorage devices;
    RAMObjectHierarchyStorage favorites;
    DeviceSync sync;
    Account *account = nullptr;
    bool loaded = false;
};

} // namespace

class TestDeviceSync : public QObject
{
    Q_OBJECT

public:
    // One change on the server between two refreshes, to the second of two sensors of a device.
    enum class ServerChange {
        Status,
        Message,
        Name,
        Priority,
        Favorite,
        Paused,
        // Every row of the device's sensors changes.
        DeviceRenamed,
        // A row of the tree alone.
        DevicePriority,
        // Each of the two rows now has the bytes the other had in its place.
        SwappedWithTheOneBefore,
        MovedToTheEnd,
        CopiedToAnotherDeviceAndRemoved,
        // The new row differs from the removed one in its id alone.
        CopiedWithinItsDeviceAndRemoved,
    };
    Q_ENUM(ServerChange)

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reloadMirrorsTheServerTree();
    void treeOfManyBatchesIsReadWhole();
    void reloadStoresTheTreeAsTheServerHasIt_data();
    void reloadStoresTheTreeAsTheServerHasIt();
    void sensorsOfManyDevicesComeInParts_data();
    void sensorsOfManyDevicesComeInParts();
    void openedNodesReloadInTheSameOperation();
    void refreshReloadsOnlyWhatTheTreeDoesNotShow_data();
    void refreshReloadsOnlyWhatTheTreeDoesNotShow();
    void pollSentWhileTheTreeLoadsLoadsNoSecondTree();
    void newServerIdReloadsTheTree();
    void callsRunOneAtATimeInOrder();
    void pollReloadLeavesOutSensorsAskedSinceThePoll();
    void lateReplyDoesNotEndANewerOperation();
    void unusableAccountDrainsTheQueue();
    void unreachableServerEmptiesTheTree();
    void moveSendsMoveThenPositionPerNode();
    void clonesAreFollowedByOneReload();
    void parentGoneBeforeItsRequestIsLeftOut();
    void callsWithoutKnownNodesReportDone_data();
    void callsWithoutKnownNodesReportDone();
    void transitStatus_data();
    void transitStatus();
    void rowsWithIdsOutOfRangeAreSkipped_data();
    void rowsWithIdsOutOfRangeAreSkipped();
    void refreshShowsExactlyTheChangedSensors_data();
    void refreshShowsExactlyTheChangedSensors();
    void refreshDropsTheSensorGoneFromTheServer();
    void brokenSensorsReplyStoresNothing_data();
    void brokenSensorsReplyStoresNothing();
    void sensorChangedElsewhereIsCountedUpTheTree();
    void refreshRestoresSensorsWrittenElsewhere();
    void sensorLoadCountsTheDevicesWhoseSensorsChangedOrWent();
    void refreshBringsEveryChangeOfTheServer_data();
    void refreshBringsEveryChangeOfTheServer();

private:
    QStringList log(const QStringList &paths = {}) const;
    void startSync();
    HierarchyIdList devices(const HierarchyId &id = HierarchyId()) const;
    int objId(const HierarchyId &id) const;
    // Starts the sync, opens every device, and gives the sensors stored (by object id) and the nodes under each device.
    void openEveryDevice(QHash<int, Sensor> &sensors, QMap<HierarchyId, HierarchyIdList> &nodes);
    // Changes one sensor in a hundred that is not paused on the server; their ids (none when the server refused).
    QSet<int> changeEveryHundredthSensor(int status, const QString &message, bool renamed);
    // Reloads the devices; the sensors whose shown details the storage announced until the reload completed.
    [[nodiscard]] bool reloadCollectingAnnounced(QSet<int> &announced);
    // Each device's down and warning counts are those of the sensors stored under it.
    void compareDeviceCountsWithSensors();
    // Each probe's and group's counts are the sums of its children's, and the status bar hears the sums of the top.
    void compareContainerCountsWithChildren(const StatusStore &published);
    // Makes the change on the server to the second of two sensors of a device that are not paused; the sensors whose
    // records it changes, nothing when the server refused it.
    std::optional<QSet<int>> changeOnTheServer(ServerChange change, const StoredSensors &stored);
    // What the sync stored under the devices of its tree.
    static StoredSensors storedSensors(const AbstractObjectHierarchyStorage &devices);
    // What a sync of another account of the same server stores when it reads the tree and every device anew.
    StoredSensors freshRead();
    // Each probe, group and device of the server is stored under its own parent in devices.
    static void compareTreeWithServer(SimulatedServer &server, const AbstractObjectHierarchyStorage &devices,
        const Account *account, ServerTree &tree);

    SimulatedServer m_server;
    Account *m_account = nullptr;
    Account *m_freshAccount = nullptr;
    std::unique_ptr<RAMObjectHierarchyStorage> m_devices;
    std::unique_ptr<RAMObjectHierarchyStorage> m_favorites;
    std::unique_ptr<DeviceSync> m_sync;
};

void TestDeviceSync::initTestCase()
{
    QVERIFY(m_server.start());
    m_account = RequestFixture::registeredAccount(m_server, AccountId, QString(), QStringLiteral("{guid}"));
    m_freshAccount = RequestFixture::registeredAccount(m_server, FreshAccountId, QString(), QStringLiteral("{fresh}"));
}

void TestDeviceSync::init()
{
    m_account->setValidity(true, VraxError::None);
    m_server.clearFaults();
    m_server.clearRequests();
    m_devices = std::make_unique<RAMObjectHierarchyStorage>(QStringLiteral("deviceStorage"), AccountId);
    m_favorites = std::make_unique<RAMObjectHierarchyStorage>(QStringLiteral("favDeviceStorage"), AccountId);
    m_sync = std::make_unique<DeviceSync>(AccountId, m_devices.get(), m_favorites.get());
}

void TestDeviceSync::cleanup()
{
    m_sync.reset();
    m_devices.reset();
    m_favorites.reset();
}

QStringList TestDeviceSync::log(const QStringList &paths) const
{
    QStringList result;
    for (const VraxSim::HttpRequest &request : m_server.requests()) {
        if (paths.isEmpty() || paths.contains(request.path))
            result.append(describe(request));
    }
    return result;
}

void TestDeviceSync::startSync()
{
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->init();
    QVERIFY(complete.wait(TestWaits::bound));
}

// Every device node of the tree, in tree order.
HierarchyIdList TestDeviceSync::devices(const HierarchyId &id) const
{
    HierarchyIdList result;
    const HierarchyId parent = id.isValid() ? id : m_devices->rootId();
    for (const HierarchyId &child : m_devices->children(parent)) {
        const int type = m_devices->data(child).storageId().type();
        if (type == Vrax::DeviceType)
            result.append(child);
        else if (type != Vrax::SensorType)
            result.append(devices(child));
    }
    return result;
}

int TestDeviceSync::objId(const HierarchyId &id) const
{
    return objIdIn(*m_devices, id);
}

void TestDeviceSync::reloadMirrorsTheServerTree()
{
    QSignalSpy status(EventBus::instance(), &EventBus::statusUpdated);
    QSignalSpy treeNotices(m_devices.get(), &AbstractObjectHierarchyStorage::childrenModified);
    startSync();
    const HierarchyId root = m_devices->rootId();
    QCOMPARE(m_devices->childCount(root), 1);
    const HierarchyId rootGroup = m_devices->childAt(root, 0);
    QCOMPARE(objId(rootGroup), 0);

    ServerTree tree;
    compareTreeWithServer(m_server, *m_devices, m_account, tree);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_favorites->childCount(m_favorites->rootId()), tree.favorites);
    QVERIFY(tree.containers > 3);
    // The tree is written a level at a time: a view is sent one notice per level, not one per container.
    QCOMPARE(treeNotices.count(), tree.levels);

    // Containers hold the sums of the devices below them.
    const std::function<PGDObject(const HierarchyId &)> check = [&](const HierarchyId &id) {
        const PGDObject object = RAMObjectDataStorage::instance()->pgdObject(m_devices->data(id).storageId());
        if (object.type() == Vrax::DeviceType)
            return object;
        StatusStore sum;
        for (const HierarchyId &child : m_devices->children(id))
            sum += check(child).sensorCounts();
        if (object.sensorCounts() != sum)
            qWarning() << "counts differ at" << object.objId();
        return object;
    };
    QTest::failOnWarning(QRegularExpression("counts differ"));
    check(rootGroup);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.first().at(0).toInt(), AccountId);
}

// A tree of more rows than the sync reads at a time is read whole, each container under its own parent.
void TestDeviceSync::treeOfManyBatchesIsReadWhole()
{
    LoadedServer large(2500, 2, LargeAccountId, QStringLiteral("{large}"));
    QVERIFY(large.loaded);

    ServerTree tree;
    compareTreeWithServer(large.server, large.devices, large.account, tree);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(tree.containers > DeviceSync::TreeBatchRows);
    QCOMPARE(large.favorites.childCount(large.favorites.rootId()), tree.favorites);
}

void TestDeviceSync::reloadStoresTheTreeAsTheServerHasIt_data()
{
    QTest::addColumn<QString>("change");
    // An account of its own each: the registry keeps the first account of an id.
    QTest::addColumn<int>("accountId");
    QTest::newRow("nothing changed") << QString() << ReloadAccountId;
    QTest::newRow("last device renamed") << "renamed" << ReloadAccountId + 1;
    QTest::newRow("last device written elsewhere") << "elsewhere" << ReloadAccountId + 2;
}

// A reload that brings the tree as it was stores nothing anew; one that differs only in its last batch, or that meets
// a record another reader wrote meanwhile, stores the server's tree.
void TestDeviceSync::reloadStoresTheTreeAsTheServerHasIt()
{
    QFETCH(QString, change);
    QFETCH(int, accountId);
    LoadedServer large(2500, 3, accountId, QStringLiteral("{large-reload-%1}").arg(accountId));
    QVERIFY(large.loaded);
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    const AccountKey key = accountIdentifier(large.account);
    int lastDevice = -1;
    large.server.simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) {
        for (int index : set.treeOrder()) {
            if (set.at(index).kind == VraxSim::NodeKind::Device && set.at(index).alive)
                lastDevice = set.at(index).id;
        }
        if (change == QLatin1String("renamed"))
            set.rename(lastDevice, QStringLiteral("Renamed device"), large.server.user());
    });
    const StorageId device = data->storageId(lastDevice, Vrax::DeviceType, key);
    QVERIFY(device.isValid());
    if (change == QLatin1String("elsewhere")) {
        PGDObject written = data->pgdObject(device);
        written.setName(QStringLiteral("Written elsewhere"));
        data->updateItem(written, key);
    }
    QSignalSpy treeChanges(&large.devices, &AbstractObjectHierarchyStorage::childrenModified);
    QSignalSpy complete(&large.sync, &DeviceSync::refreshComplete);
    large.sync.reloadDevices();
    QVERIFY(complete.wait(TestWaits::bound));

    QCOMPARE(treeChanges.count(), 0);
    int containers = 0;
    large.server.simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) {
        for (int index : set.treeOrder()) {
            const VraxSim::Node &node = set.at(index);
            if (node.kind == VraxSim::NodeKind::Sensor || !node.alive)
                continue;
            ++containers;
            const StorageId id = data->storageId(node.id, typeOf(node.kind), key);
            QCOMPARE(data->pgdObject(id).name(), node.name);
            QVERIFY2(large.devices.hierarchyId(id).isValid(), qPrintable(node.name));
        }
    });
    QVERIFY(containers > DeviceSync::TreeBatchRows);
}

void TestDeviceSync::sensorsOfManyDevicesComeInParts_data()
{
    QTest::addColumn<int>("passingParts");
    QTest::newRow("every part answered") << -1;
    QTest::newRow("second part broken") << 1;
}

// The sensors of more devices than one address of a few kilobytes can name are asked for in parts; the parts are
// stored as one load, and a broken part stores none of them.
void TestDeviceSync::sensorsOfManyDevicesComeInParts()
{
    QFETCH(int, passingParts);
    LoadedServer loaded(8000, 3, PartsAccountId, QStringLiteral("{parts}"));
    QVERIFY(loaded.loaded);
    SimulatedServer &large = loaded.server;
    const RAMObjectHierarchyStorage &devices = loaded.devices;

    HierarchyIdList deviceNodes;
    QSet<QString> deviceIds;
    const std::function<void(const HierarchyId &)> collect = [&](const HierarchyId &id) {
        for (const HierarchyId &child : devices.children(id)) {
            if (devices.data(child).storageId().type() != Vrax::DeviceType) {
                collect(child);
                continue;
            }
            deviceNodes.append(child);
            deviceIds.insert(QString::number(objIdIn(devices, child)));
        }
    };
    collect(devices.rootId());
    if (passingParts >= 0) {
        VraxSim::Fault broken = VraxSim::Fault::of(VraxSim::Fault::TruncatedJson);
        broken.after = passingParts;
        broken.times = 1;
        large.setFault(QStringLiteral("/api/table.json"), broken);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^BaseRequest::successReply JSON Error:"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not load children"));
    }
    large.clearRequests();
    QSignalSpy complete(&loaded.sync, &DeviceSync::refreshComplete);
    loaded.sync.loadChildren(deviceNodes);
    QVERIFY(complete.wait(TestWaits::bound));

    const QList<VraxSim::HttpRequest> parts = large.requests(QStringLiteral("/api/table.json"));
    QVERIFY(parts.size() > (passingParts >= 0 ? passingParts : 1));
    QSet<QString> asked;
    for (const VraxSim::HttpRequest &part : parts) {
        const qsizetype length = part.path.size() + 1 + part.rawQuery.size();
        QVERIFY2(length < 8192, qPrintable(QString::number(length)));
        for (const QString &id : part.allItems(QStringLiteral("filter_parentid"))) {
            QVERIFY2(!asked.contains(id), qPrintable(id));
            asked.insert(id);
        }
    }
    if (passingParts >= 0) {
        for (const HierarchyId &device : std::as_const(deviceNodes))
            QCOMPARE(devices.childCount(device), 0);
        return;
    }
    QCOMPARE(asked, deviceIds);
    QHash<int, int> sensorsByDevice;
    large.simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) {
        for (int index : set.treeOrder()) {
            const VraxSim::Node &node = set.at(index);
            if (node.kind == VraxSim::NodeKind::Sensor && node.alive)
                ++sensorsByDevice[set.at(node.parent).id];
        }
    });
    for (const HierarchyId &device : std::as_const(deviceNodes))
        QCOMPARE(devices.childCount(device), sensorsByDevice.value(objIdIn(devices, device)));
}

void TestDeviceSync::compareTreeWithServer(
    SimulatedServer &server, const AbstractObjectHierarchyStorage &devices, const Account *account, ServerTree &tree)
{
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    server.simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) {
        for (int index : set.treeOrder()) {
            const VraxSim::Node &node = set.at(index);
            if (node.kind == VraxSim::NodeKind::Sensor || !node.alive)
                continue;
            ++tree.containers;
            int level = 1;
            for (int above = node.parent; above >= 0; above = set.at(above).parent)
                ++level;
            tree.levels = std::max(tree.levels, level);
            tree.favorites += node.kind == VraxSim::NodeKind::Device && node.favorite ? 1 : 0;
            const StorageId key = data->storageId(node.id, typeOf(node.kind), accountIdentifier(account));
            QVERIFY2(key.isValid(), qPrintable(QString::number(node.id)));
            const HierarchyId placed = devices.hierarchyId(key);
            if (node.parent >= 0)
                QCOMPARE(objIdIn(devices, devices.parent(placed)), set.at(node.parent).id);
            // Leaves of the reply say they have children to load.
            QCOMPARE(devices.data(placed).hasChildren(), !devices.hasChildren(placed));
        }
    });
}

void TestDeviceSync::openedNodesReloadInTheSameOperation()
{
    startSync();
    const HierarchyId device = devices().first();
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->loadChildren({ device });
    QVERIFY(complete.wait(TestWaits::bound));
    const int sensors = m_devices->childCount(device);
    QVERIFY(sensors > 0);
    QVERIFY(m_devices->data(device).childrenLoaded());
    QCOMPARE(m_devices->data(m_devices->childAt(device, 0)).storageId().type(), int(Vrax::SensorType));

    m_server.clearRequests();
    complete.clear();
    m_sync->reloadDevices();
    QVERIFY(complete.wait(TestWaits::bound));
    QTest::qWait(100);
    QCOMPARE(complete.count(), 1);
    QCOMPARE(log(), QStringList({ "sensorxref", QStringLiteral("sensors:%1").arg(objId(device)) }));
    // Sensors loaded under a device survive the reload of the tree.
    QCOMPARE(m_devices->childCount(device), sensors);
}

void TestDeviceSync::refreshReloadsOnlyWhatTheTreeDoesNotShow_data()
{
    QTest::addColumn<bool>("pollSentAfterTheTree");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("the poll that brought the tree") << false << false << false;
    QTest::newRow("the timer's poll before the tree") << false << true << false;
    QTest::newRow("a poll asked for after the tree") << true << false << true;
    QTest::newRow("the timer's poll after a tree just loaded") << true << true << false;
}

// A status refresh loads the tree again only when the tree in hand may not show what the poll announces: the start's
// polls and the validity change they bring would otherwise each load the same tree.
void TestDeviceSync::refreshReloadsOnlyWhatTheTreeDoesNotShow()
{
    QFETCH(bool, pollSentAfterTheTree);
    QFETCH(bool, automatic);
    QFETCH(bool, reloads);
    // The account holds the status of the latest poll sent before the tree, or of one sent after it.
    m_account->countStatusPoll();
    startSync();
    if (pollSentAfterTheTree)
        m_account->countStatusPoll();
    m_account->setAppliedStatusPoll(m_account->statusPolls());
    const HierarchyId device = devices().first();
    m_server.clearRequests();
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    QSignalSpy counts(EventBus::instance(), &EventBus::statusUpdated);
    emit EventBus::instance()->refresh(AccountId, automatic);
    // Queued behind the refresh: the sensors of one device tell whether a reload came before them.
    QMetaObject::invokeMethod(
        m_sync.get(), [this, device] { m_sync->loadChildren({ device }); }, Qt::QueuedConnection);
    // The refresh completes either way, and the status bar that waits for it hears the counts.
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 2, TestWaits::bound);
    QVERIFY(!counts.isEmpty());
    QCOMPARE(counts.first().at(0).toInt(), AccountId);
    const QStringList sent = log({ QStringLiteral("/api/table.json") });
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.first(), reloads ? QStringLiteral("sensorxref") : QStringLiteral("sensors:%1").arg(objId(device)));
}

// A slow start: the window's poll is sent while the first tree's answer is still on its way, and its refresh comes
// once that tree is stored. The tree answered after the poll was sent: one tree per start.
void TestDeviceSync::pollSentWhileTheTreeLoadsLoadsNoSecondTree()
{
    m_account->countStatusPoll();
    m_server.clearRequests();
    m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::delay(1000));
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->init();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("sensorxref")), TestWaits::bound);
    m_account->countStatusPoll();
    QVERIFY(complete.wait(TestWaits::bound));
    m_server.clearFaults();
    m_account->setAppliedStatusPoll(m_account->statusPolls());
    emit EventBus::instance()->refresh(AccountId, false);
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 2, TestWaits::bound);
    m_server.waitForQuietLog();
    QCOMPARE(log().count(QStringLiteral("sensorxref")), 1);
}

// A status that gives the account another server id (the server was set up anew at its address) renames the keys of
// all it stores: the refresh reloads the tree, even one just loaded, and a device's sensors then go below it.
void TestDeviceSync::newServerIdReloadsTheTree()
{
    m_account->countStatusPoll();
    startSync();
    const auto restore = qScopeGuard([this, guid = m_account->serverGuid()] { m_account->setServerGuid(guid); });
    m_account->setServerGuid(QStringLiteral("{set-up-anew}"));
    m_account->countStatusPoll();
    m_account->setAppliedStatusPoll(m_account->statusPolls());
    m_server.clearRequests();
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    emit EventBus::instance()->refresh(AccountId, true);
    QVERIFY(complete.wait(TestWaits::bound));
    const HierarchyId device = devices().first();
    m_sync->loadChildren({ device });
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 2, TestWaits::bound);
    QCOMPARE(log({ QStringLiteral("/api/table.json") }).value(0), QStringLiteral("sensorxref"));
    QCOMPARE(m_devices->data(device).storageId().accountKey(), accountIdentifier(m_account));
    QVERIFY(m_devices->childCount(device) > 0);
}

// A fresh window's navigation opens a device after the window's poll was sent: the poll's reload of the tree asks
// for the other open nodes' sensors, not for that device's again.
void TestDeviceSync::pollReloadLeavesOutSensorsAskedSinceThePoll()
{
    startSync();
    const HierarchyId first = devices().at(0);
    const HierarchyId second = devices().at(1);
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->loadChildren({ second });
    QVERIFY(complete.wait(TestWaits::bound));
    m_account->countStatusPoll();
    m_sync->loadChildren({ first });
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 2, TestWaits::bound);
    m_server.clearRequests();
    m_account->setAppliedStatusPoll(m_account->statusPolls());
    emit EventBus::instance()->refresh(AccountId, false);
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 3, TestWaits::bound);
    m_server.waitForQuietLog();
    QCOMPARE(log(), QStringList({ "sensorxref", "sensors:" + QString::number(objId(second)) }));
}

void TestDeviceSync::callsRunOneAtATimeInOrder()
{
    startSync();
    const HierarchyIdList all = devices();
    const HierarchyId first = all.at(0);
    const HierarchyId second = all.at(1);
    m_server.clearRequests();
    m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::delay(150));
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->loadChildren({ first });
    m_sync->loadChildren({ second });
    m_sync->reloadDevices();
    m_sync->reloadDevices();
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 4, TestWaits::bound);
    QTest::qWait(300);
    const QString a = QString::number(objId(first));
    const QString b = QString::number(objId(second));
    // The queued reloads run once each; the second finds both devices opened.
    QCOMPARE(log(),
        QStringList({ "sensors:" + a, "sensors:" + b, "sensorxref", "sensors:" + a + "," + b, "sensorxref",
            "sensors:" + a + "," + b }));
}

void TestDeviceSync::lateReplyDoesNotEndANewerOperation()
{
    m_sync->setWatchdogInterval(900);
    VraxSim::Fault slowTree = VraxSim::Fault::delay(1500);
    slowTree.times = 1;
    m_server.setFault(QStringLiteral("/api/table.json"), slowTree);
    m_server.setFault(QStringLiteral("/icons/devices/late.svg"), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    QSignalSpy icon(m_sync.get(), &DeviceSync::deviceIconReceived);
    m_sync->init();
    // The watchdog gives up on the tree request; an icon request that never gets an answer takes its place.
    QVERIFY(complete.wait(1400));
    m_sync->loadDeviceIcon(QStringLiteral("late.svg"), false, true);
    // The tree reply comes while the icon request is in flight: it is dropped, and only the icon request's own
    // watchdog ends the icon operation.
    QTest::qWait(1500);
    QCOMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 1);
    QCOMPARE(m_devices->childCount(m_devices->rootId()), 0);
    QCOMPARE(complete.count(), 2);
    QCOMPARE(icon.count(), 0);
}

void TestDeviceSync::unusableAccountDrainsTheQueue()
{
    startSync();
    const HierarchyId device = devices().first();
    m_server.clearRequests();
    m_account->setValidity(false, VraxError::Unknown);
    m_sync->loadChildren({ device });
    m_sync->reloadDevices();
    m_sync->loadDeviceIcon(QStringLiteral("x.svg"));
    QTest::qWait(200);
    QVERIFY(log().isEmpty());
    // Idle again: the next call with a usable account goes out at once.
    m_account->setValidity(true, VraxError::None);
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->loadChildren({ device });
    QVERIFY(complete.wait(TestWaits::bound));
    QCOMPARE(log().size(), 1);
}

void TestDeviceSync::unreachableServerEmptiesTheTree()
{
    startSync();
    QTest::qWait(50);
    m_account->setValidity(false, VraxError::Unknown);
    QTest::qWait(50);
    QCOMPARE(m_devices->childCount(m_devices->rootId()), 1);
    m_account->setValidity(false, VraxError::CouldNotConnect);
    QTRY_COMPARE(m_devices->childCount(m_devices->rootId()), 0);
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_account->setValidity(true, VraxError::None);
    QVERIFY(complete.wait(TestWaits::bound));
    QCOMPARE(m_devices->childCount(m_devices->rootId()), 1);
}

void TestDeviceSync::moveSendsMoveThenPositionPerNode()
{
    startSync();
    const HierarchyIdList all = devices();
    // Three devices of one group go to another group.
    HierarchyId group;
    HierarchyIdList moved;
    for (const HierarchyId &device : all) {
        const HierarchyId parent = m_devices->parent(device);
        if (m_devices->childCount(parent) >= 3 && !group.isValid())
            group = parent;
    }
    QVERIFY(group.isValid());
    moved = m_devices->children(group).mid(0, 3);
    // The server's root group takes no devices: the target is another group.
    HierarchyId target;
    for (const HierarchyId &device : all) {
        const HierarchyId parent = m_devices->parent(device);
        if (parent != group && objId(parent) != 0 && m_devices->data(parent).storageId().type() == Vrax::GroupType) {
            target = parent;
            break;
        }
    }
    QVERIFY(target.isValid());
    const QString targetId = QString::number(objId(target));
    QStringList expected;
    for (int i = 2; i >= 0; --i) {
        const QString id = QString::number(objId(moved.at(i)));
        expected << "move:" + id + ">" + targetId << "position:" + id + "@21";
    }
    expected << "sensorxref";

    m_server.clearRequests();
    QSignalSpy movedSignal(m_sync.get(), &DeviceSync::nodesMoved);
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->moveNodes(moved, target, 2);
    QVERIFY(complete.wait(TestWaits::bound));
    QCOMPARE(movedSignal.count(), 1);
    QCOMPARE(log(), expected);

    // Within the same parent only the positions change.
    m_server.clearRequests();
    m_sync->moveNodes({ m_devices->children(target).first() }, target, 0);
    QVERIFY(complete.wait(TestWaits::bound));
    QCOMPARE(log().first().section(':', 0, 0), QStringLiteral("position"));
    QVERIFY(log().first().endsWith(QLatin1String("@1")));
}

void TestDeviceSync::clonesAreFollowedByOneReload()
{
    startSync();
    const HierarchyId device = devices().first();
    const HierarchyId parent = m_devices->parent(device);
    m_server.clearRequests();
    QSignalSpy cloned(m_sync.get(), &DeviceSync::nodesCloned);
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->cloneNode(device, parent, QStringLiteral("Copy 1"), QString(), QString());
    m_sync->cloneNode(device, device, QStringLiteral("Copy 2"), QString(), QString());
    QVERIFY(complete.wait(TestWaits::bound));
    QCOMPARE(cloned.count(), 1);
    const QString id = QString::number(objId(device));
    const QString target = QString::number(objId(parent));
    // Cloning onto the node itself clones it under the node's parent.
    QCOMPARE(log(), QStringList({ "duplicate:" + id + ">" + target, "duplicate:" + id + ">" + target, "sensorxref" }));
}

// A node asked for that left the tree before its sensors were requested (a reader's or a view's ask, then a reload)
// is left out of the request without a word; the others are still asked for.
void TestDeviceSync::parentGoneBeforeItsRequestIsLeftOut()
{
    startSync();
    const HierarchyId device = devices().first();
    m_server.clearRequests();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("is not supported")));
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->loadChildren({ HierarchyId(), device });
    QVERIFY(complete.wait(TestWaits::bound));
    QCOMPARE(log(), QStringList({ QStringLiteral("sensors:%1").arg(objId(device)) }));
}

void TestDeviceSync::callsWithoutKnownNodesReportDone_data()
{
    QTest::addColumn<int>("call");
    QTest::newRow("move") << int(DeviceSync::MoveNode);
    QTest::newRow("clone list") << int(DeviceSync::CloneNode);
    QTest::newRow("clone one") << int(DeviceSync::None);
}

// A view waits for the done signal before it takes its busy state down, also when every node was gone already.
void TestDeviceSync::callsWithoutKnownNodesReportDone()
{
    QFETCH(int, call);
    startSync();
    const HierarchyId target = m_devices->parent(devices().first());
    m_server.clearRequests();
    QSignalSpy moved(m_sync.get(), &DeviceSync::nodesMoved);
    QSignalSpy cloned(m_sync.get(), &DeviceSync::nodesCloned);
    const HierarchyIdList unknown = { HierarchyId(), HierarchyId() };
    if (call == DeviceSync::MoveNode)
        m_sync->moveNodes(unknown, target, 0);
    else if (call == DeviceSync::CloneNode)
        m_sync->cloneNodes(unknown, target, { QStringLiteral("a"), QStringLiteral("b") });
    else
        m_sync->cloneNode(HierarchyId(), target, QStringLiteral("a"), QString(), QString());
    QCOMPARE(moved.count(), call == DeviceSync::MoveNode ? 1 : 0);
    QCOMPARE(cloned.count(), call == DeviceSync::MoveNode ? 0 : 1);
    QTest::qWait(200);
    QVERIFY(m_server.requests().isEmpty());
}

void TestDeviceSync::transitStatus_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("published");
    QTest::addColumn<int>("upDelta");
    QTest::addColumn<int>("downDelta");
    QTest::newRow("down to up") << int(Vrax::RawStatusDown) << int(Vrax::RawStatusUp) << 1 << 1 << -1;
    QTest::newRow("up to up") << int(Vrax::RawStatusUp) << int(Vrax::RawStatusUp) << 0 << 0 << 0;
    QTest::newRow("none to up") << 0 << int(Vrax::RawStatusUp) << 1 << 1 << 0;
    QTest::newRow("unknown code to down") << 15 << int(Vrax::RawStatusDown) << 1 << 0 << 1;
}

void TestDeviceSync::transitStatus()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, published);
    QFETCH(int, upDelta);
    QFETCH(int, downDelta);
    startSync();
    QSignalSpy status(EventBus::instance(), &EventBus::statusUpdated);
    m_sync->transitStatus(Vrax::RawStatus(to), Vrax::RawStatus(to));
    m_sync->transitStatus(Vrax::RawStatus(from), Vrax::RawStatus(to));
    QCOMPARE(status.count(), published);
    if (!published)
        return;
    m_sync->transitStatus(Vrax::RawStatus(to), Vrax::RawStatus(from));
    const StatusStore after = status.at(0).at(1).value<StatusStore>();
    const StatusStore back = status.at(1).at(1).value<StatusStore>();
    QCOMPARE(after.up - back.up, upDelta);
    QCOMPARE(after.down - back.down, downDelta);
}

// A broken server's ids that the storage cannot hold (negative, fractional, past the int range) drop their rows and
// the rows below them, with one warning for the reply; the rest of the tree is placed and the loading ends.
void TestDeviceSync::rowsWithIdsOutOfRangeAreSkipped_data()
{
    QTest::addColumn<QString>("badId");
    QTest::newRow("negative") << "-5";
    QTest::newRow("minus one") << "-1";
    QTest::newRow("past the int range") << "3000000000";
    QTest::newRow("far past it") << "1e300";
    QTest::newRow("fraction") << "7.5";
    QTest::newRow("text") << "\"12\"";
}

void TestDeviceSync::rowsWithIdsOutOfRangeAreSkipped()
{
    QFETCH(QString, badId);
    const QString rows = QStringLiteral(
        "{\"objid\":0,\"basetype\":\"group\",\"name\":\"Root\",\"probegroupdevice\":[0]},"
        "{\"objid\":1,\"basetype\":\"probe\",\"name\":\"Probe\",\"probegroupdevice\":[0,1]},"
        "{\"objid\":%1,\"basetype\":\"group\",\"name\":\"Bad\",\"probegroupdevice\":[0,1,%1]},"
        "{\"objid\":2001,\"basetype\":\"device\",\"name\":\"Below bad\",\"probegroupdevice\":[0,1,%1,2001]},"
        "{\"objid\":2002,\"basetype\":\"group\",\"name\":\"Group\",\"probegroupdevice\":[0,1,2002]},"
        "{\"objid\":2003,\"basetype\":\"device\",\"name\":\"Device\",\"probegroupdevice\":[0,1,2002,2003]}")
                             .arg(badId);
    VraxSim::Fault tree
        = VraxSim::Fault::replacedBody(QStringLiteral("{\"treesize\":6,\"sensorxref\":[%1]}").arg(rows).toUtf8());
    tree.times = 1;
    m_server.setFault(QStringLiteral("/api/table.json"), tree);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipped 2 rows with object ids out of range"));
    QTest::failOnWarning(QRegularExpression("out of range|Invalid Storage ID|was not found|no matching objId"));
    startSync();

    // Root > Probe > Group > Device, and nothing else.
    const std::function<QString(const HierarchyId &)> shape = [&](const HierarchyId &id) {
        QStringList children;
        for (const HierarchyId &child : m_devices->children(id)) {
            const StorageId key = m_devices->data(child).storageId();
            if (!key.isValid())
                return QStringLiteral("invalid");
            children.append(RAMObjectDataStorage::instance()->pgdObject(key).name() + shape(child));
        }
        return children.isEmpty() ? QString() : QStringLiteral("(%1)").arg(children.join(','));
    };
    QCOMPARE(shape(m_devices->rootId()), QStringLiteral("(Root(Probe(Group(Device))))"));
}

// A refresh that finds one sensor in a hundred changed on the server announces those sensors and no others, stores
// their new details, leaves every other record and every tree node as it was, and recounts the devices.
void TestDeviceSync::refreshShowsExactlyTheChangedSensors_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("down with a message") << int(VraxSim::Status::Down) << "Simulated outage" << false;
    QTest::newRow("warning") << int(VraxSim::Status::Warning) << "Above the limit" << false;
    QTest::newRow("renamed") << 0 << QString() << true;
}

void TestDeviceSync::refreshShowsExactlyTheChangedSensors()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, renamed);
    QHash<int, Sensor> before;
    QMap<HierarchyId, HierarchyIdList> nodesBefore;
    openEveryDevice(before, nodesBefore);
    QVERIFY(before.size() >= 100);
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();

    const QSet<int> changed = changeEveryHundredthSensor(status, message, renamed);
    QVERIFY(!changed.isEmpty());

    QSet<int> announced;
    QSignalSpy treeChanges(m_devices.get(), &AbstractObjectHierarchyStorage::childrenModified);
    QVERIFY(reloadCollectingAnnounced(announced));

    QCOMPARE(announced, changed);
    QCOMPARE(treeChanges.count(), 0);
    for (const HierarchyId &device : devices()) {
        QCOMPARE(m_devices->children(device), nodesBefore.value(device));
        for (const HierarchyId &node : m_devices->children(device)) {
            const Sensor sensor = data->sensor(m_devices->data(node).storageId());
            if (!changed.contains(sensor.objId())) {
                QCOMPARE(sensor, before.value(sensor.objId()));
                continue;
            }
            if (status != 0) {
                QCOMPARE(sensor.statusRaw(), status);
                QCOMPARE(sensor.message(), message);
            }
            const QString name
                = renamed ? QStringLiteral("Renamed %1").arg(sensor.objId()) : before.value(sensor.objId()).name();
            QCOMPARE(sensor.name(), name);
        }
    }
    compareDeviceCountsWithSensors();
}

// A refresh that finds every sensor as it was, but one removed on the server, takes exactly that one from its device
// and announces no sensor.
void TestDeviceSync::refreshDropsTheSensorGoneFromTheServer()
{
    QHash<int, Sensor> before;
    QMap<HierarchyId, HierarchyIdList> nodesBefore;
    openEveryDevice(before, nodesBefore);
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    const HierarchyIdList all = devices();
    const auto device = std::find_if(
        all.begin(), all.end(), [&nodesBefore](const HierarchyId &id) { return nodesBefore.value(id).size() > 1; });
    QVERIFY(device != all.end());
    const HierarchyId gone = nodesBefore.value(*device).at(1);
    const int goneId = data->sensor(m_devices->data(gone).storageId()).objId();
    bool removed = false;
    m_server.simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) { removed = set.remove(goneId); });
    QVERIFY(removed);

    QSet<int> announced;
    QVERIFY(reloadCollectingAnnounced(announced));

    QVERIFY(announced.isEmpty());
    for (const HierarchyId &id : all) {
        HierarchyIdList expected = nodesBefore.value(id);
        if (id == *device)
            expected.removeOne(gone);
        QCOMPARE(m_devices->children(id), expected);
    }
}

void TestDeviceSync::compareDeviceCountsWithSensors()
{
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    for (const HierarchyId &device : devices()) {
        int down = 0;
        int warning = 0;
        for (const HierarchyId &node : m_devices->children(device)) {
            const int status = data->sensor(m_devices->data(node).storageId()).statusRaw();
            down += status == Vrax::RawStatusDown ? 1 : 0;
            warning += status == Vrax::RawStatusWarning ? 1 : 0;
        }
        const PGDObject counts = data->pgdObject(m_devices->data(device).storageId());
        QCOMPARE(counts.downSensors(), down);
        QCOMPARE(counts.warningSensors(), warning);
    }
}

void TestDeviceSync::compareContainerCountsWithChildren(const StatusStore &published)
{
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    QStringList miscounted;
    const std::function<StatusStore(const HierarchyId &)> sumBelow = [&](const HierarchyId &id) {
        const StorageId key = m_devices->data(id).storageId();
        if (key.type() == Vrax::DeviceType)
            return data->pgdObject(key).sensorCounts();
        StatusStore sum;
        for (const HierarchyId &child : m_devices->children(id))
            sum += sumBelow(child);
        if (id != m_devices->rootId() && !(data->pgdObject(key).sensorCounts() == sum))
            miscounted.append(data->pgdObject(key).name());
        return sum;
    };
    const bool publishedIsTheSum = sumBelow(m_devices->rootId()) == published;
    QCOMPARE(miscounted, QStringList());
    QVERIFY(publishedIsTheSum);
}

void TestDeviceSync::openEveryDevice(QHash<int, Sensor> &sensors, QMap<HierarchyId, HierarchyIdList> &nodes)
{
    startSync();
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->loadChildren(devices());
    QVERIFY(complete.wait(TestWaits::bound));
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    for (const HierarchyId &device : devices()) {
        nodes.insert(device, m_devices->children(device));
        for (const HierarchyId &node : m_devices->children(device)) {
            const Sensor sensor = data->sensor(m_devices->data(node).storageId());
            sensors.insert(sensor.objId(), sensor);
        }
    }
}

QSet<int> TestDeviceSync::changeEveryHundredthSensor(int status, const QString &message, bool renamed)
{
    QSet<int> changed;
    bool refused = false;
    m_server.simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) {
        int seen = 0;
        const QVector<int> order = set.treeOrder();
        for (int index : order) {
            const VraxSim::Node node = set.at(index);
            // A paused sensor shows its pause whatever happens to it.
            if (node.kind != VraxSim::NodeKind::Sensor || !node.alive || VraxSim::Status::isPaused(set.status(index))
                || seen++ % 100 != 0)
                continue;
            changed.insert(node.id);
            if (status != 0)
                refused = !set.setSensorStatus(node.id, status, message) || refused;
            if (renamed)
                refused = !set.rename(node.id, QStringLiteral("Renamed %1").arg(node.id), m_server.user()) || refused;
        }
    });
    // Empty when the server refused a change, which the callers check.
    return refused ? QSet<int>() : changed;
}

bool TestDeviceSync::reloadCollectingAnnounced(QSet<int> &announced)
{
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    connect(
        data, &AbstractObjectDataStorage::displayPropertiesUpdated, this, [&announced, data](const StorageIdList &ids) {
            for (const StorageId &id : ids) {
                if (id.type() == Vrax::SensorType)
                    announced.insert(data->objectId(id));
            }
        });
    QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
    m_sync->reloadDevices();
    const bool completed = complete.wait(TestWaits::bound);
    QTest::qWait(100);
    disconnect(data, &AbstractObjectDataStorage::displayPropertiesUpdated, this, nullptr);
    return completed;
}

// A sensors reply that breaks off or is no JSON at all stores none of its rows, even those read before the fault,
// and leaves the tree as it was.
void TestDeviceSync::brokenSensorsReplyStoresNothing_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("cut short") << int(VraxSim::Fault::TruncatedJson);
    QTest::newRow("not JSON") << int(VraxSim::Fault::MalformedJson);
}

void TestDeviceSync::brokenSensorsReplyStoresNothing()
{
    QFETCH(int, fault);
    QHash<int, Sensor> before;
    QMap<HierarchyId, HierarchyIdList> nodesBefore;
    openEveryDevice(before, nodesBefore);
    QVERIFY(!before.isEmpty());
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    QVERIFY(
        !changeEveryHundredthSensor(int(VraxSim::Status::Down), QStringLiteral("Simulated outage"), true).isEmpty());
    // The tree passes; the sensors reply after it is broken.
    VraxSim::Fault broken = VraxSim::Fault::of(VraxSim::Fault::Kind(fault));
    broken.after = 1;
    broken.times = 1;
    m_server.setFault(QStringLiteral("/api/table.json"), broken);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^BaseRequest::successReply JSON Error:"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not load children"));
    QSet<int> announced;
    QVERIFY(reloadCollectingAnnounced(announced));

    QVERIFY(announced.isEmpty());
    for (const HierarchyId &device : devices()) {
        QCOMPARE(m_devices->children(device), nodesBefore.value(device));
        for (const HierarchyId &node : m_devices->children(device)) {
            const Sensor sensor = data->sensor(m_devices->data(node).storageId());
            QCOMPARE(sensor, before.value(sensor.objId()));
        }
    }
    // The tree of the same reload passed with the server's new counts: the devices still count what they show.
    compareDeviceCountsWithSensors();
}

// A sensor record that changes outside the sync (a page that read it anew) moves the counts of its device and of
// every probe and group above it, each by the one sensor.
void TestDeviceSync::sensorChangedElsewhereIsCountedUpTheTree()
{
    QHash<int, Sensor> sensors;
    QMap<HierarchyId, HierarchyIdList> nodes;
    openEveryDevice(sensors, nodes);
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    HierarchyId changedNode;
    Sensor changed;
    for (auto device = nodes.cbegin(); device != nodes.cend() && !changedNode.isValid(); ++device) {
        for (const HierarchyId &node : device.value()) {
            const Sensor sensor = data->sensor(m_devices->data(node).storageId());
            if (sensor.statusRaw() == Vrax::RawStatusUp) {
                changedNode = node;
                changed = sensor;
                break;
            }
        }
    }
    QVERIFY(changedNode.isValid());
    QList<QPair<StorageId, PGDObject>> above;
    for (HierarchyId node = m_devices->parent(changedNode); node.isValid() && node != m_devices->rootId();
         node = m_devices->parent(node)) {
        const StorageId id = m_devices->data(node).storageId();
        above.append({ id, data->pgdObject(id) });
    }
    QVERIFY(above.size() >= 2);

    changed.setStatusRaw(Vrax::RawStatusDown);
    data->updateItem(changed, accountIdentifier(m_account));
    for (const auto &[id, before] : std::as_const(above)) {
        QTRY_COMPARE(data->pgdObject(id).downSensors(), before.downSensors() + 1);
        QCOMPARE(data->pgdObject(id).upSensors(), before.upSensors() - 1);
    }
}

// A load of the sensors of devices counted before counts again the device whose sensor changed its status, and the one
// whose sensor left the server though no record changed, and the probe and groups above them.
void TestDeviceSync::sensorLoadCountsTheDevicesWhoseSensorsChangedOrWent()
{
    QHash<int, Sensor> sensors;
    QMap<HierarchyId, HierarchyIdList> nodes;
    StatusStore published;
    connect(EventBus::instance(), &EventBus::statusUpdated, this,
        [&published](int, const StatusStore &counts, bool) { published = counts; });
    const auto disconnectBus = qScopeGuard([this] { disconnect(EventBus::instance(), nullptr, this, nullptr); });
    openEveryDevice(sensors, nodes);
    const auto up = std::find_if(
        sensors.cbegin(), sensors.cend(), [](const Sensor &sensor) { return sensor.statusRaw() == Vrax::RawStatusUp; });
    QVERIFY(up != sensors.cend());
    const int changedId = up.key();
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    const StorageId device = data->storageId(up->parentId(), Vrax::DeviceType, accountIdentifier(m_account));
    const int downBefore = data->pgdObject(device).downSensors();
    // A new poll, so that the devices' sensors are asked for again.
    const auto loadAgain = [this] {
        m_account->countStatusPoll();
        QSignalSpy complete(m_sync.get(), &DeviceSync::refreshComplete);
        m_sync->loadChildren(devices());
        return complete.wait(TestWaits::bound);
    };
    bool done = false;
    m_server.simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) {
        done = set.setSensorStatus(changedId, int(VraxSim::Status::Down), QStringLiteral("Simulated outage"));
    });
    QVERIFY(done);
    QVERIFY(loadAgain());
    QCOMPARE(data->pgdObject(device).downSensors(), downBefore + 1);
    compareDeviceCountsWithSensors();
    compareContainerCountsWithChildren(published);

    m_server.simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) { done = set.remove(changedId); });
    QVERIFY(done);
    QVERIFY(loadAgain());
    QCOMPARE(data->pgdObject(device).downSensors(), downBefore);
    compareDeviceCountsWithSensors();
    compareContainerCountsWithChildren(published);
}

// A refresh takes a row the server sends as before as read already only while the stored record is the one read
// from it: a record another reader wrote meanwhile is made again from the row, and announced.
void TestDeviceSync::refreshRestoresSensorsWrittenElsewhere()
{
    QHash<int, Sensor> before;
    QMap<HierarchyId, HierarchyIdList> nodes;
    openEveryDevice(before, nodes);
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    QSet<int> written;
    for (auto sensor = before.cbegin(); sensor != before.cend(); ++sensor) {
        if (sensor.key() % 7 != 0)
            continue;
        Sensor other = sensor.value();
        other.setLastValue(QStringLiteral("read elsewhere"));
        data->updateItem(other, accountIdentifier(m_account));
        written.insert(sensor.key());
    }
    QVERIFY(!written.isEmpty());

    QSet<int> announced;
    QVERIFY(reloadCollectingAnnounced(announced));

    QCOMPARE(announced, written);
    for (const HierarchyIdList &children : std::as_const(nodes)) {
        for (const HierarchyId &node : children) {
            const Sensor sensor = data->sensor(m_devices->data(node).storageId());
            QCOMPARE(sensor, before.value(sensor.objId()));
        }
    }
}

// A refresh skips reading the rows of the sensors and of the tree that the server sends as they were; whatever one
// change on the server does to one row (a field, its place among the device's rows, its device, its id beside the
// same bytes), the storage then holds what reading everything anew gives, and announces the changed records and
// rows.
void TestDeviceSync::refreshBringsEveryChangeOfTheServer_data()
{
    QTest::addColumn<ServerChange>("change");
    const QMetaEnum changes = QMetaEnum::fromType<ServerChange>();
    for (int i = 0; i < changes.keyCount(); ++i)
        QTest::newRow(changes.key(i)) << ServerChange(changes.value(i));
}

void TestDeviceSync::refreshBringsEveryChangeOfTheServer()
{
    QFETCH(ServerChange, change);
    QHash<int, Sensor> sensors;
    QMap<HierarchyId, HierarchyIdList> nodes;
    openEveryDevice(sensors, nodes);
    const StoredSensors before = storedSensors(*m_devices);
    const std::optional<QSet<int>> changed = changeOnTheServer(change, before);
    QVERIFY(changed);

    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    QSet<int> updated;
    connect(data, &AbstractObjectDataStorage::itemsUpdated, this, [&updated, data](const StorageIdList &ids) {
        for (const StorageId &id : ids) {
            if (id.type() == Vrax::SensorType)
                updated.insert(data->objectId(id));
        }
    });
    const auto disconnectData = qScopeGuard([this, data] { disconnect(data, nullptr, this, nullptr); });
    QSignalSpy treeChanges(m_devices.get(), &AbstractObjectHierarchyStorage::childrenModified);
    QSet<int> announced;
    QVERIFY(reloadCollectingAnnounced(announced));

    const StoredSensors after = storedSensors(*m_devices);
    const StoredSensors expected = freshRead();
    QCOMPARE(after.sensorsOfDevice, expected.sensorsOfDevice);
    QCOMPARE(after.records.size(), expected.records.size());
    for (auto record = expected.records.cbegin(); record != expected.records.cend(); ++record) {
        Sensor sensor = record.value();
        sensor.setAccountSqlId(AccountId);
        QCOMPARE(after.records.value(record.key()), sensor);
    }
    QCOMPARE(after.containers.size(), expected.containers.size());
    for (auto container = expected.containers.cbegin(); container != expected.containers.cend(); ++container) {
        PGDObject object = container.value();
        object.setAccountSqlId(AccountId);
        QCOMPARE(after.containers.value(container.key()), object);
    }
    for (const int id : *changed)
        QVERIFY2(updated.contains(id), qPrintable(QString::number(id)));
    if (after.sensorsOfDevice != before.sensorsOfDevice)
        QVERIFY(!treeChanges.isEmpty());
    compareDeviceCountsWithSensors();
}

std::optional<QSet<int>> TestDeviceSync::changeOnTheServer(ServerChange change, const StoredSensors &stored)
{
    const auto paused = [&stored](int id) {
        const int status = stored.records.value(id).statusRaw();
        return status == Vrax::RawStatusPausedByUser || status == Vrax::RawStatusPausedByDependency
            || status == Vrax::RawStatusPausedBySchedule || status == Vrax::RawStatusPausedByLicense
            || status == Vrax::RawStatusPaused;
    };
    const auto device = std::find_if(
        stored.sensorsOfDevice.cbegin(), stored.sensorsOfDevice.cend(), [&paused](const QList<int> &sensors) {
            return sensors.size() >= 2 && !paused(sensors.at(0)) && !paused(sensors.at(1));
        });
    if (device == stored.sensorsOfDevice.cend())
        return std::nullopt;
    const auto other = std::find_if(stored.sensorsOfDevice.cbegin(), stored.sensorsOfDevice.cend(),
        [&device](const QList<int> &sensors) { return sensors != *device && !sensors.isEmpty(); });
    const int first = device->at(0);
    const int second = device->at(1);
    const Sensor &sensor = stored.records.value(second);
    QSet<int> changed { second };
    bool done = false;
    m_server.simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) {
        const QString user = m_server.user();
        const int status = set.node(second)->baseStatus;
        switch (change) {
        case ServerChange::Status:
            done = set.setSensorStatus(second,
                status == VraxSim::Status::Down ? int(VraxSim::Status::Warning) : int(VraxSim::Status::Down),
                set.node(second)->message);
            break;
        case ServerChange::Message:
            done = set.setSensorStatus(second, status, QStringLiteral("Another message"));
            break;
        case ServerChange::Name:
            done = set.rename(second, QStringLiteral("Renamed sensor"), user);
            break;
        case ServerChange::Priority:
            done = set.setPriority(second, sensor.priority() == 5 ? 1 : 5);
            break;
        case ServerChange::Favorite:
            done = set.toggleFavorite(second);
            break;
        case ServerChange::Paused:
            done = set.pause(second, QStringLiteral("Paused for the test"), 0, user);
            break;
        case ServerChange::DeviceRenamed:
            done = set.rename(device.key(), QStringLiteral("Renamed device"), user);
            changed = QSet<int>(device->cbegin(), device->cend());
            break;
        case ServerChange::DevicePriority:
            done = set.setPriority(device.key(), stored.containers.value(device.key()).priority() == 5 ? 1 : 5);
            changed.clear();
            break;
        case ServerChange::SwappedWithTheOneBefore:
            done = set.setPosition(second, QStringLiteral("up"));
            changed.clear();
            break;
        case ServerChange::MovedToTheEnd:
            done = set.setPosition(first, QStringLiteral("bottom"));
            changed.clear();
            break;
        case ServerChange::CopiedToAnotherDeviceAndRemoved:
        case ServerChange::CopiedWithinItsDeviceAndRemoved: {
            if (other == stored.sensorsOfDevice.cend())
                break;
            const int copy = set.duplicate(second,
                change == ServerChange::CopiedWithinItsDeviceAndRemoved ? device.key() : other.key(), QString(),
                QString());
            done = copy > 0 && set.remove(second);
            // A new record is told as a new row of its device.
            changed.clear();
            break;
        }
        }
    });
    return done ? std::optional<QSet<int>>(changed) : std::nullopt;
}

StoredSensors TestDeviceSync::storedSensors(const AbstractObjectHierarchyStorage &devices)
{
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    StoredSensors stored;
    const std::function<void(const HierarchyId &)> walk = [&](const HierarchyId &id) {
        for (const HierarchyId &child : devices.children(id)) {
            const StorageId key = devices.data(child).storageId();
            if (key.type() == Vrax::SensorType) {
                const Sensor sensor = data->sensor(key);
                stored.sensorsOfDevice[objIdIn(devices, id)].append(sensor.objId());
                stored.records.insert(sensor.objId(), sensor);
            } else {
                const PGDObject container = data->pgdObject(key);
                stored.containers.insert(container.objId(), container);
                walk(child);
            }
        }
    };
    walk(devices.rootId());
    return stored;
}

StoredSensors TestDeviceSync::freshRead()
{
    RAMObjectHierarchyStorage devices(QStringLiteral("deviceStorage"), FreshAccountId);
    RAMObjectHierarchyStorage favorites(QStringLiteral("favDeviceStorage"), FreshAccountId);
    DeviceSync sync(FreshAccountId, &devices, &favorites);
    QSignalSpy complete(&sync, &DeviceSync::refreshComplete);
    sync.init();
    if (!complete.wait(TestWaits::bound))
        return {};
    HierarchyIdList all;
    const std::function<void(const HierarchyId &)> collect = [&](const HierarchyId &id) {
        for (const HierarchyId &child : devices.children(id)) {
            if (devices.data(child).storageId().type() == Vrax::DeviceType)
                all.append(child);
            else
                collect(child);
        }
    };
    collect(devices.rootId());
    sync.loadChildren(all);
    if (!complete.wait(TestWaits::bound))
        return {};
    const StoredSensors stored = storedSensors(devices);
    RAMObjectDataStorage::instance()->deleteItemsOfAccount(accountIdentifier(m_freshAccount));
    return stored;
}

VRAX_TEST_MAIN(TestDeviceSync)
#include "tst_devicesync.moc"
