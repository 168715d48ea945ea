#pragma once

#include "desktop/model/HierarchyId.h"
#include "desktop/model/StorageId.h"

#include <QHash>
#include <QList>

class HierarchyNode;

// The children of one node: rows in order, their ids in the same order, and a look-up by object key. Short lists are
// scanned: a hash takes a few kilobytes however few entries it holds, and most parents (a device with its sensors)
// have a few children, so a per-parent hash cost more memory than the sensors' own records.
class HierarchyChildren
{
public:
    // From this many rows on, a look-up goes through a hash.
    static constexpr qsizetype IndexedFrom = 32;

    const QList<HierarchyNode *> &nodes() const { return m_nodes; }
    const HierarchyIdList &ids() const { return m_ids; }
    qsizetype size() const { return m_nodes.size(); }
    void reserve(qsizetype size);
    void append(HierarchyNode *node, const HierarchyId &id);
    void remove(qsizetype first, qsizetype count);
    void move(qsizetype from, qsizetype to);
    // The id of the child with this key, an invalid id when there is none.
    HierarchyId find(const StorageId &key) const;
    bool contains(const StorageId &key) const { return find(key).isValid(); }

private:
    void buildIndex();

    QList<HierarchyNode *> m_nodes;
    HierarchyIdList m_ids;
    // Empty while the list is short; once built it stays until the list has shrunk to half the threshold.
    QHash<StorageId, HierarchyId> m_index;
};
