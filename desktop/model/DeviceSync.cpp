#include "desktop/model/DeviceSync.h"

#include "desktop/api/DuplicateObjectRequest.h"
#include "desktop/api/GetAPIv2DeviceIconRequest.h"
#include "desktop/api/GetDeviceIconRequest.h"
#include "desktop/api/GetPGDTreeRequest.h"
#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/MoveObjectRequest.h"
#include "desktop/api/SetPositionRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SensorRowReader.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/JsonRead.h"
#include "desktop/records/JsonRowScanner.h"
#include "desktop/records/SharedTexts.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/DeviceIcons.h"
#include "desktop/widgets/VersionCompare.h"

#include <QJsonArray>
#include <QMap>
#include <QNetworkAccessManager>
#include <QSet>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

namespace DeviceSyncCounts {

bool isContainerType(int type)
{
    return type == Vrax::ProbeType || type == Vrax::GroupType || type == Vrax::DeviceType;
}

} // namespace DeviceSyncCounts

DeviceSync::DeviceSync(
    int sqlId, AbstractObjectHierarchyStorage *deviceStorage, AbstractObjectHierarchyStorage *favoritesStorage)
    : m_sqlId(sqlId)
    , m_deviceStorage(deviceStorage)
    , m_favoritesStorage(favoritesStorage)
    , m_dataStorage(RAMObjectDataStorage::instance())
{ }

QSharedPointer<Account> DeviceSync::account() const
{
    return CentralInformationManager::instance()->sharedAccount(m_sqlId);
}

