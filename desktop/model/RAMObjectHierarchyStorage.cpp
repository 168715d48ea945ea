/*
 * Keeps a tree of objects and turns each change to it into row records that a listening model can
 * replay. Two look-ups, one of live node ids and one of nodes by storage key, follow the tree, so
 * that an id from outside is checked before its pointer is used. Writers change the tree under the
 * write lock, stamp row changes with a new generation of the parent, unlock and only then emit
 * childrenModified. Replacing children builds the nodes for childless parents before the write
 * lock is taken and edits other parents in place. When the data storage drops records, their nodes
 * leave the tree too.
 */
#include "desktop/model/RAMObjectHierarchyStorage.h"

#include "desktop/model/RAMObjectDataStorage.h"

#include <QMap>
#include <QSet>
#include <algorithm>

namespace HierarchyStorageHelpers {

// Whether a key comes more than once. The children of a device are a few: compared pair by pair, without a set
// built for each parent.
bool repeatsKeys(const QList<HierarchyObject> &objects)
{
    if (objects.size() <= HierarchyChildren::IndexedFrom) {
        for (qsizetype i = 1; i < objects.size(); ++i) {
            for (qsizetype j = 0; j < i; ++j) {
                if (objects.at(i).storageId() == objects.at(j).storageId())
                    return true;
            }
        }
        return false;
    }
    QSet<StorageId> seen;
    seen.reserve(objects.size());
    for (const HierarchyObject &object : objects) {
        // insert() does not say whether the key was new; a set that has not grown held it already.
        const auto before = seen.size();
        seen.insert(object.storageId());
        if (seen.size() == before)
            return true;
    }
    return false;
}

// The objects with each key once, first occurrence kept. A list without repeats, as the server sends them, is
// shared as it came.
QList<HierarchyObject> uniqueByKey(const QList<HierarchyObject> &objects)
{
    if (!repeatsKeys(objects))
        return objects;
    // Keys A, B, A, C give A, B, C.
    QList<HierarchyObject> result;
    result.reserve(objects.size());
    QSet<StorageId> seen;
    seen.reserve(objects.size());
    for (const HierarchyObject &object : objects) {
        const StorageId key = object.storageId();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        result.append(object);
    }
    return result;
}

// The rows as runs of consecutive rows, each one Updated record.
HierarchyChangeList updatedRuns(QList<int> rows)
{
    // Adjacent rows can be joined only when sorted and without repeats: 5, 2, 3, 3 becomes 2, 3, 5
    // and gives two records, 2 to 3 and 5 to 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    HierarchyChangeList runs;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!runs.isEmpty() && runs.last().last + 1 == rows.at(i))
            runs.last().last = rows.at(i);
        else
            runs.append(HierarchyChange(HierarchyChange::Updated, rows.at(i), rows.at(i)));
    }
    return runs;
}

} // namespace HierarchyStorageHelpers

// The first node of a key goes to `first`, further ones to `more`. A key found in `more` must
// therefore be in `first` too, which count() relies on.
void HierarchyNodesByKey::insert(const StorageId &key, HierarchyNode *node)
{
    // For a new key operator[] enters a null pointer, which is filled at once.
    HierarchyNode *&only = first[key];
    if (!only)
        only = node;
    else
        more.insert(key, node);
}

void HierarchyNodesByKey::remove(const StorageId &key, const HierarchyNode *node)
{
    const auto found = first.find(key);
    if (found == first.end())
        return;
    // Not the node held in `first`, so it can only be among the further ones, and the first stays
    // where it is.
    if (*found != node) {
        more.remove(key, const_cast<HierarchyNode *>(node));
        return;
    }
    // One of the further nodes takes the place of the one that goes.
    const auto next = more.find(key);
    // No other node has this key, so it leaves altogether and count() gives 0 from here on.
    if (next == more.end()) {
        first.erase(found);
        return;
    }
    *found = *next;
    more.erase(next);
}

qsizetype HierarchyNodesByKey::count(const StorageId &key) const
{
    return first.contains(key) ? 1 + more.count(key) : 0;
}

RAMObjectHierarchyStorage::RAMObjectHierarchyStorage(const QString &scope, int sqlId, QObject *parent)
    : AbstractObjectHierarchyStorage(scope, sqlId, parent)
    , m_root(nullptr, HierarchyObject(), 1)
{
    // The root enters the live ids but not the look-up by key. Searches by storage key therefore
    // do not find it, and setRootData may give it data with another key without touching the
    // look-ups.
    m_liveNodeIds.with(m_root.nodeId, [this](QSet<quint64> &ids) { ids.insert(m_root.nodeId); });
    // Covers deleted as well as evicted records.
    connect(RAMObjectDataStorage::instance(), &AbstractObjectDataStorage::itemsRemoved, this,
        &RAMObjectHierarchyStorage::dataStorageItemsRemoved);
}

