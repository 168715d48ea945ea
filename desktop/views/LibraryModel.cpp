/*
 * Presents a hierarchy storage and its matching data storage to Qt views as a one-column tree.
 * Rows mirror the hierarchy, while names, types and ids are read by storage id through a cache
 * when a view asks for them. Expanding a row sends a queued load request to the sync; the
 * hierarchy storage then reports changed children, and those batches are queued for the tree.
 * Notices of changed data take another path: they clear the cache entry and then repaint the rows
 * showing it. A hierarchy storage has to be set first, since without one the tree is empty and
 * lookups find nothing.
 */
#include "desktop/views/LibraryModel.h"

#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/VraxTypes.h"

#include <QTimer>
#include <functional>

LibraryModel::LibraryModel(AbstractObjectDataStorage *dataStorage, QObject *parent)
    : HierarchyTreeModel(dataStorage, parent)
{
    // Queued, so the cache and the rows are touched from the model's own event loop, whichever
    // thread the data storage signals from.
    connect(m_dataStorage, &AbstractObjectDataStorage::displayPropertiesUpdated, this,
        &LibraryModel::storageDataUpdated, Qt::QueuedConnection);
}

LibraryModel::~LibraryModel() = default;

// Swaps the mirrored hierarchy inside one model reset, so views drop their old indexes and read
// the new tree afresh. Null is accepted and leaves an empty model.
void LibraryModel::setHierarchyStorage(AbstractObjectHierarchyStorage *storage)
{
    beginResetModel();
    if (m_storage) {
        disconnect(
            m_storage, &AbstractObjectHierarchyStorage::childrenModified, this, &LibraryModel::storageChildrenModified);
        // Batches still waiting describe rows of the storage being replaced and must not be
        // applied to the new tree.
        dropBatchesOf(m_storage);
    }
    setRootItem(nullptr);
    m_storage = storage;
    if (m_storage) {
        const HierarchyId rootId = m_storage->rootId();
        auto root = std::make_unique<DeviceTreeItem>(rootId, m_storage->data(rootId).storageId());
        // The root's children are copied below, so it counts as fetched and canFetchMore() refuses
        // it.
        root->setFetched();
        setRootItem(std::move(root));
        // Connected before the rows are copied, so a change signalled during the copy is queued
        // and handled later instead of being missed.
        connect(m_storage, &AbstractObjectHierarchyStorage::childrenModified, this,
            &LibraryModel::storageChildrenModified, Qt::QueuedConnection);
        populateChildren(m_storage, rootItem());
    }
    endResetModel();
}

// Replaces any earlier sync, so a load request goes to one receiver; null just disconnects. The
// signal and slot are matched by their text at run time, so renaming either or changing its
// argument type still compiles but breaks loading.
void LibraryModel::setSync(QObject *sync)
{
    disconnect(m_syncConnection);
    m_sync = sync;
    if (sync) {
        m_syncConnection = connect(
            this, SIGNAL(loadChildren(HierarchyId)), sync, SLOT(loadChildren(HierarchyId)), Qt::QueuedConnection);
    }
}

HierarchyId LibraryModel::hierarchyId(const QModelIndex &index) const
{
    const DeviceTreeItem *item = m_storage ? itemForIndex(index) : nullptr;
    return item ? item->hierarchyId() : HierarchyId();
}

// Compares the object id kept in the tree item itself, so it matches rows of any kind except
// placeholders and reads nothing from the data storage.
QModelIndex LibraryModel::findObject(const QModelIndex &parent, int id) const
{
    return find(parent, [id](const DeviceTreeItem *item, const std::function<NodeIds()> &) {
        return !item->isPlaceholder() && item->objId() == id;
    });
}

// Compares the link target from nodeIdsOf(): the link id for a linked group, the node's own object
// id for a filter or plain device. Pass a real id, because -1 is what nodes of other kinds report.
QModelIndex LibraryModel::findLibrary(const QModelIndex &parent, int id) const
{
    return find(parent, [id](const DeviceTreeItem *item, const std::function<NodeIds()> &ids) {
        return item->storageId().type() == Vrax::LinkedLibraryNodeType && ids().linkTarget == id;
    });
}