void DeviceSync::init()
{
    m_networkManager = new QNetworkAccessManager(this);
    m_eventBus = EventBus::instance();
    connect(m_eventBus, &EventBus::refresh, this, &DeviceSync::refreshCalled, Qt::QueuedConnection);
    m_sequence.init(
        this, [this] { networkRequestTimedOut(); }, m_watchdogMs);
    connect(m_dataStorage, &AbstractObjectDataStorage::itemsUpdated, this, &DeviceSync::dataStorageItemsUpdated,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    const QSharedPointer<Account> account = this->account();
    if (!account)
        return;
    if (account->isValid()) {
        m_serverReachable = true;
        reloadDevices();
    }
    connect(
        account.data(), &Account::validityChanged, this, &DeviceSync::onAccountValidityChanged, Qt::QueuedConnection);
}

bool DeviceSync::enterSequence(const Event &event, bool accountMustBeValid)
{
    const auto usable = [this, accountMustBeValid] {
        const QSharedPointer<Account> account = this->account();
        return account && (!accountMustBeValid || account->isValid());
    };
    return m_sequence.enter(event, usable, [this](const Event &queued) { return startEvent(queued); });
}

bool DeviceSync::startEvent(const Event &event)
{
    switch (event.type) {
    case LoadChildren:
        loadChildren(event.parentHierarchyIds);
        return true;
    case ReloadDevices:
        reloadDevicesFor(event.forPoll);
        return true;
    case LoadDeviceIcon:
        loadDeviceIcon(event.deviceIcon, event.useAPIv2, event.signalNewDeviceIcon);
        return true;
    case MoveNode:
        startMove(event);
        return true;
    case CloneNode:
        startClone(event);
        return true;
    default:
        return false;
    }
}

void DeviceSync::finishSequence()
{
    m_sequence.finish([this](const Event &event) { return startEvent(event); });
}

QObject *DeviceSync::takeCurrentSender()
{
    QObject *request = sender();
    return m_sequence.release(request) ? request : nullptr;
}

void DeviceSync::connectStorageSignals()
{
    connect(m_dataStorage, &AbstractObjectDataStorage::itemsUpdated, this, &DeviceSync::dataStorageItemsUpdated,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(m_deviceStorage, &AbstractObjectHierarchyStorage::childrenModified, this,
        &DeviceSync::hierarchyStorageChildrenModified, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void DeviceSync::disconnectStorageSignals()
{
    disconnect(m_dataStorage, &AbstractObjectDataStorage::itemsUpdated, this, &DeviceSync::dataStorageItemsUpdated);
    disconnect(m_deviceStorage, &AbstractObjectHierarchyStorage::childrenModified, this,
        &DeviceSync::hierarchyStorageChildrenModified);
}

void DeviceSync::reloadDevices()
{
    reloadDevicesFor(false);
}

void DeviceSync::reloadDevicesFor(bool poll)
{
    if (m_sequence.ongoingOperation() == ReloadDevices)
        return;
    Event event;
    event.type = ReloadDevices;
    event.forPoll = poll;
    if (!enterSequence(event))
        return;
    m_reloadForPoll = poll;
    requestDeviceTree(account().data());
}

void DeviceSync::refreshCalled(int sqlId, bool automatic)
{
    if (sqlId != m_sqlId)
        return;
    if (!treeCoversRefresh(automatic)) {
        reloadDevicesFor(true);
        return;
    }
    // What waits for the poll's load (the status bar's refresh, the details) hears what the tree in hand counts; a
    // load on its way tells when it ends.
    if (m_sequence.ongoingOperation() != ReloadDevices) {
        publishStatusCounts();
        emit refreshComplete();
    }
}

// A poll that makes the account valid loads the tree, and the same poll's refresh follows; the window's poll and the
// timer's first one come together at start. A tree asked for after the poll of the account's status was sent is at
// least as new as that poll's news, and a tree younger than half the poll interval is as new as the timer asks a tree
// to be.
bool DeviceSync::treeCoversRefresh(bool automatic) const
{
    if (!m_treeAsked.isValid())
        return false;
    const QSharedPointer<Account> account = this->account();
    // A status that gave the account another server id renames the key of everything stored for it: sensors asked
    // for below a device of the old tree would find no device of the new key to go below.
    if (account && accountIdentifier(account.data()) != m_treeKey)
        return false;
    if (account && account->askedSinceAppliedPoll(m_treeAskedAtPoll))
        return true;
    return automatic && m_treeAsked.elapsed() < FreshTreeMs;
}

void DeviceSync::forgetTreeDigests()
{
    m_treeDigests.clear();
}

void DeviceSync::forgetTreeRequest()
{
    m_treeAsked.invalidate();
    m_treeAskedAtPoll = -1;
}

void DeviceSync::forgetSensorRequests()
{
    for (const HierarchyId &id : qAsConst(m_parentsToLoad))
        m_sensorsAsked.remove(id);
}

void DeviceSync::requestDeviceTree(Account *account)
{
    m_treeAsked.start();
    m_treeAskedAtPoll = account ? account->statusPolls() : -1;
    auto *request = new GetPGDTreeRequest(m_networkManager, account, this);
    // Read batch by batch: a document of the whole tree grows its buffers a page at a time, and every thread
    // growing its heap at once makes them wait on one another.
    request->setTableBatchRows(TreeBatchRows);
    request->setTableBatchReader([this, request](QByteArrayView rows, const QList<QByteArrayView> &eachRow) {
        return readTreeBatch(request, rows, eachRow);
    });
    connect(request, &BaseRequest::tableReadStarted, this, &DeviceSync::treeTableStarted);
    connect(request, &BaseRequest::tableRowsReceived, this, &DeviceSync::treeRowsReceived);
    connect(request, &AbstractRequest::jsonReceived, this, &DeviceSync::devicesReceived);
    connect(request, &BaseRequest::error, this, &DeviceSync::refreshError);
    m_sequence.begin(ReloadDevices, request);
    request->go();
}

void DeviceSync::treeTableStarted()
{
    if (!m_sequence.isCurrent(sender()))
        return;
    // The server answers with the tree as it stands now: a poll sent while the answer was on its way, as the polls
    // of a start come while a large or slow tree loads, announces nothing that this tree does not show.
    if (const QSharedPointer<Account> account = this->account())
        m_treeAskedAtPoll = account->statusPolls();
    m_pendingTree = std::make_unique<SyncTreeNode>();
    m_pendingTree->objId = -2;
    m_pendingTreeIcons.clear();
    m_pendingTreeDigests.clear();
    m_heldTreeBatches.clear();
    m_pendingTreeRows.clear();
    const QSharedPointer<Account> account = this->account();
    m_treeSameSoFar = !m_treeDigests.isEmpty() && account && accountIdentifier(account.data()) == m_treeKey;
}

void DeviceSync::treeRowsReceived(const QJsonArray &rows)
{
    const QSharedPointer<Account> account = this->account();
    if (!m_sequence.isCurrent(sender()) || !m_pendingTree || !account)
        return;
    readHeldTreeBatches(*account);
    const bool svgIcons = hasSvgIcons(*account);
    for (const QJsonValue &row : JsonRead::storableRows(rows, Q_FUNC_INFO)) {
        auto object = std::make_unique<PGDObject>();
        object->readJson(row.toObject(), svgIcons);
        addTreeObject(std::move(object), account->server());
    }
}

bool DeviceSync::readTreeBatch(const QObject *request, QByteArrayView rows, const QList<QByteArrayView> &eachRow)
{
    const QSharedPointer<Account> account = this->account();
    // A superseded request's rows are dropped unread, as treeRowsReceived drops them.
    if (!m_sequence.isCurrent(request) || !m_pendingTree || !account)
        return true;
    const bool svgIcons = hasSvgIcons(*account);
    const quint64 digest = treeDigestOf(rows, svgIcons);
    const qsizetype index = m_pendingTreeDigests.size();
    if (m_treeSameSoFar && index < m_treeDigests.size() && m_treeDigests.at(index) == digest) {
        m_pendingTreeDigests.append(digest);
        m_heldTreeBatches.append(rows.toByteArray());
        return true;
    }
    readHeldTreeBatches(*account);
    const bool read = m_pendingTree && placeTreeBatch(rows, eachRow, *account, svgIcons);
    // A batch left to Qt's parser is never taken for one of the last tree.
    m_pendingTreeDigests.append(read ? digest : 0);
    return read || !m_pendingTree;
}

void DeviceSync::readHeldTreeBatches(const Account &account)
{
    m_treeSameSoFar = false;
    const bool svgIcons = hasSvgIcons(account);
    for (const QByteArray &batch : std::exchange(m_heldTreeBatches, {})) {
        // Held batches were read from the same bytes before; should one be declined now, no tree of this reply is
        // stored rather than one with a hole.
        if (m_pendingTree && !placeTreeBatch(batch, {}, account, svgIcons)) {
            qWarning() << Q_FUNC_INFO << "A batch of the tree read before was declined: the tree is not stored";
            m_pendingTree.reset();
        }
    }
}

bool DeviceSync::placeTreeBatch(
    QByteArrayView rows, const QList<QByteArrayView> &eachRow, const Account &account, bool svgIcons)
{
    // Nothing of a batch the reader declines may reach the tree: the batch is then read again by Qt's parser.
    std::vector<std::unique_ptr<PGDObject>> objects;
    qsizetype skipped = 0;
    if (!readTreeRows(rows, eachRow, svgIcons, &objects, &skipped))
        return false;
    JsonRead::warnOfSkippedRows(Q_FUNC_INFO, skipped);
    for (std::unique_ptr<PGDObject> &object : objects)
        addTreeObject(std::move(object), account.server());
    return true;
}

bool DeviceSync::readTreeRows(QByteArrayView rows, const QList<QByteArrayView> &eachRow, bool svgIcons,
    std::vector<std::unique_ptr<PGDObject>> *objects, qsizetype *skipped)
{
    QList<quint64> digests;
    digests.reserve(eachRow.size());
    QList<qsizetype> unread;
    for (qsizetype i = 0; i < eachRow.size(); ++i) {
        digests.append(treeDigestOf(eachRow.at(i), svgIcons));
        if (!m_treeRows.contains(digests.last()))
            unread.append(i);
    }
    // A batch read whole is read from its bytes as they came; a storable row's record, null for another.
    const bool readAll = unread.size() == eachRow.size();
    const QByteArray joined = readAll ? QByteArray() : JsonRowScanner::joinedRows(eachRow, unread);
    std::vector<std::unique_ptr<PGDObject>> read;
    JsonRowScanner row(readAll ? rows : QByteArrayView(joined));
    while (row.next()) {
        read.push_back(JsonRead::isStorableRow(row) ? std::make_unique<PGDObject>() : nullptr);
        if (read.back())
            read.back()->readJson(row, svgIcons);
        else
            ++*skipped;
    }
    // The rows read must be the rows the table reader found, one for one.
    if (row.declined() || (!eachRow.isEmpty() && qsizetype(read.size()) != unread.size()))
        return false;
    if (eachRow.isEmpty()) {
        std::copy_if(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()),
            std::back_inserter(*objects), [](const std::unique_ptr<PGDObject> &object) { return bool(object); });
        return true;
    }
    qsizetype next = 0;
    for (qsizetype i = 0; i < eachRow.size(); ++i) {
        std::unique_ptr<PGDObject> object = next < unread.size() && unread.at(next) == i
            ? std::move(read.at(size_t(next++)))
            : std::make_unique<PGDObject>(m_treeRows.value(digests.at(i)));
        if (!object)
            continue;
        m_pendingTreeRows.insert(digests.at(i), *object);
        objects->push_back(std::move(object));
    }
    return true;
}

quint64 DeviceSync::treeDigestOf(QByteArrayView bytes, bool svgIcons) const
{
    return SensorRowReader::digestOf(bytes, m_sqlId * 2 + int(svgIcons));
}

bool DeviceSync::hasSvgIcons(const Account &account)
{
    return isVersionAtLeast(QStringLiteral("19.2.50.2840"), account.version());
}

void DeviceSync::addTreeObject(std::unique_ptr<PGDObject> object, const QString &server)
{
    object->setAccountSqlId(m_sqlId);
    const QString icon = object->icon();
    // Servers too old for vector icons give no icon name: there is nothing to fetch.
    if (!icon.isEmpty() && !m_pendingTreeIcons.contains(icon)) {
        m_pendingTreeIcons.insert(icon);
        if (!isIconQueued(icon) && !isDeviceIconCached(server, icon))
            loadDeviceIcon(icon, false, false);
    }
    SyncTreeNode *parent = findParentNode(m_pendingTree.get(), *object);
    if (!parent)
        parent = m_pendingTree.get();
    // The status bar hears the server's own counts as the tree's root comes; the stored tree's sums follow.
    if (object->objId() == 0) {
        m_statusCounts = object->sensorCounts();
        publishStatusCounts();
    }
    parent->appendChild(std::make_unique<SyncTreeNode>(std::move(object)));
}

// Containers carry the sums of the devices below them; the server's own sums are dropped. A device whose sensors
// are loaded keeps the counts of the sensors it shows, so that a changed tree leaves nothing to count again but the
// devices whose sensors the load after it changes.
StatusStore DeviceSync::countTreeAsShown(SyncTreeNode *node, const AccountKey &key) const
{
    PGDObject *object = node->pgdObject.get();
    if (object && object->type() == Vrax::DeviceType) {
        const StorageId id(*object, key);
        const HierarchyId shown = m_deviceStorage->hierarchyId(id);
        if (shown.isValid() && m_deviceStorage->data(shown).childrenLoaded())
            object->setSensorCounts(m_dataStorage->sensorCounts(id));
        return object->sensorCounts();
    }
    StatusStore sum;
    for (const auto &child : node->children)
        sum += countTreeAsShown(child.get(), key);
    if (object)
        object->setSensorCounts(sum);
    return sum;
}

std::unique_ptr<SyncTreeNode> DeviceSync::takePendingTree()
{
    m_pendingTreeIcons.clear();
    m_heldTreeBatches.clear();
    m_pendingTreeRows.clear();
    m_treeSameSoFar = false;
    return std::exchange(m_pendingTree, nullptr);
}

bool DeviceSync::pendingTreeIsTheLast()
{
    const QSharedPointer<Account> account = this->account();
    if (m_treeSameSoFar && m_pendingTreeDigests == m_treeDigests)
        return true;
    // A reply that matched so far but ended early is a shorter tree.
    if (account)
        readHeldTreeBatches(*account);
    return false;
}

void DeviceSync::devicesReceived(const QJsonObject &jsonObj)
{
    Q_UNUSED(jsonObj)
    if (!takeCurrentSender())
        return;
    // The same tree as the one stored is neither built nor stored again: nothing but this sync changed what it
    // stored (see forgetTreeDigests), and the same bytes make the same records.
    const bool same = m_pendingTree && pendingTreeIsTheLast();
    // The rows of the same tree were held unread: the records of the last one's rows stand for them.
    if (m_pendingTree && !same)
        m_treeRows = std::exchange(m_pendingTreeRows, {});
    const std::unique_ptr<SyncTreeNode> root = takePendingTree();
    const QSharedPointer<Account> account = this->account();
    if (account && root && !same) {
        // The tree's own writes are counted by the tree itself, not as each write is announced: a reload that also
        // reads the sensors would otherwise count every device twice.
        disconnectStorageSignals();
        m_treeKey = accountIdentifier(account.data());
        countTreeAsShown(root.get(), m_treeKey);
        storeTree(root.get(), m_treeKey);
        applyTree(root.get());
        QList<HierarchyObject> favorites;
        favoriteDevicesOfReply(root.get(), &favorites);
        m_favoritesStorage->replaceChildren(m_favoritesStorage->rootId(), favorites);
        connectStorageSignals();
        m_treeDigests = std::exchange(m_pendingTreeDigests, {});
        publishTreeCounts();
    } else if (same) {
        // The status bar waits for the counts of every tree reply; the same tree counts what the stored one counts.
        publishStatusCounts();
    }
    if (m_sequence.ongoingOperation() == ReloadDevices) {
        // A poll's reload leaves out the nodes whose sensors were asked for since that poll was sent.
        const HierarchyIdList open = collectParentsToReload(m_deviceStorage->rootId());
        m_parentsToLoad = m_reloadForPoll ? parentsNotLoadedThisPoll(open) : open;
        loadPendingChildren();
    } else {
        completeRefresh();
    }
}

SyncTreeNode *DeviceSync::findParentNode(SyncTreeNode *root, const PGDObject &object) const
{
    const QList<int> path = object.pathIds();
    return path.size() < 2 ? root : root->parentOnPath(path, 0, object.objId());
}

// All records of the reply in one write: a write per level takes the storage's lock and announces its changes
// once for every probe, group and device that has children.
void DeviceSync::storeTree(SyncTreeNode *root, const AccountKey &key)
{
    QList<SyncTreeNode *> nodes;
    const std::function<void(SyncTreeNode *)> collect = [&nodes, &collect](SyncTreeNode *node) {
        for (const auto &child : node->children) {
            nodes.append(child.get());
            collect(child.get());
        }
    };
    collect(root);
    QList<PGDObject> objects;
    objects.reserve(nodes.size());
    for (const SyncTreeNode *node : qAsConst(nodes))
        objects.append(*node->pgdObject);
    const StorageIdList storageIds = m_dataStorage->updateItems(std::move(objects), key);
    for (qsizetype i = 0; i < nodes.size(); ++i)
        nodes.at(i)->storageId = storageIds.at(i);
}

namespace {

HierarchyObject treeObject(const SyncTreeNode &node)
{
    HierarchyObject object(node.storageId);
    object.setHasChildren(node.children.empty());
    return object;
}

} // namespace

void DeviceSync::applyTree(SyncTreeNode *root)
{
    // One write per level: the models are sent a notice per level of the tree, not one per probe, group and device.
    std::vector<SyncTreeNode *> level { root };
    root->hierarchyId = m_deviceStorage->rootId();
    while (!level.empty()) {
        QList<AbstractObjectHierarchyStorage::ChildrenReplacement> replacements;
        replacements.reserve(qsizetype(level.size()));
        for (const SyncTreeNode *node : level) {
            QList<HierarchyObject> objects;
            objects.reserve(qsizetype(node->children.size()));
            for (const auto &child : node->children)
                objects.append(treeObject(*child));
            replacements.append({ node->hierarchyId, std::move(objects) });
        }
        m_deviceStorage->replaceChildrenOfParents(replacements);
        std::vector<SyncTreeNode *> next;
        for (SyncTreeNode *node : level) {
            if (!placeChildren(node))
                continue;
            for (const auto &child : node->children) {
                if (!child->children.empty())
                    next.push_back(child.get());
                else
                    dropStaleContainers(child->hierarchyId);
            }
        }
        level = std::move(next);
    }
}

bool DeviceSync::placeChildren(SyncTreeNode *node) const
{
    const HierarchyIdList ids = m_deviceStorage->children(node->hierarchyId);
    // A parent that went while the level was written has no rows, and nothing below it is placed.
    if (ids.isEmpty())
        return false;
    QHash<StorageId, HierarchyId> byKey;
    if (ids.size() != qsizetype(node->children.size())) {
        // The storage keeps one row per object: a reply that names an object twice gives fewer rows.
        for (const HierarchyId &id : ids)
            byKey.insert(m_deviceStorage->data(id).storageId(), id);
    }
    for (std::size_t i = 0; i < node->children.size(); ++i) {
        SyncTreeNode *child = node->children.at(i).get();
        child->hierarchyId = byKey.isEmpty() ? ids.at(qsizetype(i)) : byKey.value(child->storageId);
    }
    return true;
}

void DeviceSync::dropStaleContainers(const HierarchyId &leaf)
{
    // Sensors loaded earlier under a node stay; probes, groups and devices no longer below it go.
    if (m_deviceStorage->hasChildren(leaf)
        && m_deviceStorage->data(m_deviceStorage->childAt(leaf, 0)).storageId().type() != Vrax::SensorType)
        m_deviceStorage->replaceChildren(leaf, {});
}

void DeviceSync::favoriteDevicesOfReply(const SyncTreeNode *node, QList<HierarchyObject> *favorites)
{
    for (const auto &child : node->children) {
        if (child->pgdObject->favorite() && child->pgdObject->type() == Vrax::DeviceType)
            favorites->append(treeObject(*child));
    }
    for (const auto &child : node->children)
        favoriteDevicesOfReply(child.get(), favorites);
}

HierarchyIdList DeviceSync::collectParentsToReload(const HierarchyId &id) const
{
    HierarchyIdList result;
    const HierarchyIdList children = m_deviceStorage->children(id);
    for (const HierarchyId &child : children) {
        if (!m_deviceStorage->data(child).childrenLoaded())
            continue;
        const HierarchyId first = m_deviceStorage->childAt(child, 0);
        if (!first.isValid() || m_deviceStorage->data(first).storageId().type() == Vrax::SensorType)
            result.append(child);
        else
            result.append(collectParentsToReload(child));
    }
    return result;
}

void DeviceSync::loadPendingChildren()
{
    const QSharedPointer<Account> account = this->account();
    if (account && account->isValid() && !m_parentsToLoad.isEmpty()) {
        requestChildren();
        return;
    }
    completeRefresh();
}

void DeviceSync::completeRefresh()
{
    // The row reader's parser memory is as large as a batch of sensors: an idle sync thread holds none of it.
    JsonRowScanner::releaseThreadWorkspace();
    emit refreshComplete();
    finishSequence();
}

void DeviceSync::loadChildren(const HierarchyIdList &parentHierarchyIds)
{
    Event event;
    event.type = LoadChildren;
    event.parentHierarchyIds = parentHierarchyIds;
    if (!enterSequence(event))
        return;
    m_parentsToLoad = parentsNotLoadedThisPoll(parentHierarchyIds);
    m_sequence.begin(LoadChildren, nullptr);
    requestChildren();
}

void DeviceSync::loadChildrenOfList(const QStringList &expandedPGDObjects)
{
    const QSharedPointer<Account> account = this->account();
    if (!account || !account->isValid())
        return;
    const AccountKey key = accountIdentifier(account.data());
    HierarchyIdList parents;
    for (const QString &text : expandedPGDObjects) {
        bool ok = false;
        const int objId = text.toInt(&ok);
        if (!ok)
            continue;
        const StorageId device = m_dataStorage->storageId(objId, Vrax::DeviceType, key);
        if (device.isValid()) {
            parents.append(m_deviceStorage->hierarchyId(device));
            continue;
        }
        const StorageId group = m_dataStorage->storageId(objId, Vrax::GroupType, key);
        if (!group.isValid())
            continue;
        const HierarchyId node = m_deviceStorage->hierarchyId(group);
        if (!m_deviceStorage->hasChildren(node))
            parents.append(node);
    }
    loadChildren(parents);
}

void DeviceSync::requestChildren()
{
    markSensorsAsked();
    m_sensorParts = sensorFilterParts();
    m_sensorPart = 0;
    if (m_sensorParts.isEmpty()) {
        // Whoever waits for the sensors hears that the storage holds them as asked.
        m_parentsToLoad.clear();
        completeRefresh();
        return;
    }
    requestSensorPart();
}

// The sensors of a node are asked for once a poll: the navigation's opening of a device, the device page and the
// reload of the tree for a poll all ask for them, in any order. Sensors asked for after a poll was sent are at least as
// new as that poll's news.
HierarchyIdList DeviceSync::parentsNotLoadedThisPoll(const HierarchyIdList &parents)
{
    forgetSensorRequestsOfEarlierPolls();
    HierarchyIdList result;
    std::copy_if(parents.cbegin(), parents.cend(), std::back_inserter(result),
        [this](const HierarchyId &id) { return !m_sensorsAsked.contains(id); });
    return result;
}

void DeviceSync::markSensorsAsked()
{
    forgetSensorRequestsOfEarlierPolls();
    if (m_sensorsAskedAtPoll <= 0)
        return;
    for (const HierarchyId &id : qAsConst(m_parentsToLoad))
        m_sensorsAsked.insert(id);
}

void DeviceSync::forgetSensorRequestsOfEarlierPolls()
{
    const QSharedPointer<Account> account = this->account();
    const int poll = account ? account->statusPolls() : 0;
    if (poll == m_sensorsAskedAtPoll)
        return;
    m_sensorsAskedAtPoll = poll;
    m_sensorsAsked.clear();
}

QStringList DeviceSync::sensorFilterParts() const
{
    QStringList parts;
    QString filter;
    int expectedSensors = 0;
    for (const HierarchyId &id : qAsConst(m_parentsToLoad)) {
        const StorageId key = m_deviceStorage->data(id).storageId();
        const int type = key.type();
        const PGDObject object = m_dataStorage->pgdObject(key);
        const int objId = object.objId();
        // An object that left the cache has no number to ask for; asking for -1 would fetch the wrong rows. Its node
        // may be gone from the tree too by the time the request is made, and say nothing of its kind.
        if (objId == -1)
            continue;
        if (type != Vrax::GroupType && type != Vrax::DeviceType) {
            qWarning() << Q_FUNC_INFO << "loadChildren called for parent objId (" << objId << ") but its type (" << type
                       << ") is not supported.";
            continue;
        }
        const QString item = QStringLiteral("&filter_parentid=%1").arg(objId);
        const int sensors = type == Vrax::DeviceType ? object.sensorCounts().total() : 0;
        if (!filter.isEmpty()
            && (filter.size() + item.size() > MaxSensorFilterChars || expectedSensors + sensors > MaxSensorsPerPart)) {
            parts.append(std::exchange(filter, {}));
            expectedSensors = 0;
        }
        filter += item;
        expectedSensors += sensors;
    }
    if (!filter.isEmpty())
        parts.append(filter);
    return parts;
}

void DeviceSync::requestSensorPart()
{
    auto *request = new GetSensorsRequest(m_networkManager, account().data(), Vrax::SensorsRequestTypes(),
        GetSensorsRequest::ProbeGroupDevice, Qt::AscendingOrder, m_sensorParts.at(m_sensorPart), this);
    request->setTableBatchRows(SensorBatchRows);
    request->setTableBatchReader([this, request](QByteArrayView rows, const QList<QByteArrayView> &eachRow) {
        return readSensorBatch(request, rows, eachRow);
    });
    connect(request, &BaseRequest::tableReadStarted, this, &DeviceSync::sensorTableStarted);
    connect(request, &BaseRequest::tableRowsReceived, this, &DeviceSync::sensorRowsReceived);
    connect(request, &AbstractRequest::jsonReceived, this, &DeviceSync::nodesFound);
    connect(request, &BaseRequest::error, this, &DeviceSync::refreshError);
    m_sequence.continueWith(request);
    request->go();
}

void DeviceSync::sensorTableStarted()
{
    // The rows of the parts before this one are kept: the load stores them all together.
    if (m_sequence.isCurrent(sender()) && m_sensorPart == 0)
        clearPendingSensors();
}

void DeviceSync::sensorRowsReceived(const QJsonArray &rows)
{
    if (!m_sequence.isCurrent(sender()))
        return;
    const QJsonArray storable = JsonRead::storableRows(rows, m_skippedSensorRows);
    SensorRowReader::Batch batch;
    batch.sensors = Sensor::listOfRows(storable, 0, storable.size(), m_sqlId, m_pendingTexts);
    for (const Sensor &sensor : std::as_const(batch.sensors))
        batch.places.append({ sensor.objId(), sensor.parentId() });
    keepPendingSensors(std::move(batch));
}

bool DeviceSync::readSensorBatch(const QObject *request, QByteArrayView rows, const QList<QByteArrayView> &eachRow)
{
    // A superseded request's rows are dropped unread, as sensorRowsReceived drops them.
    if (!m_sequence.isCurrent(request))
        return true;
    const QSharedPointer<Account> account = this->account();
    const AccountKey key = account ? accountIdentifier(account.data()) : AccountKey();
    std::optional<SensorRowReader::Batch> batch = SensorRowReader::readChanged(
        rows, eachRow, m_sqlId, key, m_sensorsStored ? m_dataStorage : nullptr, m_pendingTexts);
    if (!batch)
        return false;
    m_skippedSensorRows += batch->skipped;
    keepPendingSensors(std::move(*batch));
    return true;
}

// A refresh finds most sensors as they were: their records are let go at once, so that the reply's records are not
// all held until its end only to be found equal then.
void DeviceSync::keepPendingSensors(SensorRowReader::Batch batch)
{
    const QSharedPointer<Account> account = this->account();
    const AccountKey key = account ? accountIdentifier(account.data()) : AccountKey();
    m_pendingRows.append(batch.places);
    QList<Sensor> &sensors = batch.sensors;
    QList<quint64> &digests = batch.digests;
    const bool digested = !digests.isEmpty();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < sensors.size(); ++i) {
        Sensor &sensor = sensors[i];
        if (m_sensorsStored
            && (digested ? m_dataStorage->holdsAsRead(sensor, key, digests.at(i))
                         : m_dataStorage->holdsAsIs(sensor, key)))
            continue;
        if (kept != i) {
            sensors[kept] = std::move(sensor);
            if (digested)
                digests[kept] = digests.at(i);
        }
        ++kept;
    }
    if (kept == 0)
        return;
    if (kept < sensors.size()) {
        sensors
            = QList<Sensor>(std::make_move_iterator(sensors.begin()), std::make_move_iterator(sensors.begin() + kept));
        digests.resize(digested ? kept : 0);
    }
    m_pendingSensors.append(std::move(sensors));
    m_pendingDigests.append(std::move(digests));
}

void DeviceSync::clearPendingSensors()
{
    m_pendingRows.clear();
    m_pendingSensors.clear();
    m_pendingDigests.clear();
    m_pendingTexts = SharedTexts();
    m_skippedSensorRows = 0;
}

void DeviceSync::nodesFound(const QJsonObject &jsonObj)
{
    Q_UNUSED(jsonObj)
    if (!takeCurrentSender())
        return;
    if (++m_sensorPart < m_sensorParts.size()) {
        requestSensorPart();
        return;
    }
    m_sensorParts.clear();
    JsonRead::warnOfSkippedRows(Q_FUNC_INFO, m_skippedSensorRows);
    if (const QSharedPointer<Account> account = this->account()) {
        const AccountKey key = accountIdentifier(account.data());
        disconnectStorageSignals();
        QSet<HierarchyId> changedDevices;
        if (m_pendingRows.isEmpty()) {
            for (const HierarchyId &id : qAsConst(m_parentsToLoad)) {
                if (!m_deviceStorage->hasChildren(id) && m_deviceStorage->replaceChildren(id, {}))
                    changedDevices.insert(id);
            }
        } else {
            changedDevices = parentsOfPendingSensors(key);
            const QMap<HierarchyId, QList<HierarchyObject>> sensorsByParent = storeSensors(key);
            QList<AbstractObjectHierarchyStorage::ChildrenReplacement> replacements;
            replacements.reserve(m_parentsToLoad.size());
            for (const HierarchyId &id : qAsConst(m_parentsToLoad))
                replacements.append({ id, sensorsByParent.value(id) });
            for (const HierarchyId &id : m_deviceStorage->replaceChildrenOfParents(replacements))
                changedDevices.insert(id);
        }
        recountDevices(changedDevices);
        connectStorageSignals();
    }
    clearPendingSensors();
    m_parentsToLoad.clear();
    completeRefresh();
}

QSet<HierarchyId> DeviceSync::parentsOfPendingSensors(const AccountKey &key) const
{
    QSet<int> objIds;
    for (const QList<Sensor> &sensors : m_pendingSensors) {
        for (const Sensor &sensor : sensors)
            objIds.insert(sensor.parentId());
    }
    QSet<HierarchyId> parents;
    for (const int objId : qAsConst(objIds))
        parents.insert(m_deviceStorage->hierarchyId(m_dataStorage->storageId(objId, Vrax::DeviceType, key)));
    parents.remove(HierarchyId());
    return parents;
}

// The changed records batch by batch, each let go once stored, so that they are never all held twice, in the batches
// and in the storage; then every row of the reply in its place below its device.
QMap<HierarchyId, QList<HierarchyObject>> DeviceSync::storeSensors(const AccountKey &key)
{
    for (qsizetype i = 0; i < m_pendingSensors.size(); ++i) {
        // Handed over, so that the records move into the storage instead of being copied.
        m_dataStorage->updateItems(std::exchange(m_pendingSensors[i], {}), key, m_pendingDigests.at(i));
    }
    m_sensorsStored = true;
    QMap<HierarchyId, QList<HierarchyObject>> sensorsByParent;
    int previousParent = -1;
    // The rows of a device come one after another: its list is looked up once per run of them, not once per row.
    QList<HierarchyObject> *rowsOfParent = nullptr;
    for (const SensorRowReader::Place &row : qAsConst(m_pendingRows)) {
        if (row.parentId != previousParent || !rowsOfParent) {
            previousParent = row.parentId;
            rowsOfParent = &sensorsByParent[m_deviceStorage->hierarchyId(
                m_dataStorage->storageId(previousParent, Vrax::DeviceType, key))];
        }
        const StorageId id(row.objId, Vrax::SensorType, key);
        rowsOfParent->append(HierarchyObject(id.isValid() ? id : StorageId()));
    }
    return sensorsByParent;
}

void DeviceSync::refreshError(VraxError::ErrorCode code, const QString &message)
{
    Q_UNUSED(message)
    if (!takeCurrentSender())
        return;
    clearPendingSensors();
    m_sensorParts.clear();
    // The next refresh asks again, whatever the failed load was asked for after.
    forgetTreeRequest();
    forgetTreeDigests();
    forgetSensorRequests();
    takePendingTree();
    qWarning() << Q_FUNC_INFO << "Error" << code << " - Could not load children";
    completeRefresh();
}

void DeviceSync::requestError(VraxError::ErrorCode code, const QString &message)
{
    Q_UNUSED(message)
    QObject *request = sender();
    if (!takeCurrentSender())
        return;
    qWarning() << Q_FUNC_INFO << "Error" << code << "from request" << request;
    finishSequence();
}

void DeviceSync::requestSuccess()
{
    if (takeCurrentSender())
        finishSequence();
}

void DeviceSync::networkRequestTimedOut()
{
    if (!m_sequence.isBusy()) {
        qWarning() << Q_FUNC_INFO
                   << "Network request timer timed out but no operation was ongoing. Sequence not properly finished?";
        return;
    }
    qDebug() << Q_FUNC_INFO << "Network request timed out during operation" << m_sequence.ongoingOperation();
    forgetTreeRequest();
    forgetTreeDigests();
    completeRefresh();
}

// The storage is shared by every account's sync and announces all their writes: only this account's objects
// concern this tree. One favourites rebuild per write covers every device in it.
void DeviceSync::dataStorageItemsUpdated(const StorageIdList &ids)
{
    const QSharedPointer<Account> account = this->account();
    if (!account)
        return;
    const AccountKey key = accountIdentifier(account.data());
    bool inTree = false;
    bool favoritesStale = false;
    for (const StorageId &id : ids) {
        if (id.accountKey() != key)
            continue;
        if (id.type() != Vrax::SensorType)
            forgetTreeDigests();
        switch (id.type()) {
        case Vrax::DeviceType: {
            const bool favorite = m_dataStorage->pgdObject(id).favorite();
            const HierarchyId favoriteNode = m_favoritesStorage->hierarchyId(id);
            if (favorite && !favoriteNode.isValid())
                favoritesStale = true;
            else if (!favorite && favoriteNode.isValid())
                m_favoritesStorage->removeNode(favoriteNode);
            break;
        }
        case Vrax::ProbeType:
        case Vrax::GroupType:
        case Vrax::SensorType:
            break;
        default:
            continue;
        }
        inTree = inTree || m_deviceStorage->hierarchyId(id).isValid();
    }
    if (favoritesStale)
        rebuildFavorites();
    if (inTree)
        scheduleSensorStatusUpdate();
}

// A reload changes many records at once and each change arrives on its own: one recount after them all settles
// the counts, where a recount per change would walk the whole tree hundreds of times.
void DeviceSync::scheduleSensorStatusUpdate()
{
    if (m_statusUpdateQueued)
        return;
    m_statusUpdateQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_statusUpdateQueued = false;
            updateSensorStatus();
        },
        Qt::QueuedConnection);
}