RAMObjectHierarchyStorage::~RAMObjectHierarchyStorage()
{
    // The child lists hold plain pointers, so the nodes have to be deleted explicitly.
    clearChildren(&m_root);
}

HierarchyId RAMObjectHierarchyStorage::rootId() const
{
    return HierarchyId(storageKey(), m_root.nodeId, const_cast<HierarchyNode *>(&m_root));
}

// Tells only which storage an id belongs to. The id of a deleted node still passes; isLive tells
// whether the node exists.
bool RAMObjectHierarchyStorage::ownsId(const HierarchyId &id) const
{
    return id == rootId() || id.storageKey() == storageKey();
}

// Decides by the number alone and never follows the pointer in the id, which dangles once the node
// is deleted. As newNode counts the numbers up, a new node at the same address is not mistaken for
// the old one.
bool RAMObjectHierarchyStorage::isLive(const HierarchyId &id) const
{
    return id.storageKey() == storageKey()
        && m_liveNodeIds.with(id.nodeId(), [&id](const QSet<quint64> &ids) { return ids.contains(id.nodeId()); });
}

// The caller must hold the read or write lock for as long as it uses the node. Null means that the
// id belongs to another storage or that its node is gone.
HierarchyNode *RAMObjectHierarchyStorage::liveNode(const HierarchyId &id) const
{
    if (!isLive(id))
        return nullptr;
    return id.nodeId() == m_root.nodeId ? const_cast<HierarchyNode *>(&m_root) : id.node();
}

HierarchyId RAMObjectHierarchyStorage::idOf(const HierarchyNode *node) const
{
    return HierarchyId(storageKey(), node->nodeId, const_cast<HierarchyNode *>(node));
}

// Searches the siblings one by one, so the cost grows with their number. The root, and a prepared
// node not yet linked in, give -1.
int RAMObjectHierarchyStorage::rowOf(const HierarchyNode *node) const
{
    return node->parent ? int(node->parent->children->nodes().indexOf(node)) : -1;
}

HierarchyObject RAMObjectHierarchyStorage::data(const HierarchyId &id) const
{
    lockForRead();
    const HierarchyNode *node = liveNode(id);
    const HierarchyObject result = node ? node->data : HierarchyObject();
    unlockRead();
    return result;
}

// The only way to change the root's data, as setData refuses the root. The signal goes out after
// unlocking, so that a receiver can read the storage.
void RAMObjectHierarchyStorage::setRootData(const HierarchyObject &data)
{
    lockForWrite();
    const bool replaced = m_root.data != data;
    if (replaced)
        m_root.data = data;
    unlockWrite();
    if (replaced)
        emit rootDataModified();
}

bool RAMObjectHierarchyStorage::hasChildren(const HierarchyId &id) const
{
    return childCount(id) > 0;
}

int RAMObjectHierarchyStorage::childCount(const HierarchyId &id) const
{
    lockForRead();
    const HierarchyNode *node = liveNode(id);
    const int count = node ? node->childCount() : 0;
    unlockRead();
    return count;
}

// The ids and the generation are read under one lock and so belong together: a reader can tell by
// the generation which row changes its list already contains. A node that is gone gives an empty
// list and generation 0.
HierarchyIdList RAMObjectHierarchyStorage::children(const HierarchyId &id, quint32 *generation) const
{
    HierarchyIdList result;
    lockForRead();
    const HierarchyNode *node = liveNode(id);
    if (node && node->children)
        result = node->children->ids();
    *generation = node ? node->childrenGeneration : 0;
    unlockRead();
    return result;
}

StorageIdList RAMObjectHierarchyStorage::childKeys(const HierarchyId &id) const
{
    StorageIdList keys;
    lockForRead();
    const HierarchyNode *node = liveNode(id);
    const int count = node ? node->childCount() : 0;
    keys.reserve(count);
    for (int row = 0; row < count; ++row)
        keys.append(node->childKey(row));
    unlockRead();
    return keys;
}

