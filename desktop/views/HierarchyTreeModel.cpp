#include "desktop/views/HierarchyTreeModel.h"

#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/storage/VraxTypes.h"

#include <QThreadPool>
#include <algorithm>

HierarchyTreeModel::HierarchyTreeModel(AbstractObjectDataStorage *dataStorage, QObject *parent)
    : QAbstractItemModel(parent)
    , m_dataStorage(dataStorage)
{ }

HierarchyTreeModel::~HierarchyTreeModel()
{
    // Rows that left the tree go to a worker as they would have once forgotten; the indexes go with the model.
    for (Forgetting &forgetting : m_forgetting)
        releaseRows(std::move(forgetting.rows));
    for (Batch &batch : m_batches) {
        if (batch.build)
            releaseRows(std::move(batch.build->node));
    }
}

QString HierarchyTreeModel::sensorPath(const Sensor &sensor)
{
    QStringList parts { sensor.probeName(), sensor.groupName(), sensor.deviceName() };
    if (sensor.groupName() == sensor.probeName())
        parts.removeFirst();
    return parts.join(QStringLiteral(" > "));
}

void HierarchyTreeModel::setRootItem(std::unique_ptr<DeviceTreeItem> root)
{
    m_parentItems.clear();
    m_itemByObject.clear();
    m_moreItemsByObject.clear();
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

namespace {

bool mayHaveChildren(const DeviceTreeItem *item)
{
    return item->storageId().type() != Vrax::SensorType;
}

} // namespace

DeviceTreeItem *HierarchyTreeModel::itemOf(AbstractObjectHierarchyStorage *storage, const HierarchyId &id) const
{
    if (DeviceTreeItem *item = m_parentItems.with(id, [&id](const auto &items) { return items.value(id); }))
        return item;
    // A node the index left out as a leaf, should it have come to have children: found among its parent's rows.
    const HierarchyId parentId = storage->parent(id);
    DeviceTreeItem *parent = parentId.isValid() ? itemOf(storage, parentId) : nullptr;
    for (int row = 0; parent && row < parent->childCount(); ++row) {
        if (parent->child(row)->hierarchyId() == id)
            return parent->child(row);
    }
    return nullptr;
}

QList<DeviceTreeItem *> HierarchyTreeModel::itemsShowing(const StorageId &id) const
{
    DeviceTreeItem *first = m_itemByObject.with(id, [&id](const auto &items) { return items.value(id); });
    if (!first)
        return {};
    QList<DeviceTreeItem *> items = m_moreItemsByObject.values(id);
    items.prepend(first);
    return items;
}

int HierarchyTreeModel::objIdOf(const StorageId &id) const
{
    switch (id.type()) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType:
    case Vrax::SensorType:
    case Vrax::LibraryNodeType:
    case Vrax::LinkedLibraryNodeType:
        return AbstractObjectDataStorage::objIdOfKey(id);
    default:
        return -1;
    }
}

void HierarchyTreeModel::registerItem(DeviceTreeItem *item)
{
    const HierarchyId &id = item->hierarchyId();
    if (id.isValid() && mayHaveChildren(item))
        m_parentItems.with(id, [&](auto &items) { items.insert(id, item); });
    const StorageId &key = item->storageId();
    if (!key.isValid())
        return;
    const bool first = m_itemByObject.with(key, [&](auto &items) {
        DeviceTreeItem *&slot = items[key];
        if (slot)
            return false;
        slot = item;
        return true;
    });
    if (!first)
        m_moreItemsByObject.insert(key, item);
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
    std::vector<BuildFrame> frames;
    openFrame(storage, frames, item);
    makeRows(storage, frames, false);
}

void HierarchyTreeModel::openFrame(
    AbstractObjectHierarchyStorage *storage, std::vector<BuildFrame> &frames, DeviceTreeItem *item)
{
    quint32 generation = 0;
    HierarchyIdList children = storage->children(item->hierarchyId(), &generation);
    item->setChildrenGeneration(generation);
    if (children.isEmpty())
        addPlaceholder(storage, item, false);
    else
        frames.push_back({ item, std::move(children), item->childCount() });
}

