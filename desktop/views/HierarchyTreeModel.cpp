#include "desktop/views/HierarchyTreeModel.h"

#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/VraxTypes.h"

#include <algorithm>

size_t HierarchyTreeModel::HierarchyIdHash::operator()(const HierarchyId &id) const noexcept
{
    return size_t(id.nodeId()) ^ (size_t(uint(id.storageKey().sqlId())) * size_t(0x9e3779b97f4a7c15ull));
}

HierarchyTreeModel::HierarchyTreeModel(AbstractObjectDataStorage *dataStorage, QObject *parent)
    : QAbstractItemModel(parent)
    , m_dataStorage(dataStorage)
{ }

HierarchyTreeModel::~HierarchyTreeModel() = default;

QString HierarchyTreeModel::sensorPath(const Sensor &sensor)
{
    QStringList parts { sensor.probeName(), sensor.groupName(), sensor.deviceName() };
    if (sensor.groupName() == sensor.probeName())
        parts.removeFirst();
    return parts.join(QStringLiteral(" > "));
}

void HierarchyTreeModel::setRootItem(std::unique_ptr<DeviceTreeItem> root)
{
    m_items.clear();
    m_itemsByObject.clear();
    m_root = std::move(root);
    if (m_root)
        registerItem(m_root.get());
}

DeviceTreeItem *HierarchyTreeModel::itemForIndex(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<DeviceTreeItem *>(index.internalPointer()) : m_root.get();
}

QModelIndex HierarchyTreeModel::indexForItem(DeviceTreeItem *item, int column) const
{
    if (!item || item == m_root.get())
        return {};
    return createIndex(item->row(), column, item);
}

DeviceTreeItem *HierarchyTreeModel::itemOf(const HierarchyId &id) const
{
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

int HierarchyTreeModel::objIdOf(const StorageId &id) const
{
    switch (id.type()) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType:
        return m_dataStorage->pgdObject(id).objId();
    case Vrax::SensorType:
        return m_dataStorage->sensor(id).objId();
    case Vrax::LibraryNodeType:
    case Vrax::LinkedLibraryNodeType:
        return m_dataStorage->libraryNode(id).objId();
    default:
        return -1;
    }
}

void HierarchyTreeModel::registerItem(DeviceTreeItem *item)
{
    if (item->hierarchyId().isValid())
        m_items[item->hierarchyId()] = item;
    if (item->storageId().isValid())
        m_itemsByObject.insert(item->storageId(), item);
}

std::unique_ptr<DeviceTreeItem> HierarchyTreeModel::createItem(
    AbstractObjectHierarchyStorage *storage, const HierarchyId &id)
{
    return createItem(id, storage->data(id));
}

std::unique_ptr<DeviceTreeItem> HierarchyTreeModel::createItem(const HierarchyId &id, const HierarchyObject &node)
{
    auto item = std::make_unique<DeviceTreeItem>(id, node.storageId());
    item->setObjId(objIdOf(item->storageId()));
    registerItem(item.get());
    return item;
}

void HierarchyTreeModel::populateChildren(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *item)
{
    if (!storage->hasChildren(item->hierarchyId())) {
        addPlaceholder(storage, item, false);
        return;
    }
    const HierarchyIdList children = storage->children(item->hierarchyId());
    for (int i = item->childCount(); i < children.size(); ++i)
        populateChildren(storage, item->appendChild(createItem(storage, children.at(i))));
}

void HierarchyTreeModel::addPlaceholder(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *item, bool notify)
{
    if (item->childCount() > 0)
        return;
    const HierarchyObject node = storage->data(item->hierarchyId());
    if (!node.hasChildren() || node.childrenLoaded())
        return;
    if (notify)
        beginInsertRows(indexForItem(item), 0, 0);
    item->appendChild(std::make_unique<DeviceTreeItem>());
    if (notify)
        endInsertRows();
}

void HierarchyTreeModel::removePlaceholder(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *item, bool notify)
{
    DeviceTreeItem *last = item->lastChild();
    if (!last || !last->isPlaceholder())
        return;
    bool remove = item->childCount() > 1;
    if (!remove) {
        const HierarchyObject node = storage->data(item->hierarchyId());
        remove = !node.hasChildren() || node.childrenLoaded();
    }
    if (remove) {
        const int row = item->childCount() - 1;
        if (notify)
            beginRemoveRows(indexForItem(item), row, row);
        item->takeChild(row);
        if (notify)
            endRemoveRows();
    }
    placeholderSettled(item);
}

void HierarchyTreeModel::forget(DeviceTreeItem *item)
{
    if (!item)
        return;
    for (int row = 0; row < item->childCount(); ++row)
        forget(item->child(row));
    if (item->hierarchyId().isValid())
        m_items.erase(item->hierarchyId());
    if (item->storageId().isValid())
        m_itemsByObject.remove(item->storageId(), item);
    itemForgotten(item);
}

void HierarchyTreeModel::takeRow(DeviceTreeItem *parent, int row)
{
    forget(parent->child(row));
    parent->takeChild(row);
}