// Must run before the write lock is released. One batch raises the generation once, whatever its
// length: at generation 4, the records Removed, Updated, Inserted bring it to 5, and the first and
// third carry the 5. Updated records leave the rows where they are, so they get no generation, and
// a batch of nothing else raises none.
void RAMObjectHierarchyStorage::stamp(HierarchyNode *parent, HierarchyChangeList *changes)
{
    const auto isRowOperation = [](const HierarchyChange &change) { return change.type != HierarchyChange::Updated; };
    if (std::none_of(changes->cbegin(), changes->cend(), isRowOperation))
        return;
    ++parent->childrenGeneration;
    for (HierarchyChange &change : *changes) {
        if (isRowOperation(change))
            change.generation = parent->childrenGeneration;
    }
}

HierarchyId RAMObjectHierarchyStorage::childAt(const HierarchyId &id, int row) const
{
    HierarchyId result;
    lockForRead();
    const HierarchyNode *node = liveNode(id);
    // A row that passes the range check also proves that the node has a child list.
    if (node && row >= 0 && row < node->childCount())
        result = node->children->ids().at(row);
    unlockRead();
    return result;
}

HierarchyId RAMObjectHierarchyStorage::parent(const HierarchyId &id) const
{
    HierarchyId result;
    lockForRead();
    const HierarchyNode *node = liveNode(id);
    if (node && node->parent)
        result = idOf(node->parent);
    unlockRead();
    return result;
}

// Search order: a node's own index first, then the walks of its children that have children, in row order.
bool RAMObjectHierarchyStorage::findIn(
    const HierarchyNode *node, const StorageId &id, HierarchyIdList *hits, bool firstOnly) const
{
    // One look-up per child list is enough, because siblings never share a key: lists are made
    // unique before they are stored, and a key already present is not added again.
    if (!node->children)
        return false;
    const HierarchyId hit = node->children->find(id);
    if (hit.isValid()) {
        hits->append(hit);
        if (firstOnly)
            return true;
    }
    for (const HierarchyNode *child : node->children->nodes()) {
        if (child->children && findIn(child, id, hits, firstOnly) && firstOnly)
            return true;
    }
    // Without firstOnly the walk goes through all branches and `hits` gathers every place in tree
    // order. The result then also covers hits that were there before this call.
    return !hits->isEmpty();
}

bool RAMObjectHierarchyStorage::contains(const StorageId &id) const
{
    return hierarchyId(id).isValid();
}

HierarchyId RAMObjectHierarchyStorage::hierarchyId(const StorageId &id) const
{
    HierarchyIdList hits;
    lockForRead();
    const HierarchyNode *only = nullptr;
    // Answers the usual cases without a walk through the tree: no node at all, or exactly one.
    const qsizetype count = m_nodesByKey.with(id, [&](const HierarchyNodesByKey &nodes) {
        only = nodes.anyOf(id);
        return nodes.count(id);
    });
    if (count == 1)
        hits.append(idOf(only));
    else if (count > 1)
        // An object shown in several places: the first in tree order, as the walk finds it.
        findIn(&m_root, id, &hits, true);
    unlockRead();
    // `hits` can be empty even after a count above one, since prepared nodes are in the look-up
    // before the walk can reach them.
    return hits.isEmpty() ? HierarchyId() : hits.first();
}

HierarchyIdList RAMObjectHierarchyStorage::hierarchyIds(const StorageId &id) const
{
    HierarchyIdList hits;
    lockForRead();
    // A key that no node has spares the walk through the whole tree.
    if (m_nodesByKey.with(id, [&id](const HierarchyNodesByKey &nodes) { return nodes.anyOf(id) != nullptr; }))
        findIn(&m_root, id, &hits, false);
    unlockRead();
    return hits;
}

// Makes the node only. The caller still has to enter it in the look-ups and append it to a child
// list.
HierarchyNode *RAMObjectHierarchyStorage::newNode(HierarchyNode *parent, const HierarchyObject &object)
{
    return new HierarchyNode(parent, object, m_nextNodeId++);
}

// The storage key of the node must not change until leaveLookUps, which removes the node by that
// key. For this reason setData refuses data with another key, and updateChanged runs only when
// each row already has the key it should have.
void RAMObjectHierarchyStorage::enterInLookUps(HierarchyNode *node)
{
    m_liveNodeIds.with(node->nodeId, [node](QSet<quint64> &ids) { ids.insert(node->nodeId); });
    m_nodesByKey.with(
        node->data.storageId(), [node](HierarchyNodesByKey &nodes) { nodes.insert(node->data.storageId(), node); });
}

// Has to come before the delete, because it reads the node's id and key.
void RAMObjectHierarchyStorage::leaveLookUps(const HierarchyNode *node)
{
    m_liveNodeIds.with(node->nodeId, [node](QSet<quint64> &ids) { ids.remove(node->nodeId); });
    m_nodesByKey.with(
        node->data.storageId(), [node](HierarchyNodesByKey &nodes) { nodes.remove(node->data.storageId(), node); });
}

