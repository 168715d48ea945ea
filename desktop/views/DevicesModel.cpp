#include "desktop/views/DevicesModel.h"

#include "desktop/core/StatusStore.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/views/ConnectionErrorText.h"
#include "desktop/views/DeviceModelMimeData.h"
#include "desktop/views/DropRule.h"
#include "desktop/widgets/DeviceIcons.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"

#include <QColor>
#include <QElapsedTimer>
#include <QReadLocker>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int TreeIconSize = 12;

bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

// The sensor counts a row shows beside its name, most urgent first, for a screen reader: "2 Down, 10 Up".
QString countsText(const StatusStore &counts)
{
    static const QList<int> order { 5, 14, 13, 4, 3, 12, 10, 1 };
    QList<QPair<int, int>> shown;
    for (const int status : order)
        shown.append({ status, counts.count(status) });
    return statusCountsText(shown);
}

bool isCloneOrMove(Qt::DropAction action)
{
    return action == Qt::CopyAction || action == Qt::MoveAction;
}

// The parent object and the probe of a dragged row, as the drop rules compare them.
struct DropSource
{
    int kind = 0;
    int parentId = -1;
    int probeId = -1;
    bool blocking = false;
    bool exists = false;
};

DropSource dropSourceOf(const QPersistentModelIndex &index)
{
    DropSource source;
    const QVariant record = index.data(ObjectRoles::ObjectRole);
    source.exists = index.isValid() && record.isValid();
    source.kind = index.data(ObjectRoles::ObjectTypeRole).toInt();
    if (source.kind == Vrax::ProbeType || source.kind == Vrax::GroupType || source.kind == Vrax::DeviceType) {
        const PGDObject object = record.value<PGDObject>();
        source.parentId = object.parentId();
        source.probeId = object.probeId();
        source.blocking = object.fixed();
    } else if (source.kind == Vrax::SensorType) {
        const Sensor sensor = record.value<Sensor>();
        source.parentId = sensor.parentId();
        source.blocking = sensor.isSystemSensor();
    }
    return source;
}

} // namespace

DevicesModel::DevicesModel(AbstractObjectDataStorage *dataStorage, QObject *parent)
    : HierarchyTreeModel(dataStorage, parent)
    , m_headers(MaxColumns)
{
    auto root = std::make_unique<DeviceTreeItem>();
    root->setFetched();
    setRootItem(std::move(root));
    if (m_dataStorage) {
        connect(m_dataStorage, &AbstractObjectDataStorage::displayPropertiesUpdated, this,
            &DevicesModel::storageDataUpdated, Qt::QueuedConnection);
    }
}

DevicesModel::~DevicesModel() = default;

void DevicesModel::addAccount(
    AbstractObjectHierarchyStorage *storage, DeviceSync *sync, Account *account, Loading loading)
{
    if (!storage || !account)
        return;
    auto entry = std::make_unique<DeviceTreeAccount>();
    entry->storage = storage;
    entry->sync = sync;
    entry->account = account;
    connect(storage, &AbstractObjectHierarchyStorage::childrenModified, this, &DevicesModel::storageChildrenModified,
        Qt::QueuedConnection);
    connect(account, &Account::statusUpdated, this, [this, account] { accountChanged(account); });
    connect(account, &Account::validityChanged, this, [this, account] { accountChanged(account); });
    if (sync) {
        connect(this, &DevicesModel::loadChildren, sync, &DeviceSync::loadChildren, Qt::QueuedConnection);
        connect(this, &DevicesModel::loadChildrenForDeviceList, sync, &DeviceSync::loadChildrenOfList);
    }

    // The account's rows are made before the views hear of them, and arrive as one row of the top level: the other
    // accounts' rows keep their expansion and selection, and the views lay out the new subtree once.
    const HierarchyId rootId = storage->rootId();
    auto node = std::make_unique<DeviceTreeItem>(rootId, storage->data(rootId).storageId());
    node->setFetched();
    node->setAccountSqlId(account->sqlId());
    registerItem(node.get());
    if (loading == Loading::InSlices) {
        m_building.push_back(std::move(entry));
        enqueueSubtree(storage, std::move(node));
        return;
    }
    populateChildren(storage, node.get());
    showAccount(std::move(entry), std::move(node));
}

