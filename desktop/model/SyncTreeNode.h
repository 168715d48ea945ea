#pragma once

#include "desktop/model/HierarchyId.h"
#include "desktop/model/LibraryNode.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/PGDObject.h"

#include <QList>
#include <memory>
#include <unordered_map>
#include <vector>

// A node of the temporary tree built from one tree reply: parents before children, children in reply order. It
// owns its object and its children and is freed when the reply has been applied.
class SyncTreeNode
{
public:
    SyncTreeNode() = default;
    explicit SyncTreeNode(std::unique_ptr<PGDObject> object)
        : objId(object->objId())
        , pgdObject(std::move(object))
    { }
    explicit SyncTreeNode(std::unique_ptr<LibraryNode> node)
        : objId(node->objId())
        , libraryNode(std::move(node))
    { }

    SyncTreeNode *appendChild(std::unique_ptr<SyncTreeNode> child)
    {
        child->parent = this;
        children.push_back(std::move(child));
        SyncTreeNode *added = children.back().get();
        m_childIndex.emplace(added->objId, added);
        return added;
    }
    // The first child with that object id; replies of large servers hold thousands of devices per group.
    SyncTreeNode *childWithObjId(int id) const
    {
        const auto found = m_childIndex.find(id);
        return found == m_childIndex.end() ? nullptr : found->second;
    }
    // The node below which the object hangs: down from this node along the ids of the path from index first on,
    // up to the object's own id. Null, with a warning, when the tree lacks a step of the path or ends before it.
    SyncTreeNode *parentOnPath(const QList<int> &path, int first, int objId);

    int objId = -1;
    std::unique_ptr<PGDObject> pgdObject;
    std::unique_ptr<LibraryNode> libraryNode;
    StorageId storageId;
    HierarchyId hierarchyId;
    SyncTreeNode *parent = nullptr;
    std::vector<std::unique_ptr<SyncTreeNode>> children;

private:
    std::unordered_map<int, SyncTreeNode *> m_childIndex;
};