void RAMObjectHierarchyStorage::appendNode(HierarchyChildren &children, HierarchyNode *node) const
{
    children.append(node, idOf(node));
}

// The caller holds the write lock and has made sure that the parent has no child with this key.
// The returned id goes into the caller's Inserted record.
HierarchyId RAMObjectHierarchyStorage::addChild(HierarchyNode *parent, const HierarchyObject &object)
{
    HierarchyNode *node = newNode(parent, object);
    enterInLookUps(node);
    if (!parent->children)
        parent->children = std::make_unique<HierarchyChildren>();
    appendNode(*parent->children, node);
    return parent->children->ids().last();
}

RAMObjectHierarchyStorage::PreparedChildren RAMObjectHierarchyStorage::prepareChildren(
    const QList<HierarchyObject> &objects)
{
    // Works outside the write lock and touches no parent. `objects` must have no repeats and must
    // not be empty.
    PreparedChildren prepared { std::make_unique<HierarchyChildren>(), {} };
    HierarchyChildren &children = *prepared.children;
    children.reserve(objects.size());
    // Until they are linked in, the nodes have no parent: a reader that finds one by its key sees no row of it.
    for (const HierarchyObject &object : objects) {
        HierarchyNode *node = newNode(nullptr, object);
        enterInLookUps(node);
        appendNode(children, node);
    }
    // The rows are those the children will have in a parent without any: three objects give 0 to
    // 2.
    prepared.inserted = { HierarchyChange(HierarchyChange::Inserted, 0, int(objects.size()) - 1, -1, children.ids()) };
    return prepared;
}

// The parent must have no children, because whatever its old list holds is handed to dropPrepared
// for deletion.
HierarchyChangeList RAMObjectHierarchyStorage::adoptChildren(HierarchyNode *parent, PreparedChildren &prepared)
{
    for (HierarchyNode *node : prepared.children->nodes())
        node->parent = parent;
    // Leaves the parent's former list, null or empty, in `prepared`, where dropPrepared finds no
    // node to delete and just frees it.
    std::swap(parent->children, prepared.children);
    return std::exchange(prepared.inserted, {});
}

// Prepared nodes have no children yet, so a plain delete is enough. An entry for which nothing was
// prepared has a null list.
void RAMObjectHierarchyStorage::dropPrepared(PreparedChildren &prepared)
{
    if (!prepared.children)
        return;
    for (HierarchyNode *node : prepared.children->nodes()) {
        leaveLookUps(node);
        delete node;
    }
    prepared.children.reset();
}

// Does not touch the parent's child list: the caller has to take the node out of it or drop the
// list as a whole.
void RAMObjectHierarchyStorage::deleteSubtree(HierarchyNode *node)
{
    clearChildren(node);
    leaveLookUps(node);
    delete node;
}

// Records no change. The caller has to report the loss itself, as replaceLocked does with its
// Reset.
void RAMObjectHierarchyStorage::clearChildren(HierarchyNode *parent)
{
    if (!parent->children)
        return;
    for (HierarchyNode *child : parent->children->nodes())
        deleteSubtree(child);
    parent->children.reset();
}

// Both ends are included, so 2 to 4 removes three rows with all that is below them. The parent
// must have a child list, and the caller records the change.
void RAMObjectHierarchyStorage::removeRows(HierarchyNode *parent, int first, int last)
{
    HierarchyChildren &children = *parent->children;
    // Out of the list first: the list's look-up reads the keys of the nodes it lets go.
    const QList<HierarchyNode *> gone = children.nodes().mid(first, last - first + 1);
    children.remove(first, last - first + 1);
    for (HierarchyNode *node : gone)
        deleteSubtree(node);
}

// Returns true only when the mark was newly set, so later loads of the same parent give no notice.
// The root is left out because it has no row to announce, and loadedRowsOf takes the parent of
// each id it is given.
bool RAMObjectHierarchyStorage::setChildrenLoaded(HierarchyNode *parent)
{
    if (parent == &m_root || parent->data.childrenLoaded())
        return false;
    parent->data.setChildrenLoaded(true);
    return true;
}

HierarchyChangeBatch RAMObjectHierarchyStorage::changesOf(const HierarchyId &parent, const HierarchyChangeList &changes)
{
    return changes.isEmpty() ? HierarchyChangeBatch() : HierarchyChangeBatch { { parent, changes } };
}

