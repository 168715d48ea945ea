#pragma once

#include "desktop/model/HierarchyChange.h"
#include "desktop/model/HierarchyObject.h"
#include "desktop/model/ShardedHash.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/Sensor.h"
#include "desktop/views/DeviceTreeItem.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QMultiHash>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class AbstractObjectDataStorage;
class AbstractObjectHierarchyStorage;

// The common part of the tree models that mirror hierarchy storages: the item tree, the indexes that find a row
// by its node or its object without a search, the loading placeholders, and the change records of the storages
// applied strictly one batch after the other. The batches are applied in slices of a few milliseconds, so that a
// full load of large servers, which the storages take in far faster than rows can be made, hands the event loop
// back between slices instead of holding it until every row is made.
class HierarchyTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // How long one pass of the event loop applies batches before it lets input, painting and timers have their turn,
    // and the rows it changes at least, so that the few batches of an ordinary change are applied in one pass on any
    // machine. The floor stays small: on a crowded machine each batch may wait for a core, and a floor of many
    // batches would add up those waits. A long insertion is made in pieces of the floor's size.
    static constexpr int SliceMs = 2;
    static constexpr int MinSliceRows = 64;

    explicit HierarchyTreeModel(AbstractObjectDataStorage *dataStorage, QObject *parent = nullptr);
    ~HierarchyTreeModel() override;

    // Runs the action once every batch that reached the model so far is applied: right away when none waits. A
    // view that reads the rows on a sync's report of completion goes through here, since the batches that the
    // report follows may still wait for their slice. Nothing runs when the context is gone by then.
    void whenApplied(QObject *context, std::function<void()> action);

    // Probe, group and device of a sensor; the probe is left out when the group carries its name.
    static QString sensorPath(const Sensor &sensor);

protected:
    DeviceTreeItem *rootItem() const { return m_root.get(); }
    void setRootItem(std::unique_ptr<DeviceTreeItem> root);
    DeviceTreeItem *itemForIndex(const QModelIndex &index) const;
    QModelIndex indexForItem(DeviceTreeItem *item, int column = 0) const;
    DeviceTreeItem *itemOf(AbstractObjectHierarchyStorage *storage, const HierarchyId &id) const;
    QList<DeviceTreeItem *> itemsShowing(const StorageId &id) const;

    int objIdOf(const StorageId &id) const;
    void registerItem(DeviceTreeItem *item);
    std::unique_ptr<DeviceTreeItem> createItem(AbstractObjectHierarchyStorage *storage, const HierarchyId &id);
    std::unique_ptr<DeviceTreeItem> createItem(const HierarchyId &id, const HierarchyObject &node);
    void populateChildren(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *item);
    // Makes the rows under a node that is not in the tree yet in slices, in turn with the storage's batches, and
    // hands the node to subtreeBuilt once all are made: a large server's rows, made at once, would hold the event
    // loop for all of them. The batches of the storage that arrive meanwhile wait behind it.
    void enqueueSubtree(AbstractObjectHierarchyStorage *storage, std::unique_ptr<DeviceTreeItem> node);
    void addPlaceholder(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *item, bool notify);
    void removePlaceholder(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *item, bool notify);
    // Drops the item and its subtree from the indexes; the caller deletes them.
    void forget(DeviceTreeItem *item);
    // Forgets the row and its subtree and hands them to the caller; dropped, they are deleted at once.
    std::unique_ptr<DeviceTreeItem> takeRow(DeviceTreeItem *parent, int row);
    // Drops rows that left the tree from the indexes a slice at a time, then releases them: a large server's rows,
    // forgotten at once, would hold the event loop for all of them. Until then no change reaches them.
    void forgetInSlices(std::unique_ptr<DeviceTreeItem> rows);

    // Queues a storage's notice as one batch, its parents' change records applied one parent after the other, a
    // parent's records the unit a slice applies; batches are applied in order of arrival, never one inside another.
    void enqueueBatches(AbstractObjectHierarchyStorage *storage, const HierarchyChangeBatch &changes);
    void dropBatchesOf(const AbstractObjectHierarchyStorage *storage);
    void emitRowChanged(DeviceTreeItem *item);
    // Whether a slice that started then and made that many rows may go on: at least its rows, or until its time.
    static bool withinSlice(const QElapsedTimer &slice, int rows);

    // Called after a placeholder was dealt with at the end of a batch or by a changed row.
    virtual void placeholderSettled(DeviceTreeItem *item) { Q_UNUSED(item) }
    // Called with the node of enqueueSubtree once every row under it is made.
    virtual void subtreeBuilt(AbstractObjectHierarchyStorage *storage, std::unique_ptr<DeviceTreeItem> node)
    {
        Q_UNUSED(storage)
        Q_UNUSED(node)
    }
    // Called for every item that leaves the tree, before it is deleted.
    virtual void itemForgotten(DeviceTreeItem *item) { Q_UNUSED(item) }
    virtual bool isMirrored(const AbstractObjectHierarchyStorage *storage) const = 0;

    AbstractObjectDataStorage *const m_dataStorage;