void DevicesModel::subtreeBuilt(AbstractObjectHierarchyStorage *storage, std::unique_ptr<DeviceTreeItem> node)
{
    const int building = buildingIndexOf(storage);
    if (building < 0)
        return;
    std::unique_ptr<DeviceTreeAccount> entry = std::move(m_building[size_t(building)]);
    m_building.erase(m_building.begin() + building);
    showAccount(std::move(entry), std::move(node));
}

void DevicesModel::showAccount(std::unique_ptr<DeviceTreeAccount> entry, std::unique_ptr<DeviceTreeItem> node)
{
    const int row = rootItem()->childCount();
    beginInsertRows(QModelIndex(), row, row);
    m_accounts.push_back(std::move(entry));
    rootItem()->appendChild(std::move(node));
    endInsertRows();
}

void DevicesModel::removeAccount(int sqlId)
{
    const auto ofAccount = [sqlId](const auto &entry) { return entry->account && entry->account->sqlId() == sqlId; };
    // An account whose rows are still being made leaves no row behind; its batches go with the rows made so far.
    const auto building = std::find_if(m_building.begin(), m_building.end(), ofAccount);
    if (building != m_building.end()) {
        unwire(building->get());
        m_building.erase(building);
        return;
    }
    const auto found = std::find_if(m_accounts.begin(), m_accounts.end(), ofAccount);
    if (found == m_accounts.end())
        return;
    const int row = int(found - m_accounts.begin());
    beginRemoveRows(QModelIndex(), row, row);
    forgetInSlices(rootItem()->takeChild(row));
    unwire(found->get());
    m_accounts.erase(found);
    endRemoveRows();
}

void DevicesModel::unwire(DeviceTreeAccount *entry)
{
    disconnect(entry->storage, &AbstractObjectHierarchyStorage::childrenModified, this,
        &DevicesModel::storageChildrenModified);
    if (entry->account)
        disconnect(entry->account, nullptr, this, nullptr);
    if (entry->sync) {
        disconnect(this, &DevicesModel::loadChildren, entry->sync, &DeviceSync::loadChildren);
        disconnect(this, &DevicesModel::loadChildrenForDeviceList, entry->sync, &DeviceSync::loadChildrenOfList);
    }
    // Batches already queued for this storage have no rows left to apply to.
    dropBatchesOf(entry->storage);
}

void DevicesModel::accountChanged(const Account *account)
{
    const auto found = std::find_if(
        m_accounts.begin(), m_accounts.end(), [account](const auto &entry) { return entry->account == account; });
    if (found == m_accounts.end())
        return;
    const QModelIndex row = index(int(found - m_accounts.begin()), 0);
    emit dataChanged(row, row, { Qt::DisplayRole, Qt::EditRole });
}

void DevicesModel::setColumnCount(int count)
{
    m_columnCount = std::clamp(count, 1, int(MaxColumns));
}

QModelIndex DevicesModel::indexForObject(int objId, int accountSqlId) const
{
    const auto found = std::find_if(m_accounts.begin(), m_accounts.end(),
        [accountSqlId](const auto &entry) { return entry->account && entry->account->sqlId() == accountSqlId; });
    if (found == m_accounts.end())
        return {};
    // Breadth first within each level: a direct child wins over a deeper row with the same id.
    const std::function<DeviceTreeItem *(DeviceTreeItem *)> findObject = [&](DeviceTreeItem *node) -> DeviceTreeItem * {
        for (int row = 0; row < node->childCount(); ++row) {
            if (!node->child(row)->isPlaceholder() && node->child(row)->objId() == objId)
                return node->child(row);
        }
        for (int row = 0; row < node->childCount(); ++row) {
            if (DeviceTreeItem *result = findObject(node->child(row)))
                return result;
        }
        return nullptr;
    };
    DeviceTreeItem *item = findObject(rootItem()->child(int(found - m_accounts.begin())));
    return item ? indexForItem(item) : QModelIndex();
}