void DeviceSync::rebuildFavorites()
{
    QList<HierarchyObject> favorites;
    const QList<StorageId> keys = collectFavoriteDevices(m_deviceStorage->rootId());
    for (const StorageId &key : keys)
        favorites.append(HierarchyObject(key));
    m_favoritesStorage->replaceChildren(m_favoritesStorage->rootId(), favorites);
}

QList<StorageId> DeviceSync::collectFavoriteDevices(const HierarchyId &id) const
{
    QList<StorageId> result;
    const HierarchyIdList children = m_deviceStorage->children(id);
    for (const HierarchyId &child : children) {
        const StorageId key = m_deviceStorage->data(child).storageId();
        if (key.type() == Vrax::DeviceType) {
            if (m_dataStorage->pgdObject(key).favorite())
                result.append(key);
        } else if (m_deviceStorage->hasChildren(child)) {
            result.append(collectFavoriteDevices(child));
        }
    }
    return result;
}

void DeviceSync::hierarchyStorageChildrenModified(const HierarchyChangeBatch &changes)
{
    forgetTreeDigests();
    for (const HierarchyParentChanges &parentChanges : changes) {
        for (const HierarchyChange &change : parentChanges.second) {
            if (change.type != HierarchyChange::Removed)
                continue;
            recountSensorStatus();
            return;
        }
    }
}

