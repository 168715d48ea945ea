#include "desktop/views/DeviceTreeItem.h"

#include <algorithm>

DeviceTreeItem::DeviceTreeItem(const HierarchyId &hierarchyId, const StorageId &storageId)
    : m_hierarchyId(hierarchyId)
    , m_storageId(storageId)
    , m_placeholder(!hierarchyId.isValid())
{ }

DeviceTreeItem::~DeviceTreeItem() = default;

DeviceTreeItem *DeviceTreeItem::child(int row) const
{
    return row >= 0 && row < childCount() ? m_children[size_t(row)].get() : nullptr;
}

int DeviceTreeItem::row() const
{
    if (!m_parent)
        return 0;
    if (m_parent->m_rowsStale) {
        int row = 0;
        for (const auto &sibling : m_parent->m_children)
            sibling->m_row = row++;
        m_parent->m_rowsStale = false;
    }
    return m_row;
}

DeviceTreeItem *DeviceTreeItem::insertChild(int row, std::unique_ptr<DeviceTreeItem> child)
{
    row = std::clamp(row, 0, childCount());
    child->m_parent = this;
    DeviceTreeItem *result = child.get();
    if (row == childCount())
        result->m_row = row; // appending leaves the other numbers valid
    else
        markRowsStale();
    m_children.insert(m_children.begin() + row, std::move(child));
    return result;
}

DeviceTreeItem *DeviceTreeItem::appendChild(std::unique_ptr<DeviceTreeItem> child)
{
    return insertChild(childCount(), std::move(child));
}

std::unique_ptr<DeviceTreeItem> DeviceTreeItem::takeChild(int row)
{
    if (row < 0 || row >= childCount())
        return {};
    std::unique_ptr<DeviceTreeItem> result = std::move(m_children[size_t(row)]);
    m_children.erase(m_children.begin() + row);
    result->m_parent = nullptr;
    if (row != childCount())
        markRowsStale();
    return result;
}

void DeviceTreeItem::moveChildren(int first, int last, int destination)
{
    if (first < 0 || last < first || last >= childCount() || destination < 0 || destination > childCount()
        || (destination >= first && destination <= last + 1))
        return;
    const auto begin = m_children.begin();
    if (destination < first)
        std::rotate(begin + destination, begin + first, begin + last + 1);
    else
        std::rotate(begin + first, begin + last + 1, begin + destination);
    markRowsStale();
}

void DeviceTreeItem::clearChildren()
{
    m_children.clear();
}

void DeviceTreeItem::setAccountSqlId(int sqlId)
{
    m_accountSqlId = sqlId;
    m_placeholder = false;
}