AbstractObjectHierarchyStorage *DevicesModel::hierarchyStorageOf(HierarchyId id) const
{
    // The storages of accounts still being made too: their notices wait behind the rows being made.
    for (const auto *entries : { &m_accounts, &m_building }) {
        for (const auto &entry : *entries) {
            if (entry->storage->ownsId(id))
                return entry->storage;
        }
    }
    return nullptr;
}

void DevicesModel::awaitIndexesLoaded(const QList<QPersistentModelIndex> &indexes)
{
    for (const QPersistentModelIndex &index : indexes) {
        DeviceTreeItem *item = itemForIndex(index);
        if (item->childCount() > 0 && item->child(0)->isPlaceholder() && !m_pending.contains(item))
            m_pending.append(item);
    }
    if (m_pending.isEmpty())
        emit allIndexesLoaded();
}

QModelIndex DevicesModel::index(int row, int column, const QModelIndex &parent) const
{
    DeviceTreeItem *parentItem = itemForIndex(parent);
    if (row >= 0 && column >= 0 && column < m_columnCount && row < rowCount(parent))
        return createIndex(row, column, parentItem->child(row));
    qWarning() << "No matching item found for row" << row << "column" << column << "parent" << parent;
    return {};
}

QModelIndex DevicesModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    DeviceTreeItem *item = static_cast<DeviceTreeItem *>(child.internalPointer());
    if (item && item->parent())
        return indexForItem(item->parent());
    qWarning() << "Asking for a parent of root item" << child << ", this should never happen!";
    return {};
}

// Only the first column has children, so that the rows under a node have one parent index.
int DevicesModel::rowCount(const QModelIndex &parent) const
{
    return parent.column() > 0 ? 0 : itemForIndex(parent)->childCount();
}

int DevicesModel::columnCount(const QModelIndex &) const
{
    return m_columnCount;
}

bool DevicesModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QVariant DevicesModel::data(const QModelIndex &index, int role) const
{
    const DeviceTreeItem *item = itemForIndex(index);
    if (item == rootItem())
        return {};
    if (!item->storageId().isValid() && !item->isPlaceholder() && !item->isAccountNode()) {
        qWarning() << Q_FUNC_INFO << "Invalid Storage ID:" << item->storageId().toString();
        return {};
    }
    if (role == ObjectRoles::StorageIdRole)
        return QVariant::fromValue(item->storageId());
    const int kind = kindOf(item);
    if (kind == Vrax::LoadingRowType)
        return role == ObjectRoles::ObjectTypeRole ? QVariant(kind) : QVariant();
    if (kind == Vrax::ReservedObjectType)
        return index.column() == 0 ? accountData(item, role) : QVariant();
    switch (kind) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType:
        return pgdObjectData(item, index.column(), role);
    case Vrax::SensorType:
        return sensorData(item, index.column(), role);
    case Vrax::LibraryNodeType:
    case Vrax::LinkedLibraryNodeType:
        return index.column() == 0 ? libraryNodeData(item, kind, index.column(), role) : QVariant();
    default:
        return {};
    }
}

QVariant DevicesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && isTextRole(role) && section >= 0 && section < m_columnCount)
        return m_headers.at(section);
    return QAbstractItemModel::headerData(section, orientation, role);
}