// Depth first, each node's rows in the storage's order: a node's children are read when its row is made.
bool HierarchyTreeModel::makeRows(AbstractObjectHierarchyStorage *storage, std::vector<BuildFrame> &frames, bool sliced)
{
    while (!frames.empty()) {
        if (sliced && !sliceLeft())
            return false;
        BuildFrame &frame = frames.back();
        if (frame.next >= frame.children.size()) {
            frames.pop_back();
            continue;
        }
        DeviceTreeItem *child = frame.item->appendChild(createItem(storage, frame.children.at(frame.next++)));
        if (sliced)
            ++m_sliceRows;
        openFrame(storage, frames, child);
    }
    return true;
}

void HierarchyTreeModel::enqueueSubtree(AbstractObjectHierarchyStorage *storage, std::unique_ptr<DeviceTreeItem> node)
{
    Batch batch { ++m_lastBatch, storage, {} };
    batch.build = std::make_unique<SubtreeBuild>();
    batch.build->node = std::move(node);
    m_batches.push_back(std::move(batch));
    applyBatches();
}

bool HierarchyTreeModel::buildSubtree(Batch &batch)
{
    SubtreeBuild &build = *batch.build;
    if (!build.started) {
        build.started = true;
        openFrame(batch.storage, build.frames, build.node.get());
    }
    if (!makeRows(batch.storage, build.frames, true))
        return false;
    std::unique_ptr<DeviceTreeItem> node = std::move(build.node);
    batch.build.reset();
    subtreeBuilt(batch.storage, std::move(node));
    return true;
}

// The rows made so far are in the indexes already, though in no view.
void HierarchyTreeModel::discardSubtree(Batch &batch)
{
    if (!batch.build)
        return;
    forgetInSlices(std::move(batch.build->node));
    batch.build.reset();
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
    forgetItem(item);
}

void HierarchyTreeModel::forgetItem(DeviceTreeItem *item)
{
    // The node's row may be a newer one by now: an account added again while its old rows are still forgotten.
    const HierarchyId &id = item->hierarchyId();
    if (id.isValid() && mayHaveChildren(item)) {
        m_parentItems.with(id, [&id, item](auto &items) {
            const auto found = items.constFind(id);
            if (found != items.cend() && found.value() == item)
                items.erase(found);
        });
    }
    const StorageId &key = item->storageId();
    if (key.isValid())
        forgetObjectRow(key, item);
    itemForgotten(item);
}

void HierarchyTreeModel::forgetInSlices(std::unique_ptr<DeviceTreeItem> rows)
{
    if (!rows)
        return;
    DeviceTreeItem *top = rows.get();
    m_forgetting.push_back({ std::move(rows), { top } });
    if (m_forgetting.size() == 1)
        QMetaObject::invokeMethod(this, &HierarchyTreeModel::forgetSlice, Qt::QueuedConnection);
}

void HierarchyTreeModel::forgetSlice()
{
    QElapsedTimer slice;
    slice.start();
    int forgotten = 0;
    while (!m_forgetting.empty()) {
        Forgetting &forgetting = m_forgetting.front();
        while (!forgetting.due.empty()) {
            if (!withinSlice(slice, forgotten)) {
                QMetaObject::invokeMethod(this, &HierarchyTreeModel::forgetSlice, Qt::QueuedConnection);
                return;
            }
            DeviceTreeItem *item = forgetting.due.back();
            forgetting.due.pop_back();
            for (int row = 0; row < item->childCount(); ++row)
                forgetting.due.push_back(item->child(row));
            forgetItem(item);
            ++forgotten;
        }
        releaseRows(std::move(forgetting.rows));
        m_forgetting.pop_front();
    }
}

void HierarchyTreeModel::forgetObjectRow(const StorageId &key, DeviceTreeItem *item)
{
    if (m_moreItemsByObject.remove(key, item) > 0)
        return;
    // The first row goes: another row showing the object, if there is one, takes its place.
    DeviceTreeItem *next = m_moreItemsByObject.isEmpty() ? nullptr : m_moreItemsByObject.take(key);
    m_itemByObject.with(key, [&](auto &items) {
        if (next)
            items.insert(key, next);
        else
            items.remove(key);
    });
}

std::unique_ptr<DeviceTreeItem> HierarchyTreeModel::takeRow(DeviceTreeItem *parent, int row)
{
    forget(parent->child(row));
    return parent->takeChild(row);
}

void HierarchyTreeModel::releaseRows(std::unique_ptr<DeviceTreeItem> rows)
{
    std::shared_ptr<DeviceTreeItem> held(std::move(rows));
    QThreadPool::globalInstance()->start([held = std::move(held)] { Q_UNUSED(held) });
}