// True means that the node exists and has the key of `data`, even if nothing differed and no
// notice went out. The root is refused; its data goes through setRootData.
bool RAMObjectHierarchyStorage::setData(const HierarchyId &id, const HierarchyObject &data)
{
    if (!id.isValid() || id == rootId())
        return false;
    bool result = false;
    HierarchyId parentId;
    HierarchyChangeList changes;
    lockForWrite();
    if (HierarchyNode *node = liveNode(id); node && node->data.storageId() == data.storageId()) {
        result = true;
        // The data is taken whole, including its loaded mark, whereas replacing children keeps the
        // mark that the node has.
        if (node->data != data) {
            node->data = data;
            const int row = rowOf(node);
            parentId = idOf(node->parent);
            changes.append(HierarchyChange(HierarchyChange::Updated, row, row));
        }
    }
    unlockWrite();
    announce(changesOf(parentId, changes), {});
    return result;
}

bool RAMObjectHierarchyStorage::removeNode(const HierarchyId &id)
{
    HierarchyId parentId;
    HierarchyChangeList changes;
    lockForWrite();
    HierarchyNode *node = liveNode(id);
    if (node && node != &m_root) {
        // Row and parent are read first, since removeRows deletes the node.
        const int row = rowOf(node);
        HierarchyNode *parent = node->parent;
        parentId = idOf(parent);
        removeRows(parent, row, row);
        changes.append(HierarchyChange(HierarchyChange::Removed, row, row));
        stamp(parent, &changes);
    }
    unlockWrite();
    announce(changesOf(parentId, changes), {});
    return !changes.isEmpty();
}

// An object that moves to the end gets a new node: its old HierarchyId is dead, and the subtree
// below it is gone.
bool RAMObjectHierarchyStorage::appendChildren(const HierarchyId &parentId, const QList<HierarchyObject> &objects)
{
    HierarchyChangeList changes;
    HierarchyIdList loaded;
    lockForWrite();
    HierarchyNode *parent = liveNode(parentId);
    if (!parent) {
        unlockWrite();
        return false;
    }
    const QList<HierarchyObject> list = HierarchyStorageHelpers::uniqueByKey(objects);

    // Objects already present move to the end: their rows go first, in runs from the bottom up.
    QSet<StorageId> present;
    for (const HierarchyObject &object : list) {
        if (parent->children && parent->children->contains(object.storageId()))
            present.insert(object.storageId());
    }
    // The bottom row of the run being collected, or -1 between runs. Appending B, C, E to A, B, C,
    // D opens a run at row 2, closes it when row 0 is reached and removes 1 to 2. A and D remain,
    // and B, C, E go in as rows 2 to 4.
    int upper = -1;
    for (int row = parent->childCount() - 1; row >= 0 && !present.isEmpty(); --row) {
        const bool inSet = present.contains(parent->childKey(row));
        int first = -1;
        if (inSet && upper < 0)
            upper = row;
        // A run that reaches the top has no row above it to close it.
        if (inSet && row == 0)
            first = 0;
        else if (!inSet && upper >= 0)
            first = row + 1;
        if (first < 0)
            continue;
        // The keys are read before their nodes are deleted. Once `present` is empty the scan can
        // stop, as no wanted row is left above.
        for (int r = first; r <= upper; ++r)
            present.remove(parent->childKey(r));
        removeRows(parent, first, upper);
        changes.append(HierarchyChange(HierarchyChange::Removed, first, upper));
        upper = -1;
    }

    // Counted after the removals, so that the row numbers fit a model that has already applied
    // them.
    const int countBefore = parent->childCount();
    HierarchyIdList added;
    for (const HierarchyObject &object : list)
        added.append(addChild(parent, object));
    if (!added.isEmpty())
        changes.append(HierarchyChange(HierarchyChange::Inserted, countBefore, parent->childCount() - 1, -1, added));
    stamp(parent, &changes);
    // An empty list marks the parent as loaded too. The call then returns false, yet the notice
    // about the parent's row still goes out.
    if (setChildrenLoaded(parent))
        loaded.append(parentId);
    unlockWrite();
    announce(changesOf(parentId, changes), loaded);
    return !changes.isEmpty();
}

// Sends one notice for all parents and returns those that changed or were newly loaded, each once
// and in no particular order.
HierarchyIdList RAMObjectHierarchyStorage::replaceChildrenOfParents(const QList<ChildrenReplacement> &replacements)
{
    HierarchyChangeBatch changed;
    HierarchyIdList loaded;
    changed.reserve(replacements.size());
    loaded.reserve(replacements.size());
    // In runs, so that a reader waits for a few parents' changes at most.
    for (qsizetype first = 0; first < replacements.size(); first += ParentsPerWrite)
        replaceRun(replacements, first, std::min(replacements.size(), first + ParentsPerWrite), &changed, &loaded);
    QSet<HierarchyId> parents(loaded.cbegin(), loaded.cend());
    for (const HierarchyParentChanges &parentChanges : qAsConst(changed))
        parents.insert(parentChanges.first);
    announce(std::move(changed), loaded);
    return parents.values();
}