bool DevicesModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || !isTextRole(role) || section < 0 || section >= MaxColumns)
        return QAbstractItemModel::setHeaderData(section, orientation, value, role);
    m_headers[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

void DevicesModel::fetchMore(const QModelIndex &parent)
{
    DeviceTreeItem *item = itemForIndex(parent);
    if (item->isFetched())
        return;
    item->setFetched();
    const HierarchyId id = item->hierarchyId();
    QTimer::singleShot(1, this, [this, id] { emit loadChildren({ id }); });
}

bool DevicesModel::canFetchMore(const QModelIndex &parent) const
{
    const DeviceTreeItem *item = itemForIndex(parent);
    if (item->isFetched() || item->isPlaceholder())
        return false;
    const DeviceTreeAccount *entry = accountOf(item);
    return entry && !entry->storage->data(item->hierarchyId()).childrenLoaded();
}

Qt::ItemFlags DevicesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags result = QAbstractItemModel::flags(index) | Qt::ItemIsDragEnabled;
    if (itemForIndex(index)->storageId().type() == Vrax::SensorType)
        result |= Qt::ItemNeverHasChildren;
    else
        result |= Qt::ItemIsDropEnabled;
    return result;
}

QStringList DevicesModel::mimeTypes() const
{
    return { DeviceModelMimeData::DeviceTreeFormat };
}

QMimeData *DevicesModel::mimeData(const QModelIndexList &indexes) const
{
    auto *data = new DeviceModelMimeData;
    if (indexes.isEmpty())
        return data;
    const DeviceTreeAccount *entry = accountOf(itemForIndex(indexes.first()));
    const QString server = entry && entry->account ? entry->account->server() : QString();
    if (indexes.size() > 1 && entry)
        data->setText(QStringLiteral("%1/group.htm?id=0").arg(server, 0, QLatin1Char(' ')));
    int kind = 0;
    for (const QModelIndex &index : indexes) {
        const QVariant kindValue = index.data(ObjectRoles::ObjectTypeRole);
        const QVariant objIdValue = index.data(ObjectRoles::ObjIdRole);
        if (!kindValue.isValid() || !objIdValue.isValid())
            continue;
        const int objId = objIdValue.toInt();
        if (objId == 0 || objId == -1000) {
            data->invalidate(tr("A fixed object was selected"));
            break;
        }
        if (indexes.size() == 1)
            data->setText(objectWebPageUrl(kindValue.toInt(), server, objId));
        if (kind != 0 && kind != kindValue.toInt())
            data->invalidate(tr("Multiple object types were selected"));
        kind = kindValue.toInt();
        data->appendIndex(QPersistentModelIndex(index));
    }
    data->sortIndexes();
    if (data->isValid()) {
        data->setToast(tr("Clone & Move Clipboard"),
            tr("%1 objects are ready to be cloned or moved.")
                .arg(QString::number(data->indexes().size()), 0, QLatin1Char(' ')));
    }
    return data;
}

bool DevicesModel::canDropMimeData(
    const QMimeData *data, Qt::DropAction action, int, int, const QModelIndex &parent) const
{
    const auto *treeData = qobject_cast<const DeviceModelMimeData *>(data);
    if (!isCloneOrMove(action) || !treeData || !treeData->isValid() || treeData->indexes().isEmpty())
        return false;
    const QVariant kindValue = parent.data(ObjectRoles::ObjectTypeRole);
    const QVariant objIdValue = parent.data(ObjectRoles::ObjIdRole);
    if (!kindValue.isValid() || !objIdValue.isValid() || !parent.data(ObjectRoles::ObjectRole).isValid())
        return false;
    int targetKind = kindValue.toInt();
    int targetId = objIdValue.toInt();
    if (targetKind == Vrax::SensorType) {
        targetId = parent.data(ObjectRoles::ObjectRole).value<Sensor>().parentId();
        targetKind = Vrax::DeviceType;
    }
    const bool move = action == Qt::MoveAction;
    bool blocking = false;
    bool foreign = false;
    QList<DropSource> sources;
    for (const QPersistentModelIndex &index : treeData->indexes()) {
        const DropSource source = dropSourceOf(index);
        if (!source.exists)
            return false;
        blocking = blocking || source.blocking;
        foreign = foreign || source.parentId != targetId;
        sources.append(source);
    }
    if ((blocking && !move) || (blocking && foreign) || (!blocking && !move && targetId == 0))
        return false;
    if (!mayChangeTree(treeData, action, parent))
        return false;
    const DropSource &first = sources.first();
    return DropRule(targetKind, targetId, move).allows(first.kind, first.probeId, first.parentId);
}