// Several nodes can share one path entry; the first in search order is returned.
QModelIndex LibraryModel::findRoot(const QModelIndex &parent, int id) const
{
    return find(parent, [id](const DeviceTreeItem *item, const std::function<NodeIds()> &ids) {
        return item->storageId().type() == Vrax::LinkedLibraryNodeType && ids().pathEntry == id;
    });
}

// Differs from findLibrary() only for linked groups: one with object id 40 and link id 55 is found
// here by 40 and there by 55.
QModelIndex LibraryModel::findParent(const QModelIndex &parent, int id) const
{
    return find(parent, [id](const DeviceTreeItem *item, const std::function<NodeIds()> &ids) {
        return item->storageId().type() == Vrax::LinkedLibraryNodeType && ids().own == id;
    });
}

// All children of a node are compared before any grandchild of it.
template<typename Match> QModelIndex LibraryModel::find(const QModelIndex &parent, const Match &match) const
{
    if (!m_storage)
        return {};
    // Walks only rows already in the tree; it does not request children that have yet to load.
    const std::function<DeviceTreeItem *(DeviceTreeItem *)> search = [&](DeviceTreeItem *node) -> DeviceTreeItem * {
        for (int row = 0; row < node->childCount(); ++row) {
            DeviceTreeItem *child = node->child(row);
            // Passed as a function so the node is read from the data storage only after the
            // matcher has accepted the row's type.
            const auto ids = [this, child] { return nodeIdsOf(m_dataStorage->libraryNode(child->storageId())); };
            if (match(child, ids))
                return child;
        }
        // Descends one child at a time, so this is not a full breadth-first search. With A and B
        // under the parent, the order is A, B, everything below A, then everything below B.
        for (int row = 0; row < node->childCount(); ++row) {
            if (DeviceTreeItem *result = search(node->child(row)))
                return result;
        }
        return nullptr;
    };
    DeviceTreeItem *found = search(itemForIndex(parent));
    return found ? indexForItem(found) : QModelIndex();
}

QModelIndex LibraryModel::index(int row, int column, const QModelIndex &parent) const
{
    DeviceTreeItem *parentItem = m_storage ? itemForIndex(parent) : nullptr;
    if (parentItem && row >= 0 && column == 0 && row < parentItem->childCount())
        return createIndex(row, 0, parentItem->child(row));
    qWarning() << "No matching item found for row" << row << "column" << column << "root"
               << static_cast<const void *>(rootItem());
    return {};
}

QModelIndex LibraryModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    const DeviceTreeItem *item = m_storage ? itemForIndex(child) : nullptr;
    if (item && item->parent())
        return indexForItem(item->parent());
    qWarning() << "Asking for a parent of root item" << child << ", this should never happen!";
    return {};
}

int LibraryModel::rowCount(const QModelIndex &parent) const
{
    return m_storage ? itemForIndex(parent)->childCount() : 0;
}

int LibraryModel::columnCount(const QModelIndex &) const
{
    return 1;
}

// Counts existing rows only, so a node whose children are not loaded can be expanded only if it
// already holds a row, such as a placeholder.
bool LibraryModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QVariant LibraryModel::data(const QModelIndex &index, int role) const
{
    if (!m_storage)
        return {};
    const DeviceTreeItem *item = itemForIndex(index);
    if (!item->storageId().isValid() && !item->isPlaceholder()) {
        qWarning() << Q_FUNC_INFO << "Invalid Storage ID:" << item->storageId().toString();
        return {};
    }
    // Answered before the placeholder check, so placeholders report their storage id too; beyond
    // that they give only the loading row type.
    if (role == ObjectRoles::StorageIdRole)
        return QVariant::fromValue(item->storageId());
    if (item->isPlaceholder())
        return role == ObjectRoles::ObjectTypeRole ? QVariant(int(Vrax::LoadingRowType)) : QVariant();
    const int kind = item->storageId().type();
    switch (kind) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType: {
        const PGDObject object = pgdObjectOf(item->storageId());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return object.name();
        case ObjectRoles::ObjectTypeRole:
            return int(object.type());
        case ObjectRoles::ObjectRole:
            return QVariant::fromValue(object);
        case ObjectRoles::ObjIdRole:
            return object.objId();
        default:
            return {};
        }
    }
    case Vrax::SensorType:
        return sensorData(item, role);
    case Vrax::LibraryNodeType:
    case Vrax::LinkedLibraryNodeType:
        return libraryNodeData(item, kind, role);
    default:
        return {};
    }
}

