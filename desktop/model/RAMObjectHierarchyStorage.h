#pragma once

#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/HierarchyChildren.h"
#include "desktop/model/ReadWriteLockable.h"
#include "desktop/model/ShardedHash.h"

#include <QHash>
#include <QSet>
#include <atomic>
#include <memory>

class HierarchyNode
{
public:
    HierarchyNode(HierarchyNode *parent, const HierarchyObject &data, quint64 nodeId)
        : parent(parent)
        , data(data)
        , nodeId(nodeId)
    { }

    int childCount() const { return children ? int(children->size()) : 0; }
    StorageId childKey(int row) const { return children->nodes().at(row)->data.storageId(); }

    std::unique_ptr<HierarchyChildren> children;
    HierarchyNode *parent;
    HierarchyObject data;
    const quint64 nodeId;
    // Counts the row operations on this node's children; see HierarchyChange::generation.
    quint32 childrenGeneration = 0;
};

// The nodes of each object key. Most keys have one node, kept in a plain hash: a multi-hash holds each of its values
// in an allocation of its own, one more per sensor of a large tree. The further nodes of a key shown in several
// places are kept beside it.
struct HierarchyNodesByKey
{
    using key_type = StorageId;

    void insert(const StorageId &key, HierarchyNode *node);
    void remove(const StorageId &key, const HierarchyNode *node);
    qsizetype count(const StorageId &key) const;
    // One of the key's nodes, null when it has none.
    HierarchyNode *anyOf(const StorageId &key) const { return first.value(key); }

    QHash<StorageId, HierarchyNode *> first;
    QMultiHash<StorageId, HierarchyNode *> more;
};

// The in-memory hierarchy storage. Writers hold the write lock while they change the tree and emit only after
// releasing it; a replacement that would take more than MaxChangeRecords records is sent as one reset, which costs
// a model less than dozens of moves.
class RAMObjectHierarchyStorage : public AbstractObjectHierarchyStorage, public ReadWriteLockable
{
    Q_OBJECT

public:
    static constexpr int MaxChangeRecords = 50;
    // Parents whose children one hold of the lock replaces in replaceChildrenOfParents.
    static constexpr int ParentsPerWrite = 32;

    RAMObjectHierarchyStorage(const QString &scope, int sqlId, QObject *parent = nullptr);
    ~RAMObjectHierarchyStorage() override;

    HierarchyId rootId() const override;
    HierarchyObject data(const HierarchyId &id) const override;
    void setRootData(const HierarchyObject &data) override;
    bool hasChildren(const HierarchyId &id) const override;
    int childCount(const HierarchyId &id) const override;
    using AbstractObjectHierarchyStorage::children;
    HierarchyIdList children(const HierarchyId &id, quint32 *generation) const override;
    HierarchyId childAt(const HierarchyId &id, int row) const override;
    StorageIdList childKeys(const HierarchyId &id) const override;
    HierarchyId parent(const HierarchyId &id) const override;
    bool contains(const StorageId &id) const override;
    HierarchyId hierarchyId(const StorageId &id) const override;
    HierarchyIdList hierarchyIds(const StorageId &id) const override;
    bool setData(const HierarchyId &id, const HierarchyObject &data) override;
    bool appendChildren(const HierarchyId &parent, const QList<HierarchyObject> &objects) override;
    bool replaceChildren(const HierarchyId &parent, const QList<HierarchyObject> &objects) override;
    HierarchyIdList replaceChildrenOfParents(const QList<ChildrenReplacement> &replacements) override;
    bool removeNode(const HierarchyId &id) override;
    bool ownsId(const HierarchyId &id) const override;

private slots:
    void dataStorageItemsRemoved(const StorageIdList &removedIds);

private:
    struct PreparedChildren
    {
        std::unique_ptr<HierarchyChildren> children;
        HierarchyChangeList inserted;
    };

    bool isLive(const HierarchyId &id) const;
    // Stamps the row operations of one list of changes to the parent's children, under the write lock.
    static void stamp(HierarchyNode *parent, HierarchyChangeList *changes);
    HierarchyNode *liveNode(const HierarchyId &id) const;
    HierarchyId idOf(const HierarchyNode *node) const;
    int rowOf(const HierarchyNode *node) const;
    HierarchyId addChild(HierarchyNode *parent, const HierarchyObject &object);
    HierarchyNode *newNode(HierarchyNode *parent, const HierarchyObject &object);
    void enterInLookUps(HierarchyNode *node);
    void leaveLookUps(const HierarchyNode *node);
    void appendNode(HierarchyChildren &children, HierarchyNode *node) const;
    // The children of a parent that has none yet, built and entered in the look-ups before the lock is taken: the
    // hold that links them in allocates nothing, so a reader never waits for a writer that waits for memory.
    PreparedChildren prepareChildren(const QList<HierarchyObject> &objects);
    // Swaps the prepared children in; what comes back (an empty list the parent had) is for dropPrepared.
    HierarchyChangeList adoptChildren(HierarchyNode *parent, PreparedChildren &prepared);
    void dropPrepared(PreparedChildren &prepared);
    // Replaces the children of replacements [first, end) in one hold of the lock; returns how many parents were live.
    int replaceRun(const QList<ChildrenReplacement> &replacements, qsizetype first, qsizetype end,
        HierarchyChangeBatch *changed, HierarchyIdList *loaded);
    void announce(HierarchyChangeBatch batch, const HierarchyIdList &loaded);
    QList<bool> withoutChildren(const QList<ChildrenReplacement> &replacements, qsizetype first, qsizetype end) const;
    void removeRows(HierarchyNode *parent, int first, int last);
    void deleteSubtree(HierarchyNode *node);
    void clearChildren(HierarchyNode *parent);
    // True when the mark was not set yet.
    bool setChildrenLoaded(HierarchyNode *parent);
    // For the nodes whose loaded mark a write changed: their rows, in Updated runs per parent.
    HierarchyChangeBatch loadedRowsOf(const HierarchyIdList &loaded) const;
    // The parent's changes as one pair, none when there are none.
    static HierarchyChangeBatch changesOf(const HierarchyId &parent, const HierarchyChangeList &changes);
    bool findIn(const HierarchyNode *node, const StorageId &id, HierarchyIdList *hits, bool firstOnly) const;
    void removeIn(HierarchyNode *node, const QSet<StorageId> &removedIds, HierarchyChangeBatch *pairs);

    HierarchyChangeList replaceLocked(HierarchyNode *parent, const QList<HierarchyObject> &objects);
    // Whether the list is the parent's children as they stand, row for row, their loaded marks aside.
    static bool holdsAlready(const HierarchyNode *parent, const QList<HierarchyObject> &objects);
    void removeAbsent(HierarchyNode *parent, const QList<HierarchyObject> &objects, HierarchyChangeList *changes);
    void insertMissing(HierarchyNode *parent, const QList<HierarchyObject> &objects, HierarchyChangeList *changes);
    void moveIntoOrder(HierarchyNode *parent, const QList<HierarchyObject> &objects, HierarchyChangeList *changes);
    void updateChanged(HierarchyNode *parent, const QList<HierarchyObject> &objects, HierarchyChangeList *changes);

    ShardedHash<QSet<quint64>> m_liveNodeIds;
    // Every node under its object key: a look-up by key is one hash access, not a walk through the tree (the
    // device sync resolves a key for every device whose sensors arrive).
    ShardedHash<HierarchyNodesByKey> m_nodesByKey;
    std::atomic<quint64> m_nextNodeId { 2 };
    HierarchyNode m_root;
};