bool DevicesModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int, const QModelIndex &parent)
{
    if (!isCloneOrMove(action) || !data)
        return false;
    const auto *treeData = qobject_cast<const DeviceModelMimeData *>(data);
    if (!treeData) {
        qWarning() << Q_FUNC_INFO << "Invalid cast";
        return false;
    }
    if (!treeData->isValid() || treeData->indexes().isEmpty() || !mayChangeTree(treeData, action, parent))
        return false;
    HierarchyIdList ids;
    for (const QPersistentModelIndex &index : treeData->indexes()) {
        if (action == Qt::CopyAction && index.data(ObjectRoles::ObjectRole).value<PGDObject>().fixed())
            return false;
        if (index.isValid())
            ids.append(itemForIndex(index)->hierarchyId());
    }
    if (ids.isEmpty())
        return false;
    const HierarchyId newParentId = itemForIndex(parent)->hierarchyId();
    if (action == Qt::MoveAction)
        emit moveRequested(ids, newParentId, row);
    else
        emit cloneRequested(ids, newParentId);
    return true;
}

Qt::DropActions DevicesModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions DevicesModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

// Guards every drop and paste beyond the drop rules: a user who may only read changes nothing, and a move never
// puts a row into itself or into its own subtree, which would cut that subtree off the tree.
bool DevicesModel::mayChangeTree(
    const DeviceModelMimeData *data, Qt::DropAction action, const QModelIndex &target) const
{
    const DeviceTreeItem *targetItem = itemForIndex(target);
    if (isReadOnly(targetItem))
        return false;
    for (const QPersistentModelIndex &index : data->indexes()) {
        const DeviceTreeItem *source = index.isValid() ? itemForIndex(index) : nullptr;
        if (!source)
            continue;
        if (isReadOnly(source))
            return false;
        if (action != Qt::MoveAction)
            continue;
        for (const DeviceTreeItem *item = targetItem; item; item = item->parent()) {
            if (item == source)
                return false;
        }
    }
    return true;
}

bool DevicesModel::isReadOnly(const DeviceTreeItem *item) const
{
    const DeviceTreeAccount *entry = accountOf(item);
    return entry && entry->account && entry->account->readOnly();
}

HierarchyId DevicesModel::hierarchyIdOf(const QModelIndex &index) const
{
    return itemForIndex(index)->hierarchyId();
}

DeviceTreeAccount *DevicesModel::accountEntryOf(const QModelIndex &index) const
{
    return accountOf(itemForIndex(index));
}

void DevicesModel::storageDataUpdated(const StorageIdList &ids)
{
    if (ids.isEmpty())
        return;
    // Behind the announcements still under way, so that the views hear of each row's changes in order.
    m_shownChanges.push_back(ids);
    if (m_shownChanges.size() == 1)
        announceShownChanges();
}

void DevicesModel::announceShownChanges()
{
    QElapsedTimer slice;
    slice.start();
    int announced = 0;
    while (!m_shownChanges.empty()) {
        const StorageIdList &ids = m_shownChanges.front();
        for (; m_nextShownChange < ids.size(); ++m_nextShownChange, ++announced) {
            if (!withinSlice(slice, announced)) {
                // A row read before its turn shows the stored change, not a record kept from before it.
                for (const auto &entry : m_accounts)
                    entry->cache = {};
                QMetaObject::invokeMethod(this, &DevicesModel::announceShownChanges, Qt::QueuedConnection);
                return;
            }
            announceShownChange(ids.at(m_nextShownChange));
        }
        m_shownChanges.pop_front();
        m_nextShownChange = 0;
    }
}