void DeviceSync::onAccountValidityChanged()
{
    const bool wasReachable = m_serverReachable;
    const QSharedPointer<Account> account = this->account();
    m_serverReachable = !(account && !account->isValid() && account->errorCode() == VraxError::CouldNotConnect);
    if (!wasReachable && m_serverReachable)
        reloadDevices();
    else if (wasReachable && !m_serverReachable)
        clearDeviceTree();
}

void DeviceSync::clearDeviceTree()
{
    forgetTreeRequest();
    forgetTreeDigests();
    const HierarchyId root = m_deviceStorage->rootId();
    m_deviceStorage->replaceChildren(root, {});
    HierarchyObject rootData = m_deviceStorage->data(root);
    rootData.setMoreAvailable(false);
    m_deviceStorage->setRootData(rootData);
}

bool DeviceSync::isIconQueued(const QString &iconName) const
{
    for (const Event &event : m_sequence.queue()) {
        if (event.type == LoadDeviceIcon && event.deviceIcon == iconName)
            return true;
    }
    return false;
}

void DeviceSync::loadDeviceIcon(const QString &deviceIcon, bool useAPIv2, bool signalNewDeviceIcon)
{
    Event event;
    event.type = LoadDeviceIcon;
    event.deviceIcon = deviceIcon;
    event.useAPIv2 = useAPIv2;
    event.signalNewDeviceIcon = signalNewDeviceIcon;
    if (enterSequence(event))
        requestDeviceIcon(event);
}

