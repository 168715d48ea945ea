#pragma once

#include "desktop/model/StorageId.h"

// The payload of a hierarchy node: which object it shows and three flags about its children. The object's data
// lives in the object data storage.
class HierarchyObject
{
public:
    HierarchyObject() = default;
    explicit HierarchyObject(const StorageId &storageId)
        : m_storageId(storageId)
    { }

    StorageId storageId() const { return m_storageId; }
    bool hasChildren() const { return m_hasChildren; }
    void setHasChildren(bool hasChildren) { m_hasChildren = hasChildren; }
    bool childrenLoaded() const { return m_childrenLoaded; }
    void setChildrenLoaded(bool childrenLoaded) { m_childrenLoaded = childrenLoaded; }
    bool moreAvailable() const { return m_moreAvailable; }
    void setMoreAvailable(bool moreAvailable) { m_moreAvailable = moreAvailable; }

    bool operator==(const HierarchyObject &other) const
    {
        return m_hasChildren == other.m_hasChildren && m_childrenLoaded == other.m_childrenLoaded
            && m_moreAvailable == other.m_moreAvailable && m_storageId == other.m_storageId;
    }
    bool operator!=(const HierarchyObject &other) const { return !(*this == other); }

private:
    StorageId m_storageId;
    bool m_hasChildren = false;
    bool m_childrenLoaded = false;
    bool m_moreAvailable = false;
};

Q_DECLARE_METATYPE(HierarchyObject)