// The result tells whether the parent exists and not whether its children changed.
bool RAMObjectHierarchyStorage::replaceChildren(const HierarchyId &parentId, const QList<HierarchyObject> &objects)
{
    HierarchyChangeBatch changed;
    HierarchyIdList loaded;
    const bool live = replaceRun({ { parentId, objects } }, 0, 1, &changed, &loaded) > 0;
    announce(std::move(changed), loaded);
    return live;
}

// Works in three stages: find the childless parents under the read lock, build their nodes with no
// lock, then link or compare under the write lock. The helper lists count from 0 while i counts
// from `first`, hence the subtraction. The caller announces what is collected.
int RAMObjectHierarchyStorage::replaceRun(const QList<ChildrenReplacement> &replacements, qsizetype first,
    qsizetype end, HierarchyChangeBatch *changed, HierarchyIdList *loaded)
{
    const QList<bool> fresh = withoutChildren(replacements, first, end);
    std::vector<QList<HierarchyObject>> lists;
    std::vector<PreparedChildren> prepared(size_t(end - first));
    for (qsizetype i = first; i < end; ++i) {
        lists.push_back(HierarchyStorageHelpers::uniqueByKey(replacements.at(i).second));
        // For an empty list nothing is prepared; replaceLocked then finds that a childless parent
        // already matches it.
        if (fresh.at(i - first) && !lists.back().isEmpty())
            prepared.at(size_t(i - first)) = prepareChildren(lists.back());
    }
    int live = 0;
    lockForWrite();
    for (qsizetype i = first; i < end; ++i) {
        const HierarchyId &parentId = replacements.at(i).first;
        // Looked up afresh, because another writer may have removed the parent since the read lock
        // was released.
        HierarchyNode *parent = liveNode(parentId);
        if (!parent)
            continue;
        ++live;
        PreparedChildren &children = prepared.at(size_t(i - first));
        // Prepared nodes are used only if the parent is still childless. A parent named twice in
        // one run takes the nodes of its first list, and the second list is then compared with
        // them, so the later one wins.
        HierarchyChangeList changes = children.children && !parent->childCount()
            ? adoptChildren(parent, children)
            : replaceLocked(parent, lists.at(size_t(i - first)));
        stamp(parent, &changes);
        if (!changes.isEmpty())
            changed->append({ parentId, changes });
        if (setChildrenLoaded(parent))
            loaded->append(parentId);
    }
    unlockWrite();
    // Children a parent did not take: it was gone, or had gained children since it was looked at.
    for (PreparedChildren &children : prepared)
        dropPrepared(children);
    return live;
}

// One notice: each parent's own changes first, then the rows whose loaded mark changed, as a model that has
// followed the changes sees them.
void RAMObjectHierarchyStorage::announce(HierarchyChangeBatch batch, const HierarchyIdList &loaded)
{
    // Needs the write lock released: this takes the read lock, and receivers of the signal read
    // the storage.
    batch.append(loadedRowsOf(loaded));
    if (!batch.isEmpty())
        emit childrenModified(batch);
}

QList<bool> RAMObjectHierarchyStorage::withoutChildren(
    const QList<ChildrenReplacement> &replacements, qsizetype first, qsizetype end) const
{
    QList<bool> result;
    result.reserve(end - first);
    lockForRead();
    for (qsizetype i = first; i < end; ++i) {
        const HierarchyNode *node = liveNode(replacements.at(i).first);
        // A parent that is gone gives false, so no nodes are built for it. The answer can be out
        // of date by the time the write lock is taken.
        result.append(node && !node->childCount());
    }
    unlockRead();
    return result;
}

HierarchyChangeBatch RAMObjectHierarchyStorage::loadedRowsOf(const HierarchyIdList &loaded) const
{
    if (loaded.isEmpty())
        return {};
    // The map sorts its keys, so `parents` keeps the order in which the parents first came up.
    QMap<HierarchyId, QList<int>> rowsByParent;
    HierarchyIdList parents;
    lockForRead();
    for (const HierarchyId &id : loaded) {
        const HierarchyNode *node = liveNode(id);
        if (!node)
            continue;
        const HierarchyId parentId = idOf(node->parent);
        if (!rowsByParent.contains(parentId))
            parents.append(parentId);
        rowsByParent[parentId].append(rowOf(node));
    }
    unlockRead();
    HierarchyChangeBatch pairs;
    for (const HierarchyId &parentId : qAsConst(parents))
        pairs.append({ parentId, HierarchyStorageHelpers::updatedRuns(rowsByParent.value(parentId)) });
    return pairs;
}