void DeviceSync::requestDeviceIcon(const Event &event)
{
    Account *account = this->account().data();
    BaseRequest *request = event.useAPIv2
        ? static_cast<BaseRequest *>(new GetAPIv2DeviceIconRequest(m_networkManager, account, event.deviceIcon, this))
        : new GetDeviceIconRequest(m_networkManager, account, event.deviceIcon, this);
    connect(request, &BaseRequest::success, this, &DeviceSync::requestSuccess);
    connect(request, &BaseRequest::error, this, &DeviceSync::requestError);
    if (event.signalNewDeviceIcon) {
        const QString icon = event.deviceIcon;
        connect(request, &BaseRequest::success, this, [this, icon] { emit deviceIconReceived(icon); });
    }
    m_sequence.begin(LoadDeviceIcon, request);
    request->go();
}

// Moves and clones: each node becomes one or two queued events, each event one request; after the last of a series
// the tree is reloaded and the views are told.

void DeviceSync::moveNodes(const HierarchyIdList &nodeIds, const HierarchyId &newParentId, int newPosition)
{
    const int queuedBefore = m_sequence.queue().size();
    for (auto it = nodeIds.crbegin(); it != nodeIds.crend(); ++it) {
        if (!m_deviceStorage->data(*it).storageId().isValid())
            continue;
        Event event;
        event.type = MoveNode;
        event.nodeId = *it;
        event.newParentId = newParentId;
        event.newPosition = newPosition;
        m_sequence.enqueue(event);
        if (m_deviceStorage->parent(*it) != newParentId) {
            event.newParentId = HierarchyId();
            m_sequence.enqueue(event);
        }
    }
    if (m_sequence.queue().size() == queuedBefore) {
        // Nothing left to move: the views waiting for this move are released all the same.
        emit nodesMoved();
        return;
    }
    if (!m_sequence.isBusy())
        finishSequence();
}