void HierarchyTreeModel::enqueueBatch(
    AbstractObjectHierarchyStorage *storage, const HierarchyId &parent, const HierarchyChangeList &changes)
{
    m_batches.push_back({ storage, parent, changes });
    // A view that spins the event loop while rows change can deliver the next batch inside this one; it waits its
    // turn, so no batch ever works on rows that another is half-way through changing.
    if (m_applying)
        return;
    m_applying = true;
    while (!m_batches.empty()) {
        const Batch batch = std::move(m_batches.front());
        m_batches.pop_front();
        applyBatch(batch);
    }
    m_applying = false;
}

void HierarchyTreeModel::dropBatchesOf(const AbstractObjectHierarchyStorage *storage)
{
    m_batches.erase(std::remove_if(m_batches.begin(), m_batches.end(),
                        [storage](const Batch &batch) { return batch.storage == storage; }),
        m_batches.end());
}

void HierarchyTreeModel::applyBatch(const Batch &batch)
{
    if (!isMirrored(batch.storage))
        return;
    DeviceTreeItem *parent = itemOf(batch.parent);
    if (!parent) {
        qWarning() << Q_FUNC_INFO << "Invalid hierarchy ID!";
        return;
    }
    int structuralChanges = 0;
    for (const HierarchyChange &change : batch.changes) {
        if (change.type == HierarchyChange::Reset)
            structuralChanges = 0;
        else if (change.type != HierarchyChange::Updated)
            ++structuralChanges;
        applyChange(batch.storage, parent, change);
    }
    removePlaceholder(batch.storage, parent, true);
    announceUpdates(parent, batch.changes, structuralChanges);
}

void HierarchyTreeModel::applyChange(
    AbstractObjectHierarchyStorage *storage, DeviceTreeItem *parent, const HierarchyChange &change)
{
    const QModelIndex parentIndex = indexForItem(parent);
    switch (change.type) {
    case HierarchyChange::Removed:
        if (change.first < 0 || change.last < change.first || change.last >= parent->childCount())
            return;
        beginRemoveRows(parentIndex, change.first, change.last);
        for (int row = change.last; row >= change.first; --row)
            takeRow(parent, row);
        endRemoveRows();
        return;
    case HierarchyChange::Inserted: {
        if (change.first < 0 || change.first > parent->childCount() || change.ids.isEmpty())
            return;
        beginInsertRows(parentIndex, change.first, change.first + int(change.ids.size()) - 1);
        int row = change.first;
        for (const HierarchyId &id : change.ids) {
            // One read of the node serves the new row and its loading row.
            const HierarchyObject node = storage->data(id);
            DeviceTreeItem *item = parent->insertChild(row++, createItem(id, node));
            if (node.hasChildren() && !node.childrenLoaded())
                item->appendChild(std::make_unique<DeviceTreeItem>());
        }
        endInsertRows();
        return;
    }
    case HierarchyChange::Moved:
        if (!beginMoveRows(parentIndex, change.first, change.last, parentIndex, change.destination))
            return;
        parent->moveChildren(change.first, change.last, change.destination);
        endMoveRows();
        return;
    case HierarchyChange::Updated:
        if (change.last >= parent->childCount()) {
            qWarning() << Q_FUNC_INFO << "Invalid index" << change.last << "for child count" << parent->childCount();
            return;
        }
        for (int row = std::max(0, change.first); row <= change.last; ++row) {
            DeviceTreeItem *child = parent->child(row);
            if (child->isPlaceholder())
                continue;
            const HierarchyObject node = storage->data(child->hierarchyId());
            if (!node.hasChildren() || node.childrenLoaded())
                removePlaceholder(storage, child, true);
            else
                addPlaceholder(storage, child, true);
        }
        return;
    case HierarchyChange::Reset:
        beginResetModel();
        while (parent->childCount() > 0)
            takeRow(parent, parent->childCount() - 1);
        populateChildren(storage, parent);
        endResetModel();
        return;
    default:
        return;
    }
}

void HierarchyTreeModel::announceUpdates(
    DeviceTreeItem *parent, const HierarchyChangeList &changes, int structuralChanges)
{
    if (parent->childCount() == 0)
        return;
    if (structuralChanges >= 2) {
        const QModelIndex parentIndex = indexForItem(parent);
        const int lastColumn = columnCount(parentIndex) - 1;
        emit dataChanged(index(0, 0, parentIndex), index(parent->childCount() - 1, lastColumn, parentIndex));
        return;
    }
    for (const HierarchyChange &change : changes) {
        if (change.type != HierarchyChange::Updated)
            continue;
        for (int row = std::max(0, change.first); row <= change.last && row < parent->childCount(); ++row)
            emitRowChanged(parent->child(row));
    }
}

// One signal for the whole row: a view answers each single-cell signal with a look-up of that cell's rectangle,
// which for a status refresh of a thousand rows costs more than the model's own work.
void HierarchyTreeModel::emitRowChanged(DeviceTreeItem *item)
{
    const int columns = columnCount(indexForItem(item->parent()));
    emit dataChanged(indexForItem(item, 0), indexForItem(item, columns - 1));
}

#include "moc_HierarchyTreeModel.cpp"