// The order of the steps matters: after absent rows are removed and missing ones added, the parent
// has exactly the keys of the list; moving then puts them in order, and only then can row and list
// be compared index by index. Each record's row numbers assume that the earlier ones were applied.
// `list` must have no repeats.
HierarchyChangeList RAMObjectHierarchyStorage::replaceLocked(HierarchyNode *parent, const QList<HierarchyObject> &list)
{
    // A refresh finds most parents with the children they had: those are compared row by row, without the look-ups
    // that finding removed, added and moved rows takes.
    if (holdsAlready(parent, list))
        return {};
    HierarchyChangeList changes;
    removeAbsent(parent, list, &changes);
    if (changes.size() <= MaxChangeRecords)
        insertMissing(parent, list, &changes);
    if (changes.size() <= MaxChangeRecords)
        moveIntoOrder(parent, list, &changes);
    if (changes.size() <= MaxChangeRecords)
        updateChanged(parent, list, &changes);
    if (changes.size() <= MaxChangeRecords)
        return changes;

    // Beyond the limit one Reset stands for all the records collected so far, and the rows are
    // built anew from the list, so a half-finished step does no harm. All nodes are new: former
    // ids are dead and the subtrees are gone.
    clearChildren(parent);
    for (const HierarchyObject &object : list)
        addChild(parent, object);
    return { HierarchyChange(HierarchyChange::Reset, -1, -1) };
}

bool RAMObjectHierarchyStorage::holdsAlready(const HierarchyNode *parent, const QList<HierarchyObject> &list)
{
    if (parent->childCount() != list.size())
        return false;
    for (int row = 0; row < list.size(); ++row) {
        const HierarchyObject &held = parent->children->nodes().at(row)->data;
        HierarchyObject wanted = list.at(row);
        // The storage sets the loaded mark itself, so a difference in that mark alone does not
        // count as a change.
        wanted.setChildrenLoaded(held.childrenLoaded());
        if (held != wanted)
            return false;
    }
    return true;
}

void RAMObjectHierarchyStorage::removeAbsent(
    HierarchyNode *parent, const QList<HierarchyObject> &list, HierarchyChangeList *changes)
{
    if (!parent->childCount())
        return;
    QSet<StorageId> wanted;
    for (const HierarchyObject &object : list)
        wanted.insert(object.storageId());
    // The start of the run of unwanted rows. With A, X, Y, B and only A and B wanted, it is 1
    // until B at row 3 closes the run: rows 1 to 2 go, and B stands at row 1.
    int first = -1;
    for (int row = 0; row < parent->childCount() && changes->size() <= MaxChangeRecords; ++row) {
        const bool kept = wanted.contains(parent->childKey(row));
        if (!kept && first < 0)
            first = row;
        int last = -1;
        if (kept && first >= 0)
            last = row - 1;
        else if (!kept && row == parent->childCount() - 1)
            last = row;
        if (last < 0)
            continue;
        removeRows(parent, first, last);
        changes->append(HierarchyChange(HierarchyChange::Removed, first, last));
        // The row that closed the run now stands at first; the scan goes on after it.
        row = first;
        first = -1;
    }
}

void RAMObjectHierarchyStorage::insertMissing(
    HierarchyNode *parent, const QList<HierarchyObject> &list, HierarchyChangeList *changes)
{
    // New objects all go to the end in list order, which takes a single record; moveIntoOrder
    // brings them to their places afterwards.
    const int countBefore = parent->childCount();
    HierarchyIdList added;
    for (const HierarchyObject &object : list) {
        if (!parent->children || !parent->children->contains(object.storageId()))
            added.append(addChild(parent, object));
    }
    if (!added.isEmpty())
        changes->append(HierarchyChange(HierarchyChange::Inserted, countBefore, parent->childCount() - 1, -1, added));
}