namespace {

// The rows a change other than an insertion touches; an insertion counts the rows it makes, piece by piece.
int rowsOf(const HierarchyChange &change)
{
    return std::max(1, change.last - change.first + 1);
}

// One announcement's row operations share one stamp; updates have none.
quint32 generationOf(const HierarchyChangeList &changes)
{
    quint32 generation = 0;
    for (const HierarchyChange &change : changes)
        generation = std::max(generation, change.generation);
    return generation;
}

} // namespace

void HierarchyTreeModel::enqueueBatches(AbstractObjectHierarchyStorage *storage, const HierarchyChangeBatch &changes)
{
    m_batches.push_back({ ++m_lastBatch, storage, changes });
    m_notices.push_back({ m_lastBatch, storage, changes });
    applyBatches();
}

// A notice's records were made on a sync's thread, in that thread's part of the heap: freed on the GUI thread, each
// free that finds the sync allocating waits for it. They go back to the storage's thread instead, a slice's at once.
void HierarchyTreeModel::releaseAppliedNotices()
{
    const quint64 pending = m_batches.empty() ? m_lastBatch + 1 : m_batches.front().sequence;
    while (!m_notices.empty() && m_notices.front().batch < pending) {
        AbstractObjectHierarchyStorage *storage = m_notices.front().storage;
        QList<HierarchyChangeBatch> spent;
        while (!m_notices.empty() && m_notices.front().batch < pending && m_notices.front().storage == storage) {
            spent.append(std::move(m_notices.front().changes));
            m_notices.pop_front();
        }
        if (isMirrored(storage))
            QMetaObject::invokeMethod(
                storage, [spent = std::move(spent)] { Q_UNUSED(spent) }, Qt::QueuedConnection);
    }
}

void HierarchyTreeModel::applyBatches()
{
    // A view that spins the event loop while rows change can deliver the next batch inside this one; it waits its
    // turn, so no batch ever works on rows that another is half-way through changing.
    if (m_applying)
        return;
    if (!m_slice.isValid()) {
        m_slice.start();
        m_sliceRows = 0;
    }
    m_applying = true;
    while (!m_batches.empty() && sliceLeft()) {
        // Taken off the queue while it is applied, since a view may drop the storage's batches meanwhile; what the
        // slice leaves of it goes back to the front, unless its storage went.
        Batch batch = std::move(m_batches.front());
        m_batches.pop_front();
        if (!applyBatch(batch) && isMirrored(batch.storage))
            m_batches.push_front(std::move(batch));
    }
    m_applying = false;
    releaseAppliedNotices();
    // The slice ends when control is back in the event loop; batches left over by then start the next one.
    if (!m_sliceEndPosted) {
        m_sliceEndPosted = true;
        QMetaObject::invokeMethod(this, &HierarchyTreeModel::endSlice, Qt::QueuedConnection);
    }
    runDueWaiters();
}

bool HierarchyTreeModel::sliceLeft() const
{
    // A view that spun the event loop inside a batch may have ended the slice under it.
    return m_slice.isValid() && withinSlice(m_slice, m_sliceRows);
}

bool HierarchyTreeModel::withinSlice(const QElapsedTimer &slice, int rows)
{
    return rows < MinSliceRows || slice.elapsed() < SliceMs;
}

void HierarchyTreeModel::endSlice()
{
    m_sliceEndPosted = false;
    m_slice.invalidate();
    if (!m_batches.empty())
        applyBatches();
}

void HierarchyTreeModel::whenApplied(QObject *context, std::function<void()> action)
{
    m_waiters.push_back({ m_lastBatch, context, std::move(action) });
    runDueWaiters();
}

void HierarchyTreeModel::runDueWaiters()
{
    // An action may spin the event loop, in which the model's owner can delete it; the waiters left go with it.
    const QPointer<HierarchyTreeModel> alive(this);
    while (alive && !m_applying && !m_waiters.empty()
        && (m_batches.empty() || m_batches.front().sequence > m_waiters.front().lastBatch)) {
        const Waiter waiter = std::move(m_waiters.front());
        m_waiters.pop_front();
        if (waiter.context)
            waiter.action();
    }
}