private:
    // A node whose rows are being made: its children in the storage and the next one to make.
    struct BuildFrame
    {
        DeviceTreeItem *item;
        HierarchyIdList children;
        int next;
    };

    // A subtree made a slice at a time, depth first.
    struct SubtreeBuild
    {
        std::unique_ptr<DeviceTreeItem> node;
        std::vector<BuildFrame> frames;
        bool started = false;
    };

    // What the changes of a parent that a slice left half-way resume with: what their start found (it raises the
    // parent's generation, so it runs once), the changes counted so far, the next change and the rows of an
    // insertion made so far.
    struct ParentProgress
    {
        bool started = false;
        bool readAlready = false;
        int structuralChanges = 0;
        int nextChange = 0;
        int insertedRows = 0;
    };

    // A notice is kept whole and walked parent by parent: split into a batch per parent on arrival, a load's notice
    // of tens of thousands of parents would hold the event loop for the splitting alone.
    struct Batch
    {
        quint64 sequence;
        AbstractObjectHierarchyStorage *storage;
        HierarchyChangeBatch changes;
        // The parent whose changes are applied next, and how far they got.
        qsizetype nextParent = 0;
        ParentProgress progress;
        // Set when the batch makes a subtree rather than applying changes.
        std::unique_ptr<SubtreeBuild> build;
    };

    // A storage's notice, held until its batch is applied, so that its records are freed on the storage's thread.
    struct Notice
    {
        quint64 batch;
        AbstractObjectHierarchyStorage *storage;
        HierarchyChangeBatch changes;
    };

    struct Waiter
    {
        quint64 lastBatch;
        QPointer<QObject> context;
        std::function<void()> action;
    };

    // Rows that left the tree and the ones among them still to forget.
    struct Forgetting
    {
        std::unique_ptr<DeviceTreeItem> rows;
        std::vector<DeviceTreeItem *> due;
    };

    // A large server's rows take long to free: a worker frees rows that nothing refers to any more.
    static void releaseRows(std::unique_ptr<DeviceTreeItem> rows);
    void forgetItem(DeviceTreeItem *item);
    void forgetObjectRow(const StorageId &key, DeviceTreeItem *item);
    void forgetSlice();
    void openFrame(AbstractObjectHierarchyStorage *storage, std::vector<BuildFrame> &frames, DeviceTreeItem *item);
    // Makes the rows of the open frames; false when the slice ran out first.
    bool makeRows(AbstractObjectHierarchyStorage *storage, std::vector<BuildFrame> &frames, bool sliced);
    bool buildSubtree(Batch &batch);
    void discardSubtree(Batch &batch);
    void applyBatches();
    void releaseAppliedNotices();
    bool sliceLeft() const;
    void endSlice();
    void runDueWaiters();
    // Applies the batch as far as the slice allows; false when some of it is left for the next slice.
    bool applyBatch(Batch &batch);
    bool applyParentChanges(
        AbstractObjectHierarchyStorage *storage, const HierarchyParentChanges &changes, ParentProgress &progress);
    void startParentChanges(ParentProgress &progress, const HierarchyChangeList &changes, DeviceTreeItem *parent) const;
    bool insertRowsInPieces(AbstractObjectHierarchyStorage *storage, ParentProgress &progress, DeviceTreeItem *parent,
        const HierarchyChange &change);
    void applyChange(AbstractObjectHierarchyStorage *storage, DeviceTreeItem *parent, const HierarchyChange &change);
    void announceUpdates(DeviceTreeItem *parent, const HierarchyChangeList &changes, int structuralChanges);

    std::unique_ptr<DeviceTreeItem> m_root;
    // Split, so that a load of a hundred thousand rows never stops the event loop to rehash them all at once; only
    // the GUI thread uses them, so their shard locks are never contended. The rows a change can be made under, by
    // their node: sensors, the most of all rows, have no children and stay out.
    ShardedHash<QHash<HierarchyId, DeviceTreeItem *>> m_parentItems;
    // The rows showing an object: the first one found here, the rare others (an object shown twice) beside it.
    ShardedHash<QHash<StorageId, DeviceTreeItem *>> m_itemByObject;
    QMultiHash<StorageId, DeviceTreeItem *> m_moreItemsByObject;
    std::deque<Batch> m_batches;
    std::deque<Notice> m_notices;
    quint64 m_lastBatch = 0;
    std::deque<Waiter> m_waiters;
    std::deque<Forgetting> m_forgetting;
    QElapsedTimer m_slice;
    int m_sliceRows = 0;
    bool m_sliceEndPosted = false;
    bool m_applying = false;
};