void DevicesModel::announceShownChange(const StorageId &id)
{
    // Only loaded rows can change on screen; the model's own index finds them without walking the storages. Rows
    // out of the tree are among them while an account's rows are made or forgotten.
    for (DeviceTreeItem *item : itemsShowing(id)) {
        if (DeviceTreeAccount *entry = accountOf(item)) {
            entry->cache.drop(id);
            emitRowChanged(item);
        }
    }
}

void DevicesModel::storageChildrenModified(const HierarchyChangeBatch &changes)
{
    // The storage is told by the id rather than by sender(), whose lock every sync thread takes too when it posts
    // the model a notice: ten accounts' loads would have the GUI thread wait for it once per notice. One notice
    // comes from one storage.
    if (AbstractObjectHierarchyStorage *storage
        = changes.isEmpty() ? nullptr : hierarchyStorageOf(changes.first().first))
        enqueueBatches(storage, changes);
}

bool DevicesModel::isMirrored(const AbstractObjectHierarchyStorage *storage) const
{
    return accountOfStorage(storage) != nullptr || buildingIndexOf(storage) >= 0;
}

void DevicesModel::itemForgotten(DeviceTreeItem *item)
{
    m_pending.removeOne(item);
}

DeviceTreeAccount *DevicesModel::accountOf(const DeviceTreeItem *item) const
{
    while (item && item->parent() && !item->isAccountNode())
        item = item->parent();
    // The rows of an account still being made belong to none in the tree.
    if (!item || !item->isAccountNode() || item->parent() != rootItem())
        return nullptr;
    const int row = item->row();
    return row < int(m_accounts.size()) ? m_accounts[size_t(row)].get() : nullptr;
}

int DevicesModel::buildingIndexOf(const AbstractObjectHierarchyStorage *storage) const
{
    const auto found = std::find_if(
        m_building.cbegin(), m_building.cend(), [storage](const auto &entry) { return entry->storage == storage; });
    return found == m_building.cend() ? -1 : int(found - m_building.cbegin());
}

DeviceTreeAccount *DevicesModel::accountOfStorage(const AbstractObjectHierarchyStorage *storage) const
{
    for (const auto &entry : m_accounts) {
        if (entry->storage == storage)
            return entry.get();
    }
    return nullptr;
}

PGDObject DevicesModel::pgdObjectOf(const DeviceTreeItem *item) const
{
    DeviceTreeAccount *entry = accountOf(item);
    if (!entry)
        return m_dataStorage->pgdObject(item->storageId());
    DeviceTreeObjectCache &cache = entry->cache;
    if (!cache.pgdObjectId.isValid() || cache.pgdObjectId != item->storageId()) {
        cache.pgdObject = m_dataStorage->pgdObject(item->storageId());
        cache.pgdObjectId = item->storageId();
    }
    return cache.pgdObject;
}

Sensor DevicesModel::sensorOf(const DeviceTreeItem *item) const
{
    DeviceTreeAccount *entry = accountOf(item);
    if (!entry)
        return m_dataStorage->sensor(item->storageId());
    DeviceTreeObjectCache &cache = entry->cache;
    if (!cache.sensorId.isValid() || cache.sensorId != item->storageId()) {
        cache.sensor = m_dataStorage->sensor(item->storageId());
        cache.sensorId = item->storageId();
    }
    return cache.sensor;
}

LibraryNode DevicesModel::libraryNodeOf(const DeviceTreeItem *item) const
{
    DeviceTreeAccount *entry = accountOf(item);
    if (!entry)
        return m_dataStorage->libraryNode(item->storageId());
    DeviceTreeObjectCache &cache = entry->cache;
    if (!cache.libraryNodeId.isValid() || cache.libraryNodeId != item->storageId()) {
        cache.libraryNode = m_dataStorage->libraryNode(item->storageId());
        cache.libraryNodeId = item->storageId();
    }
    return cache.libraryNode;
}