QVariant LibraryModel::sensorData(const DeviceTreeItem *item, int role) const
{
    const Sensor sensor = sensorOf(item->storageId());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return sensor.name();
    case ObjectRoles::ObjectTypeRole:
        return int(Vrax::SensorType);
    case ObjectRoles::ObjectRole:
        return QVariant::fromValue(sensor);
    case ObjectRoles::ObjIdRole:
        return sensor.objId();
    case ObjectRoles::PathRole:
        return HierarchyTreeModel::sensorPath(sensor);
    default:
        break;
    }
    // The remaining roles describe the parent node, so it is looked up only once the sensor's own
    // roles are ruled out. Below a linked group with object id 40, link id 55 and root id 7, a
    // sensor reports 40, 7 and 55 in the order of the cases below. Without a parent they are -1.
    const DeviceTreeItem *parent = item->parent();
    const NodeIds ids = parent ? nodeIdsOf(libraryNodeOf(parent->storageId())) : NodeIds();
    switch (role) {
    case ObjectRoles::AccountSqlIdRole:
        return ids.own;
    case ObjectRoles::StatusRole:
        return ids.pathEntry;
    case ObjectRoles::ParentObjIdRole:
        return ids.linkTarget;
    default:
        return {};
    }
}

QVariant LibraryModel::libraryNodeData(const DeviceTreeItem *item, int kind, int role) const
{
    const LibraryNode node = libraryNodeOf(item->storageId());
    const DeviceTreeItem *parent = item->parent();
    // True only for a linked node directly below another linked node. One directly below a library
    // has no parent or root id to report and returns an empty value for both roles.
    const bool nested
        = kind == Vrax::LinkedLibraryNodeType && parent && parent->storageId().type() == Vrax::LinkedLibraryNodeType;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node.name();
    case ObjectRoles::ObjectTypeRole:
        return kind;
    case ObjectRoles::ObjectRole:
        return QVariant::fromValue(node);
    case ObjectRoles::ObjIdRole:
        return node.objId();
    case ObjectRoles::AccountSqlIdRole:
        return nested ? QVariant(node.parentId()) : QVariant();
    case ObjectRoles::StatusRole:
        return nested ? QVariant(node.rootId()) : QVariant();
    case ObjectRoles::ParentObjIdRole:
        if (kind == Vrax::LibraryNodeType)
            return node.objId();
        return parent ? QVariant(cachedObjIdOf(parent->storageId())) : QVariant();
    case ObjectRoles::CommentsRole:
        return node.comments();
    // Yields true or an empty value, not false. A filter qualifies at any depth, a device only
    // when nested.
    case ObjectRoles::HasSensorsRole: {
        if (kind != Vrax::LinkedLibraryNodeType)
            return {};
        const bool filter = node.nodeType() == 1;
        const bool device = nested && node.baseType() == QLatin1String("device");
        return filter || device ? QVariant(true) : QVariant();
    }
    default:
        return {};
    }
}

void LibraryModel::fetchMore(const QModelIndex &parent)
{
    if (!m_storage)
        return;
    DeviceTreeItem *item = itemForIndex(parent);
    if (item->isFetched())
        return;
    // Marked before the request goes out, so a repeated call for the same row does not ask twice.
    // The sync therefore has to be connected before the first expansion.
    item->setFetched();
    const HierarchyId id = item->hierarchyId();
    // Emitted from the event loop after this call has returned. The id is captured rather than the
    // item, which may be deleted by then, and a destroyed model cancels the timer.
    QTimer::singleShot(1, this, [this, id] { emit loadChildren(id); });
}