void HierarchyTreeModel::dropBatchesOf(const AbstractObjectHierarchyStorage *storage)
{
    for (Batch &batch : m_batches) {
        if (batch.storage == storage)
            discardSubtree(batch);
    }
    m_batches.erase(std::remove_if(m_batches.begin(), m_batches.end(),
                        [storage](const Batch &batch) { return batch.storage == storage; }),
        m_batches.end());
    m_notices.erase(std::remove_if(m_notices.begin(), m_notices.end(),
                        [storage](const Notice &notice) { return notice.storage == storage; }),
        m_notices.end());
    // The caller is half-way through changing rows; those waiting for the dropped batches run once it is done.
    if (!m_waiters.empty())
        QMetaObject::invokeMethod(this, &HierarchyTreeModel::runDueWaiters, Qt::QueuedConnection);
}

bool HierarchyTreeModel::applyBatch(Batch &batch)
{
    if (!isMirrored(batch.storage)) {
        discardSubtree(batch);
        return true;
    }
    if (batch.build)
        return buildSubtree(batch);
    // Between two parents the slice may run out, and a view that spun the event loop may have dropped the storage.
    for (; batch.nextParent < batch.changes.size(); ++batch.nextParent, batch.progress = {}) {
        if (!sliceLeft() || !isMirrored(batch.storage)
            || !applyParentChanges(batch.storage, batch.changes.at(batch.nextParent), batch.progress))
            return false;
    }
    return true;
}

bool HierarchyTreeModel::applyParentChanges(
    AbstractObjectHierarchyStorage *storage, const HierarchyParentChanges &changes, ParentProgress &progress)
{
    DeviceTreeItem *parent = itemOf(storage, changes.first);
    if (!parent) {
        qWarning() << Q_FUNC_INFO << "Invalid hierarchy ID!";
        return true;
    }
    const HierarchyChangeList &list = changes.second;
    if (!progress.started)
        startParentChanges(progress, list, parent);
    for (; progress.nextChange < list.size(); ++progress.nextChange) {
        const HierarchyChange &change = list.at(progress.nextChange);
        if (progress.readAlready && change.type != HierarchyChange::Updated)
            continue;
        if (progress.insertedRows == 0) {
            if (change.type == HierarchyChange::Reset)
                progress.structuralChanges = 0;
            else if (change.type != HierarchyChange::Updated)
                ++progress.structuralChanges;
        }
        if (change.type == HierarchyChange::Inserted) {
            if (!insertRowsInPieces(storage, progress, parent, change))
                return false;
            continue;
        }
        m_sliceRows += rowsOf(change);
        applyChange(storage, parent, change);
    }
    removePlaceholder(storage, parent, true);
    announceUpdates(parent, list, progress.structuralChanges);
    return true;
}

void HierarchyTreeModel::startParentChanges(
    ParentProgress &progress, const HierarchyChangeList &changes, DeviceTreeItem *parent) const
{
    progress.started = true;
    // The storage announces after it changed, so rows read from it in between hold the change already; applying
    // it again would show them twice.
    const quint32 generation = generationOf(changes);
    progress.readAlready = HierarchyChange::readAlready(generation, parent->childrenGeneration());
    if (generation > parent->childrenGeneration())
        parent->setChildrenGeneration(generation);
}

// A parent's new rows come in pieces, as many as the slice has time for: a device with thousands of sensors would
// otherwise hold the event loop for all of them at once. Every piece leaves the rows in the storage's order.
bool HierarchyTreeModel::insertRowsInPieces(AbstractObjectHierarchyStorage *storage, ParentProgress &progress,
    DeviceTreeItem *parent, const HierarchyChange &change)
{
    const int total = int(change.ids.size());
    if (progress.insertedRows == 0 && (change.first < 0 || change.first > parent->childCount() || total == 0))
        return true;
    const QModelIndex parentIndex = indexForItem(parent);
    do {
        const int from = progress.insertedRows;
        const int to = std::min(total, from + MinSliceRows);
        beginInsertRows(parentIndex, change.first + from, change.first + to - 1);
        for (int i = from; i < to; ++i) {
            // One read of the node serves the new row and its loading row.
            const HierarchyId &id = change.ids.at(i);
            const HierarchyObject node = storage->data(id);
            DeviceTreeItem *item = parent->insertChild(change.first + i, createItem(id, node));
            if (node.hasChildren() && !node.childrenLoaded())
                item->appendChild(std::make_unique<DeviceTreeItem>());
        }
        progress.insertedRows = to;
        m_sliceRows += to - from;
        endInsertRows();
    } while (progress.insertedRows < total && sliceLeft());
    if (progress.insertedRows < total)
        return false;
    progress.insertedRows = 0;
    return true;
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
