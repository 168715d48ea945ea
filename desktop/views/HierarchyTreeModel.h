#pragma once

#include "desktop/model/HierarchyChange.h"
#include "desktop/model/HierarchyObject.h"
#include "desktop/model/Sensor.h"
#include "desktop/model/StorageId.h"
#include "desktop/views/DeviceTreeItem.h"

#include <QAbstractItemModel>
#include <QMultiHash>
#include <deque>
#include <unordered_map>

class AbstractObjectDataStorage;
class AbstractObjectHierarchyStorage;

// The common part of the tree models that mirror hierarchy storages: the item tree, the indexes that find a row
// by its node or its object without a search, the loading placeholders, and the change records of the storages
// applied strictly one batch after the other.
class HierarchyTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit HierarchyTreeModel(AbstractObjectDataStorage *dataStorage, QObject *parent = nullptr);
    ~HierarchyTreeModel() override;

    // Probe, group and device of a sensor; the probe is left out when the group carries its name.
    static QString sensorPath(const Sensor &sensor);

protected:
    DeviceTreeItem *rootItem() const { return m_root.get(); }
    void setRootItem(std::unique_ptr<DeviceTreeItem> root);
    DeviceTreeItem *itemForIndex(const QModelIndex &index) const;
    QModelIndex indexForItem(DeviceTreeItem *item, int column = 0) const;
    DeviceTreeItem *itemOf(const HierarchyId &id) const;
    QList<DeviceTreeItem *> itemsShowing(const StorageId &id) const { return m_itemsByObject.values(id); }

    int objIdOf(const StorageId &id) const;
    void registerItem(DeviceTreeItem *item);
    std::unique_ptr<DeviceTreeItem> createItem(AbstractObjectHierarchyStorage *storage, const HierarchyId &id);
    std::unique_ptr<DeviceTreeItem> createItem(const HierarchyId &id, const HierarchyObject &node);
    void populateChildren(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *item);
    void addPlaceholder(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *item, bool notify);
    void removePlaceholder(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *item, bool notify);
    // Drops the item and its subtree from the indexes; the caller deletes them.
    void forget(DeviceTreeItem *item);
    void takeRow(DeviceTreeItem *parent, int row);

    // Queues one batch of change records; batches are applied in order of arrival, never one inside another.
    void enqueueBatch(
        AbstractObjectHierarchyStorage *storage, const HierarchyId &parent, const HierarchyChangeList &changes);
    void dropBatchesOf(const AbstractObjectHierarchyStorage *storage);
    void emitRowChanged(DeviceTreeItem *item);

    // Called after a placeholder was dealt with at the end of a batch or by a changed row.
    virtual void placeholderSettled(DeviceTreeItem *item) { Q_UNUSED(item) }
    // Called for every item that leaves the tree, before it is deleted.
    virtual void itemForgotten(DeviceTreeItem *item) { Q_UNUSED(item) }
    virtual bool isMirrored(const AbstractObjectHierarchyStorage *storage) const = 0;

    AbstractObjectDataStorage *const m_dataStorage;

private:
    struct HierarchyIdHash
    {
        size_t operator()(const HierarchyId &id) const noexcept;
    };
    struct Batch
    {
        AbstractObjectHierarchyStorage *storage;
        HierarchyId parent;
        HierarchyChangeList changes;
    };

    void applyBatch(const Batch &batch);
    void applyChange(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *parent, const HierarchyChange &change);
    void announceUpdates(DeviceTreeItem *parent, const HierarchyChangeList &changes, int structuralChanges);

    std::unique_ptr<DeviceTreeItem> m_root;
    std::unordered_map<HierarchyId, DeviceTreeItem *, HierarchyIdHash> m_items;
    QMultiHash<StorageId, DeviceTreeItem *> m_itemsByObject;
    std::deque<Batch> m_batches;
    bool m_applying = false;
};