bool LibraryModel::canFetchMore(const QModelIndex &parent) const
{
    if (!m_storage)
        return false;
    const DeviceTreeItem *item = itemForIndex(parent);
    if (item->isFetched() || item->isPlaceholder())
        return false;
    // Children the storage already holds need no request to the sync.
    return !m_storage->data(item->hierarchyId()).childrenLoaded();
}

void LibraryModel::storageDataUpdated(const StorageIdList &ids)
{
    for (const StorageId &id : ids) {
        // Must precede dataChanged: views answer it by calling data(), which would otherwise
        // return the old cached object. One storage id can be shown by several rows, hence the
        // inner loop.
        m_cache.invalidate(id);
        for (DeviceTreeItem *item : itemsShowing(id)) {
            const QModelIndex index = indexForItem(item);
            emit dataChanged(index, index);
        }
    }
}

// A notice queued before a storage switch can still arrive after the disconnect; the ownership
// check discards it. Only the first id is tested, so a batch must come from a single storage.
void LibraryModel::storageChildrenModified(const HierarchyChangeBatch &changes)
{
    // Told by the id rather than by sender(), whose lock the sync's thread takes too whenever it posts a notice.
    if (m_storage && !changes.isEmpty() && m_storage->ownsId(changes.first().first))
        enqueueBatches(m_storage, changes);
}

// Null is not mirrored, even while the model itself has no storage.
bool LibraryModel::isMirrored(const AbstractObjectHierarchyStorage *storage) const
{
    return storage && storage == m_storage;
}

// Values are in the order link target, path entry, own id. A filter with object id 40 and root id
// 7 gives 40, 7, 40; a linked group with link id 55 gives 55, 7, 40. Other nodes keep -1 in all
// three.
LibraryModel::NodeIds LibraryModel::nodeIdsOf(const LibraryNode &node)
{
    // Filters, linked groups and devices outside any node kind carry their sensors themselves.
    const bool filter = node.nodeType() == 1;
    const bool linked = node.nodeType() == 2 && node.linkedType() == 2;
    const bool plainDevice = node.nodeType() == -1 && node.baseType() == QLatin1String("device");
    if (filter || plainDevice)
        return { node.objId(), node.rootId(), node.objId() };
    if (linked)
        return { node.liblinkId(), node.rootId(), node.objId() };
    return {};
}

// Reads through the cache: a miss asks the data storage and keeps the answer until
// storageDataUpdated() invalidates that id. The sensor and library node readers below work the
// same way.
PGDObject LibraryModel::pgdObjectOf(const StorageId &id) const
{
    if (const std::optional<PGDObject> cached = m_cache.pgdObject(id))
        return *cached;
    const PGDObject object = m_dataStorage->pgdObject(id);
    m_cache.storePgdObject(object, id);
    return object;
}

Sensor LibraryModel::sensorOf(const StorageId &id) const
{
    if (const std::optional<Sensor> cached = m_cache.sensor(id))
        return *cached;
    const Sensor sensor = m_dataStorage->sensor(id);
    m_cache.storeSensor(sensor, id);
    return sensor;
}

LibraryNode LibraryModel::libraryNodeOf(const StorageId &id) const
{
    if (const std::optional<LibraryNode> cached = m_cache.libraryNode(id))
        return *cached;
    const LibraryNode node = m_dataStorage->libraryNode(id);
    m_cache.addLibraryNode(node, id);
    return node;
}

// Picks the reader by the type held in the storage id, as the cache keeps the three object kinds
// apart. Types without an object give -1.
int LibraryModel::cachedObjIdOf(const StorageId &id) const
{
    switch (id.type()) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType:
        return pgdObjectOf(id).objId();
    case Vrax::SensorType:
        return sensorOf(id).objId();
    case Vrax::LibraryNodeType:
    case Vrax::LinkedLibraryNodeType:
        return libraryNodeOf(id).objId();
    default:
        return -1;
    }
}

#include "moc_LibraryModel.cpp"
