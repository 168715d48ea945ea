#include "desktop/model/HierarchyChildren.h"

#include "desktop/model/RAMObjectHierarchyStorage.h"

void HierarchyChildren::reserve(qsizetype size)
{
    m_nodes.reserve(size);
    m_ids.reserve(size);
}

void HierarchyChildren::append(HierarchyNode *node, const HierarchyId &id)
{
    m_nodes.append(node);
    m_ids.append(id);
    if (!m_index.isEmpty())
        m_index.insert(node->data.storageId(), id);
    else if (m_nodes.size() >= IndexedFrom)
        buildIndex();
}

void HierarchyChildren::remove(qsizetype first, qsizetype count)
{
    if (!m_index.isEmpty()) {
        for (qsizetype row = first; row < first + count; ++row)
            m_index.remove(m_nodes.at(row)->data.storageId());
    }
    m_nodes.remove(first, count);
    m_ids.remove(first, count);
    if (m_nodes.size() < IndexedFrom / 2)
        m_index = {};
}

void HierarchyChildren::move(qsizetype from, qsizetype to)
{
    m_nodes.move(from, to);
    m_ids.move(from, to);
}

HierarchyId HierarchyChildren::find(const StorageId &key) const
{
    if (!m_index.isEmpty())
        return m_index.value(key);
    for (qsizetype row = 0; row < m_nodes.size(); ++row) {
        if (m_nodes.at(row)->data.storageId() == key)
            return m_ids.at(row);
    }
    return {};
}

void HierarchyChildren::buildIndex()
{
    m_index.reserve(m_nodes.size());
    for (qsizetype row = 0; row < m_nodes.size(); ++row)
        m_index.insert(m_nodes.at(row)->data.storageId(), m_ids.at(row));
}