int DevicesModel::kindOf(const DeviceTreeItem *item) const
{
    if (item->isAccountNode())
        return Vrax::ReservedObjectType;
    if (item->isPlaceholder())
        return Vrax::LoadingRowType;
    return item->storageId().type();
}

QVariant DevicesModel::accountData(const DeviceTreeItem *item, int role) const
{
    const DeviceTreeAccount *entry = accountOf(item);
    Account *account = entry ? entry->account.data() : nullptr;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return account ? accountText(account) : QVariant();
    case ObjectRoles::ObjectTypeRole:
        return int(Vrax::ReservedObjectType);
    case ObjectRoles::ObjectRole:
        return QVariant::fromValue(account);
    case ObjectRoles::AccountSqlIdRole:
        return item->accountSqlId();
    case ObjectRoles::HasSensorsRole:
        return false;
    case Qt::AccessibleDescriptionRole:
        return account ? accountCountsText(account) : QVariant();
    default:
        return {};
    }
}

// The sensor counts of a server's row, as its objects' rows tell theirs; none while the server is not reached.
QString DevicesModel::accountCountsText(const Account *account) const
{
    const Status *status = account->isValid() ? account->currentStatus() : nullptr;
    if (!status)
        return QString();
    QReadLocker locker(account->lock());
    return countsText(StatusStore::fromStatus(*status));
}

QString DevicesModel::accountText(const Account *account) const
{
    const QChar fill(QLatin1Char(' '));
    if (account->isValid()) {
        int total = 0;
        if (const Status *status = account->currentStatus()) {
            QReadLocker locker(account->lock());
            total = status->totalCount();
        }
        return QStringLiteral("%1 (%2) (%3)")
            .arg(account->name(), 0, fill)
            .arg(account->username(), 0, fill)
            .arg(QString::number(total), 0, fill);
    }
    const QString error = account->errorCode() == VraxError::CouldNotConnect
        ? tr("Vrax Desktop could not establish a connection to the Vrax server.")
        : connectionErrorText(account->errorCode(), account->errorReason());
    return QStringLiteral("%1 (%2) - %3")
        .arg(account->name(), 0, fill)
        .arg(account->username(), 0, fill)
        .arg(error, 0, fill);
}

QVariant DevicesModel::pgdObjectData(const DeviceTreeItem *item, int column, int role) const
{
    const PGDObject object = pgdObjectOf(item);
    if (column == 1)
        return isTextRole(role) ? QVariant(statusText(object.statusRaw())) : QVariant();
    if (column != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return object.name();
    case Qt::DecorationRole: {
        if (m_columnCount == 1)
            return {};
        if (object.type() == Vrax::DeviceType) {
            const DeviceTreeAccount *entry = accountOf(item);
            if (!entry || !entry->account)
                return {};
            return deviceIconPixmap(entry->account->server(), object.icon(), TreeIconSize, TreeIconSize);
        }
        if (object.type() == Vrax::ProbeType)
            return probeIcon(object.disconnected() == 1, TreeIconSize, TreeIconSize);
        return objectTypeIcon(Vrax::GroupType, TreeIconSize, TreeIconSize);
    }
    case Qt::ForegroundRole:
        return object.type() == Vrax::ProbeType && object.disconnected() == 1 ? QVariant(QColor(Qt::red)) : QVariant();
    case ObjectRoles::ObjectTypeRole:
        return int(object.type());
    case ObjectRoles::ObjectRole:
        return QVariant::fromValue(object);
    case ObjectRoles::ObjIdRole:
        return item->objId();
    case ObjectRoles::HasSensorsRole:
        return item->childCount() > 0 && item->child(0)->storageId().type() == Vrax::SensorType;
    case ObjectRoles::SqlIdRole:
        return object.accountSqlId();
    case ObjectRoles::StatusTextRole:
        return statusText(object.statusRaw());
    case Qt::AccessibleDescriptionRole:
        return countsText(object.sensorCounts());
    default:
        return {};
    }
}