void RAMObjectHierarchyStorage::moveIntoOrder(
    HierarchyNode *parent, const QList<HierarchyObject> &list, HierarchyChangeList *changes)
{
    if (!parent->childCount())
        return;
    HierarchyChildren &children = *parent->children;
    const int count = int(children.size());
    // Rows above i are already final. From A, B, C, D to C, D, A, B takes one step: C is found at
    // 2, the run grows to include D, and 2 to 3 moves to 0.
    for (int i = 0; i < list.size() && i < count; ++i) {
        const StorageId wanted = list.at(i).storageId();
        if (parent->childKey(i) == wanted)
            continue;
        const HierarchyId found = children.find(wanted);
        if (!found.isValid())
            continue;
        const int j = int(children.ids().indexOf(found));
        if (j <= i)
            continue;
        // Extends the run for as long as the following rows also follow in the list, so that a
        // block moves with one record and not one per row.
        int k = j + 1;
        int m = i + 1;
        while (k < count && m < list.size() && parent->childKey(k) == list.at(m).storageId()) {
            ++k;
            ++m;
        }
        changes->append(HierarchyChange(HierarchyChange::Moved, j, k - 1, i));
        // Over the limit the move itself is left out, since replaceLocked builds all rows anew.
        if (changes->size() > MaxChangeRecords)
            return;
        // Each move shifts the rows between target and source down by one, so the next row of the
        // run still stands at j + c.
        for (int c = 0; c < k - j; ++c) {
            children.move(j + c, i + c);
        }
    }
}

void RAMObjectHierarchyStorage::updateChanged(
    HierarchyNode *parent, const QList<HierarchyObject> &list, HierarchyChangeList *changes)
{
    // Relies on each row having the key of the list entry at the same index. Only data changes
    // here, so the look-ups stay as they are.
    const int count = parent->childCount();
    const auto wantedAt = [&](int row) {
        HierarchyObject wanted = list.at(row);
        wanted.setChildrenLoaded(parent->children->nodes().at(row)->data.childrenLoaded());
        return wanted;
    };
    int first = -1;
    for (int row = 0; row < count && changes->size() <= MaxChangeRecords; ++row) {
        const bool differs = parent->children->nodes().at(row)->data != wantedAt(row);
        if (differs && first < 0)
            first = row;
        int last = -1;
        if (!differs && first >= 0)
            last = row - 1;
        else if (differs && row == count - 1)
            last = row;
        if (last < 0)
            continue;
        // Written when a run closes: with five rows of which 1, 2 and 4 differ, row 3 closes 1 to
        // 2, and row 4, being the last, closes itself.
        for (int r = first; r <= last; ++r)
            parent->children->nodes().at(r)->data = wantedAt(r);
        changes->append(HierarchyChange(HierarchyChange::Updated, first, last));
        first = -1;
    }
}

void RAMObjectHierarchyStorage::removeIn(
    HierarchyNode *node, const QSet<StorageId> &removedIds, HierarchyChangeBatch *pairs)
{
    if (!node->children)
        return;
    // Unlike a replacement, this has no limit on the number of records and no Reset.
    HierarchyChangeList changes;
    int first = -1;
    for (int row = 0; row < node->childCount(); ++row) {
        HierarchyNode *child = node->children->nodes().at(row);
        const bool removed = removedIds.contains(child->data.storageId());
        if (removed && first < 0)
            first = row;
        // Only a child that stays is searched, as a removed one takes its subtree along. Changes
        // deeper in the tree therefore come before those of this node in `pairs`.
        if (!removed)
            removeIn(child, removedIds, pairs);
        int last = -1;
        if (!removed && first >= 0)
            last = row - 1;
        else if (removed && row == node->childCount() - 1)
            last = row;
        if (last < 0)
            continue;
        removeRows(node, first, last);
        changes.append(HierarchyChange(HierarchyChange::Removed, first, last));
        // A kept row that closed the run now stands at `first` and has been searched, so the scan
        // goes on after it. From X, A, Y without X and Y, A closes 0 to 0 and moves to row 0, then
        // Y goes as row 1. A run that ended with the last row ends the loop.
        row = removed ? last : first;
        first = -1;
    }
    // Done once for all runs of this node, while the write lock is still held.
    stamp(node, &changes);
    if (!changes.isEmpty())
        pairs->append({ idOf(node), changes });
}

// The ids may name objects that this tree does not hold. If none is found, no notice goes out.
void RAMObjectHierarchyStorage::dataStorageItemsRemoved(const StorageIdList &removedIds)
{
    // Every node is looked up: a list searched per node would cost the nodes times the ids, which for a removed
    // account of a hundred thousand objects holds each other account's storage for seconds.
    const QSet<StorageId> removed(removedIds.cbegin(), removedIds.cend());
    HierarchyChangeBatch pairs;
    lockForWrite();
    removeIn(&m_root, removed, &pairs);
    unlockWrite();
    announce(std::move(pairs), {});
}

#include "moc_RAMObjectHierarchyStorage.cpp"
