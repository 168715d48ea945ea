#pragma once

#include "desktop/model/HierarchyId.h"
#include "desktop/model/StorageId.h"

#include <memory>
#include <vector>

// One row of the device and library trees. Rows are numbered lazily: a change of a parent's children only marks
// the numbers stale, and the next row() renumbers the siblings once, so that a batch of status updates over a
// thousand children costs one pass instead of one search per row.
class DeviceTreeItem
{
public:
    explicit DeviceTreeItem(const HierarchyId &hierarchyId = {}, const StorageId &storageId = {});
    ~DeviceTreeItem();

    DeviceTreeItem(const DeviceTreeItem &) = delete;
    DeviceTreeItem &operator=(const DeviceTreeItem &) = delete;

    DeviceTreeItem *parent() const { return m_parent; }
    int childCount() const { return int(m_children.size()); }
    DeviceTreeItem *child(int row) const;
    DeviceTreeItem *lastChild() const { return m_children.empty() ? nullptr : m_children.back().get(); }
    int row() const;

    // Takes ownership; a row equal to the child count appends.
    DeviceTreeItem *insertChild(int row, std::unique_ptr<DeviceTreeItem> child);
    DeviceTreeItem *appendChild(std::unique_ptr<DeviceTreeItem> child);
    std::unique_ptr<DeviceTreeItem> takeChild(int row);
    // Moves the block first..last so that it stands before the child that was at destination.
    void moveChildren(int first, int last, int destination);
    void clearChildren();

    HierarchyId hierarchyId() const { return m_hierarchyId; }
    StorageId storageId() const { return m_storageId; }
    int objId() const { return m_objId; }
    void setObjId(int objId) { m_objId = objId; }
    int accountSqlId() const { return m_accountSqlId; }
    void setAccountSqlId(int sqlId);
    bool isAccountNode() const { return m_accountSqlId != -1; }
    bool isPlaceholder() const { return m_placeholder; }
    bool isFetched() const { return m_fetched; }
    void setFetched() { m_fetched = true; }
    // The generation of the storage's children that these rows mirror (HierarchyChange::generation).
    quint32 childrenGeneration() const { return m_childrenGeneration; }
    void setChildrenGeneration(quint32 generation) { m_childrenGeneration = generation; }

private:
    void markRowsStale() { m_rowsStale = true; }

    std::vector<std::unique_ptr<DeviceTreeItem>> m_children;
    DeviceTreeItem *m_parent = nullptr;
    HierarchyId m_hierarchyId;
    StorageId m_storageId;
    int m_objId = -1;
    int m_accountSqlId = -1;
    mutable int m_row = 0;
    quint32 m_childrenGeneration = 0;
    mutable bool m_rowsStale = false;
    bool m_placeholder = false;
    bool m_fetched = false;
};