void DeviceSync::startMove(const Event &event)
{
    const QSharedPointer<Account> account = this->account();
    const int objId = getNodeObjId(event.nodeId);
    const bool stays = event.newParentId == HierarchyId() || event.newParentId == m_deviceStorage->parent(event.nodeId);
    const int targetId = stays ? -1 : getNodeObjId(event.newParentId);
    if (!account || objId == -1 || (!stays && targetId == -1)) {
        moveFinished();
        return;
    }
    const int position = event.newPosition * 10 + 1;
    BaseRequest *request = stays
        ? static_cast<BaseRequest *>(new SetPositionRequest(m_networkManager, account.data(), objId, position))
        : new MoveObjectRequest(m_networkManager, account.data(), objId, position, targetId);
    connect(request, &BaseRequest::success, this, &DeviceSync::moveSuccess);
    connect(request, &BaseRequest::error, this, &DeviceSync::moveError);
    m_sequence.begin(MoveNode, request);
    request->go();
}

void DeviceSync::moveSuccess()
{
    if (takeCurrentSender())
        moveFinished();
}

void DeviceSync::moveError(VraxError::ErrorCode code, const QString &message)
{
    Q_UNUSED(message)
    if (!takeCurrentSender())
        return;
    qWarning() << Q_FUNC_INFO << "Error" << code << " - Could not move node!";
    moveFinished();
}