QVariant DevicesModel::sensorData(const DeviceTreeItem *item, int column, int role) const
{
    const Sensor sensor = sensorOf(item);
    const bool text = isTextRole(role);
    switch (column) {
    case 1:
        return text ? QVariant(statusText(sensor.statusRaw())) : QVariant();
    case 2:
        return text ? QVariant(sensor.lastValue()) : QVariant();
    case 3:
        if (role == Qt::ToolTipRole)
            return plainToolTip(sensor.message());
        return text ? QVariant(sensor.message()) : QVariant();
    case 4:
        return text ? QVariant(sensor.interval()) : QVariant();
    default:
        break;
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return sensor.name();
    case Qt::DecorationRole:
        return m_columnCount == 1 ? QVariant()
                                  : QVariant(statusIconPixmap(sensor.statusRaw(), TreeIconSize, TreeIconSize));
    case ObjectRoles::ObjectTypeRole:
        return int(Vrax::SensorType);
    case ObjectRoles::ObjectRole:
        return QVariant::fromValue(sensor);
    case ObjectRoles::ObjIdRole:
        return item->objId();
    case ObjectRoles::StatusRole:
        return sensor.statusRaw();
    case ObjectRoles::SqlIdRole: {
        const DeviceTreeAccount *entry = accountOf(item);
        return entry && entry->account ? QVariant(entry->account->sqlId()) : QVariant();
    }
    case ObjectRoles::PathRole:
        return HierarchyTreeModel::sensorPath(sensor);
    case ObjectRoles::StatusTextRole:
        return statusText(sensor.statusRaw());
    case Qt::AccessibleDescriptionRole:
        return statusSpokenText(sensor.statusRaw(), sensor.lastValue(), sensor.message());
    default:
        return {};
    }
}

QVariant DevicesModel::libraryNodeData(const DeviceTreeItem *item, int kind, int, int role) const
{
    const LibraryNode node = libraryNodeOf(item);
    const DeviceTreeItem *parent = item->parent();
    const bool underLinked = kind == Vrax::LinkedLibraryNodeType && parent && !parent->isAccountNode()
        && !parent->isPlaceholder() && parent->storageId().type() == Vrax::LinkedLibraryNodeType;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node.name();
    case ObjectRoles::ObjectTypeRole:
        return kind;
    case ObjectRoles::ObjectRole:
        return QVariant::fromValue(node);
    case ObjectRoles::ObjIdRole:
        return item->objId();
    case ObjectRoles::ParentObjIdRole:
        if (kind == Vrax::LibraryNodeType)
            return item->objId();
        return parent ? QVariant(parent->objId()) : QVariant();
    case ObjectRoles::CommentsRole:
        return node.comments();
    case ObjectRoles::AccountSqlIdRole:
        return underLinked ? QVariant(node.parentId()) : QVariant();
    case ObjectRoles::StatusRole:
        return underLinked ? QVariant(node.rootId()) : QVariant();
    case ObjectRoles::HasSensorsRole: {
        if (kind != Vrax::LinkedLibraryNodeType)
            return {};
        const bool filter = node.nodeType() == 1;
        const bool device = underLinked && node.baseType() == QLatin1String("device");
        return filter || device ? QVariant(true) : QVariant();
    }
    default:
        return {};
    }
}

void DevicesModel::placeholderSettled(DeviceTreeItem *item)
{
    if (!m_pending.removeOne(item) || !m_pending.isEmpty() || m_allLoadedQueued)
        return;
    // Announced from the event loop, after the batch and after whatever was queued behind it, so that a receiver
    // that expands or scrolls sees finished rows.
    m_allLoadedQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_allLoadedQueued = false;
            emit allIndexesLoaded();
        },
        Qt::QueuedConnection);
}

#include "moc_DevicesModel.cpp"
