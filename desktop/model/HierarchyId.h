#pragma once

#include "desktop/model/HierarchyStorageKey.h"

#include <QHashFunctions>
#include <QList>
#include <QMetaType>

class HierarchyNode;

// Names one node of one hierarchy storage. Models may keep it as long as they like: the storage checks at each use
// whether it still names a live node, and node numbers are never reused, so an old id never names a new node.
class HierarchyId
{
public:
    HierarchyId() = default;
    HierarchyId(const HierarchyStorageKey &storageKey, quint64 nodeId, HierarchyNode *node)
        : m_storageKey(storageKey)
        , m_nodeId(nodeId)
        , m_node(node)
    { }

    static const HierarchyId &defaultId()
    {
        static const HierarchyId id;
        return id;
    }

    bool isValid() const { return !(m_nodeId == 0 && m_storageKey == HierarchyStorageKey::invalid()); }
    HierarchyStorageKey storageKey() const { return m_storageKey; }
    quint64 nodeId() const { return m_nodeId; }
    // Followed only by the storage that made the id, after it found the id live.
    HierarchyNode *node() const { return m_node; }

    bool operator==(const HierarchyId &other) const
    {
        return m_nodeId == other.m_nodeId && m_storageKey == other.m_storageKey;
    }
    bool operator!=(const HierarchyId &other) const { return !(*this == other); }
    bool operator<(const HierarchyId &other) const
    {
        if (m_storageKey != other.m_storageKey)
            return m_storageKey < other.m_storageKey;
        return m_nodeId < other.m_nodeId;
    }

private:
    HierarchyStorageKey m_storageKey;
    quint64 m_nodeId = 0;
    HierarchyNode *m_node = nullptr;
};

using HierarchyIdList = QList<HierarchyId>;

inline size_t qHash(const HierarchyId &id, size_t seed = 0) noexcept
{
    return qHashMulti(seed, id.nodeId(), id.storageKey().sqlId());
}

Q_DECLARE_METATYPE(HierarchyId)