void DeviceSync::moveFinished()
{
    finishQueuedSeries(MoveNode, &DeviceSync::nodesMoved);
}

void DeviceSync::finishQueuedSeries(int type, void (DeviceSync::*finished)())
{
    if (m_sequence.queue().isEmpty() || m_sequence.queue().first().type != type) {
        reloadDevices();
        emit(this->*finished)();
    }
    finishSequence();
}

void DeviceSync::cloneNodes(const HierarchyIdList &nodeIds, const HierarchyId &newParentId, const QStringList &newNames)
{
    const int queuedBefore = m_sequence.queue().size();
    for (int i = 0; i < nodeIds.size(); ++i) {
        if (!m_deviceStorage->data(nodeIds.at(i)).storageId().isValid())
            continue;
        Event event;
        event.type = CloneNode;
        event.nodeId = nodeIds.at(i);
        event.newParentId = newParentId;
        event.newName = newNames.value(i);
        m_sequence.enqueue(event);
    }
    if (m_sequence.queue().size() == queuedBefore) {
        // Nothing left to clone: the views waiting for this clone are released all the same.
        emit nodesCloned();
        return;
    }
    if (!m_sequence.isBusy())
        finishSequence();
}

void DeviceSync::cloneNode(const HierarchyId &nodeId, const HierarchyId &newParentId, const QString &newName,
    const QString &newHost, const QString &newServiceUrl)
{
    if (!m_deviceStorage->data(nodeId).storageId().isValid()) {
        emit nodesCloned();
        return;
    }
    Event event;
    event.type = CloneNode;
    event.nodeId = nodeId;
    event.newParentId = newParentId;
    event.newName = newName;
    event.newHost = newHost;
    event.newServiceUrl = newServiceUrl;
    m_sequence.enqueue(event);
    if (!m_sequence.isBusy())
        finishSequence();
}

bool DeviceSync::isContainer(const HierarchyId &id) const
{
    return DeviceSyncCounts::isContainerType(m_deviceStorage->data(id).storageId().type());
}

void DeviceSync::startClone(const Event &event)
{
    const QSharedPointer<Account> account = this->account();
    const HierarchyId target = event.nodeId == event.newParentId || !isContainer(event.newParentId)
        ? m_deviceStorage->parent(event.newParentId)
        : event.newParentId;
    const int objId = getNodeObjId(event.nodeId);
    const int targetId = getNodeObjId(target);
    if (!account || !account->isValid() || objId == -1 || targetId == -1) {
        cloneFinished();
        return;
    }
    auto *request = new DuplicateObjectRequest(
        m_networkManager, account.data(), objId, targetId, event.newName, event.newHost, event.newServiceUrl);
    connect(request, &BaseRequest::success, this, &DeviceSync::cloneSuccess);
    connect(request, &BaseRequest::error, this, &DeviceSync::cloneError);
    m_sequence.begin(CloneNode, request);
    request->go();
}

void DeviceSync::cloneSuccess()
{
    if (takeCurrentSender())
        cloneFinished();
}

void DeviceSync::cloneError(VraxError::ErrorCode code, const QString &message)
{
    Q_UNUSED(message)
    if (!takeCurrentSender())
        return;
    qWarning() << Q_FUNC_INFO << "Error" << code << " - Could not clone node!";
    cloneFinished();
}

void DeviceSync::cloneFinished()
{
    finishQueuedSeries(CloneNode, &DeviceSync::nodesCloned);
}

int DeviceSync::getNodeObjId(const HierarchyId &id) const
{
    const StorageId key = m_deviceStorage->data(id).storageId();
    switch (key.type()) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType:
        return m_dataStorage->pgdObject(key).objId();
    case Vrax::SensorType:
        return m_dataStorage->sensor(key).objId();
    default:
        qWarning() << Q_FUNC_INFO << "Invalid object type for clone/move operation!";
        return -1;
    }
}

// Sensor status counts: every probe, group and device record carries the counts of the sensors below it, and the
// account's overall counts go to the status bar.

StatusStore DeviceSync::countsOfSensors(const StorageIdList &ids) const
{
    StatusStore counts;
    StorageIdList sensors;
    sensors.reserve(ids.size());
    for (const StorageId &id : ids) {
        if (id.type() == Vrax::SensorType)
            sensors.append(id);
        else
            qWarning() << Q_FUNC_INFO << "Trying to get sensor status from other than sensor, this should not happen!";
    }
    const QList<int> statuses = m_dataStorage->sensorStatuses(sensors);
    for (const int status : statuses)
        ++counts.counterOf(status);
    return counts;
}

StatusStore DeviceSync::countsOfNode(const HierarchyId &id) const
{
    const StorageId key = m_deviceStorage->data(id).storageId();
    if (DeviceSyncCounts::isContainerType(key.type()))
        return countsOf(key);
    return countsOfSensors({ key });
}

StatusStore DeviceSync::sumOfSensorChildren(const HierarchyId &id) const
{
    return countsOfSensors(m_deviceStorage->childKeys(id));
}

PGDObject DeviceSync::countedObject(const StorageId &id) const
{
    const auto counted = m_countedObjects.constFind(id);
    return counted != m_countedObjects.cend() ? *counted : m_dataStorage->pgdObject(id);
}

// The counts alone: most counts stay as they were, and a record's copy per device would cost more than the count.
StatusStore DeviceSync::countsOf(const StorageId &id) const
{
    const auto counted = m_countedObjects.constFind(id);
    return counted != m_countedObjects.cend() ? counted->sensorCounts() : m_dataStorage->sensorCounts(id);
}

bool DeviceSync::storeCounts(const StorageId &id, const StatusStore &counts)
{
    if (countsOf(id) == counts)
        return false;
    PGDObject object = countedObject(id);
    object.setSensorCounts(counts);
    m_countedObjects.insert(id, object);
    return true;
}

void DeviceSync::writeCountedObjects()
{
    const QSharedPointer<Account> account = this->account();
    if (account && !m_countedObjects.isEmpty())
        m_dataStorage->updateItems(m_countedObjects.values(), accountIdentifier(account.data()));
    m_countedObjects.clear();
}

bool DeviceSync::recountFromSensors(const HierarchyId &id)
{
    return storeCounts(m_deviceStorage->data(id).storageId(), sumOfSensorChildren(id));
}

bool DeviceSync::recountLeaves(const HierarchyId &id)
{
    const HierarchyIdList children = m_deviceStorage->children(id);
    if (children.isEmpty()) {
        const HierarchyObject data = m_deviceStorage->data(id);
        return data.childrenLoaded() && DeviceSyncCounts::isContainerType(data.storageId().type())
            && storeCounts(data.storageId(), StatusStore());
    }
    if (m_deviceStorage->data(children.first()).storageId().type() == Vrax::SensorType)
        return recountFromSensors(id);
    bool changed = false;
    for (const HierarchyId &child : children)
        changed |= recountLeaves(child);
    return changed;
}

bool DeviceSync::findStaleCounts(const HierarchyId &id) const
{
    const bool isRoot = id == m_deviceStorage->rootId();
    const HierarchyObject data = m_deviceStorage->data(id);
    const int type = data.storageId().type();
    if (!isRoot && type != Vrax::ProbeType && type != Vrax::GroupType)
        return false;
    const HierarchyIdList children = m_deviceStorage->children(id);
    if (!children.isEmpty()) {
        StatusStore sum;
        for (const HierarchyId &child : children) {
            if (findStaleCounts(child))
                return true;
            sum += countsOfNode(child);
        }
        return !isRoot && countsOf(data.storageId()) != sum;
    }
    return !isRoot && data.childrenLoaded() && countsOf(data.storageId()) != StatusStore();
}

void DeviceSync::recountContainers(const HierarchyId &id)
{
    const HierarchyIdList children = m_deviceStorage->children(id);
    if (children.isEmpty() || m_deviceStorage->data(children.first()).storageId().type() == Vrax::SensorType)
        return;
    for (const HierarchyId &child : children)
        recountContainers(child);
    if (id != m_deviceStorage->rootId())
        storeCounts(m_deviceStorage->data(id).storageId(), sumOfChildren(children));
}

StatusStore DeviceSync::sumOfChildren(const HierarchyIdList &children) const
{
    StatusStore sum;
    for (const HierarchyId &child : children)
        sum += countsOfNode(child);
    return sum;
}

// A load of sensors on a tree counted before changes the counts of the devices whose sensors changed and of the
// containers above them only: a refresh that finds one sensor in a hundred changed counts those, not every sensor.
void DeviceSync::recountDevices(const QSet<HierarchyId> &devices)
{
    // By depth, deepest first: a container sums its children once those below it are counted.
    std::map<int, QSet<HierarchyId>, std::greater<>> containersByDepth;
    const HierarchyId root = m_deviceStorage->rootId();
    for (const HierarchyId &device : devices) {
        if (!recountLeaves(device))
            continue;
        HierarchyIdList above;
        for (HierarchyId id = m_deviceStorage->parent(device); id.isValid() && id != root;
             id = m_deviceStorage->parent(id))
            above.append(id);
        for (qsizetype i = 0; i < above.size(); ++i)
            containersByDepth[int(above.size() - i)].insert(above.at(i));
    }
    if (containersByDepth.empty())
        return;
    for (const auto &level : containersByDepth) {
        for (const HierarchyId &id : level.second)
            storeCounts(m_deviceStorage->data(id).storageId(), sumOfChildren(m_deviceStorage->children(id)));
    }
    writeCountedObjects();
    publishTreeCounts();
}

void DeviceSync::recountSensorStatus()
{
    disconnectStorageSignals();
    updateSensorStatus();
    connectStorageSignals();
}

void DeviceSync::updateSensorStatus()
{
    const HierarchyId root = m_deviceStorage->rootId();
    // Nothing is kept when neither finds a change: the leaves store only changed counts, the search stores none.
    if (!recountLeaves(root) && !findStaleCounts(root))
        return;
    recountContainers(root);
    writeCountedObjects();
    publishTreeCounts();
}

void DeviceSync::publishTreeCounts()
{
    const HierarchyIdList children = m_deviceStorage->children(m_deviceStorage->rootId());
    if (children.isEmpty())
        return;
    if (children.size() > 1) {
        qWarning() << Q_FUNC_INFO
                   << "Only one children is allowed under root node! - overal sensor status will not be updated.";
        return;
    }
    // A tree stored before the account's key was known counts nothing: the counts the status bar has stay.
    if (!m_deviceStorage->data(children.first()).storageId().isValid())
        return;
    const StatusStore counts = countsOfNode(children.first());
    if (counts == m_statusCounts)
        return;
    m_statusCounts = counts;
    publishStatusCounts();
}

void DeviceSync::transitStatus(Vrax::RawStatus oldType, Vrax::RawStatus newType)
{
    if (oldType == newType)
        return;
    adjustStatusCount(oldType, -1);
    adjustStatusCount(newType, +1);
    publishStatusCounts();
}

void DeviceSync::adjustStatusCount(int status, int delta)
{
    if (status < Vrax::RawStatusUnknown || status > Vrax::RawStatusDownPartial)
        return;
    m_statusCounts.counterOf(status) += delta;
}

void DeviceSync::publishStatusCounts()
{
    if (m_eventBus)
        m_eventBus->updateStatus(m_sqlId, m_statusCounts, false);
}

#include "moc_DeviceSync.cpp"
