/*
 * Merges the sensor lists of several servers into one table of rows with a separate display order.
 * Changes from storages and syncs arrive as queued signals; their handlers take the write lock,
 * update children and rows, let applyLimits decide how far each server may be shown, and end with
 * publishOrder. Rows stay grouped by server, and only the order, a permutation of row numbers, is
 * sorted. Signals about rows and order carry a rising generation number. Helpers that take no lock
 * themselves rely on the caller's.
 */
#include "desktop/dashboard/PolyvaneSensorList.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/CompareServerObjects.h"
#include "desktop/storage/Account.h"
#include "shared/SameElements.h"

#include <algorithm>
#include <iterator>
#include <numeric>

// One server's part of the list. Its shown rows form the block from firstRow to firstRow +
// lastShown, where row firstRow + n mirrors child n: with firstRow 10 and lastShown 4 these are
// rows 10 to 14, and the next source starts at 15. The storage and sync pointers are borrowed and
// not deleted here.
struct PolyvaneSensorList::Source
{
    AbstractObjectHierarchyStorage *storage = nullptr;
    SensorSync *sync = nullptr;
    HierarchyIdList children;
    // The generation of the root's children that children was read at.
    quint32 generation = 0;
    SensorSync::SyncState syncState = SensorSync::Success;
    int accountSqlId = -1;
    int firstRow = 0;
    // The index of a child, not a count: -1 means that nothing is shown.
    int lastShown = -1;
    bool moreAvailable = false;
    bool fetchEnabled = true;
    QList<QMetaObject::Connection> connections;
};

namespace PolyvaneSensorListInternal {
QString accountName(int sqlId)
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(sqlId);
    return account ? account->displayName() : QString();
}

// The columns in which a server ranks its own sensors by what only it knows (status rank, outage start, priority).
bool keepsServerOrder(int column)
{
    return column == 5 || column == 6 || column == 8;
}
} // namespace PolyvaneSensorListInternal

PolyvaneSensorList::PolyvaneSensorList(AbstractObjectDataStorage *dataStorage, QObject *parent)
    : QObject(parent)
    , m_dataStorage(dataStorage)
{
    qRegisterMetaType<SensorListItems>("QVector<PolyvaneSensorList::SensorListItem>");
    connect(m_dataStorage, &AbstractObjectDataStorage::displayPropertiesUpdated, this,
        &PolyvaneSensorList::dataStorageItemsUpdated, Qt::QueuedConnection);
}

PolyvaneSensorList::~PolyvaneSensorList()
{
    for (const auto &source : m_sources) {
        for (const QMetaObject::Connection &connection : std::as_const(source->connections))
            disconnect(connection);
    }
}

void PolyvaneSensorList::addAccount(AbstractObjectHierarchyStorage *storage, Account *account, SensorSync *sync)
{
    lockForWrite();
    addSource(storage, account->sqlId(), sync, true);
    publishOrder();
    unlockWrite();
}

void PolyvaneSensorList::removeAccount(int sqlId)
{
    lockForWrite();
    const auto found = std::find_if(m_sources.cbegin(), m_sources.cend(),
        [sqlId](const std::unique_ptr<Source> &source) { return source->accountSqlId == sqlId; });
    if (found != m_sources.cend())
        removeSource(int(found - m_sources.cbegin()), true);
    publishOrder();
    unlockWrite();
}

void PolyvaneSensorList::setSorting(int column, Qt::SortOrder order)
{
    lockForWrite();
    if (column != m_sortColumn || order != m_sortOrder) {
        m_sortColumn = column;
        m_sortOrder = order;
        // The rows are sorted anew on the list's own thread; until then new rows wait at the end.
        if (!m_sortPending) {
            // Further changes made before the sort runs find the flag set, so one sort serves them
            // all, with the column and direction chosen last.
            m_sortPending = true;
            QMetaObject::invokeMethod(this, &PolyvaneSensorList::sortOrder, Qt::QueuedConnection);
        }
        // The limits depend on column and direction too, so they are worked out at once, ahead of
        // the sort.
        applyLimits(true);
        publishOrder();
    }
    unlockWrite();
}

int PolyvaneSensorList::sortColumn() const
{
    lockForRead();
    const int column = m_sortColumn;
    unlockRead();
    return column;
}

// Requests more only for accounts whose fetching is enabled. The signal is connected to the sync
// of every source and therefore carries the account id; the queued connection keeps the syncs from
// running inside this call.
void PolyvaneSensorList::fetchMore()
{
    lockForRead();
    for (const auto &source : m_sources) {
        if (source->fetchEnabled)
            emit fetchMoreSignal(source->accountSqlId);
    }
    unlockRead();
}

bool PolyvaneSensorList::canFetchMore() const
{
    lockForRead();
    const bool more = std::any_of(m_sources.cbegin(), m_sources.cend(),
        [](const std::unique_ptr<Source> &source) { return source->moreAvailable; });
    unlockRead();
    return more;
}

// Rows, generation and order are taken under one lock and so belong together. The generation is
// the number of the last signal emitted: if it is 7, a queued signal numbered 7 or lower is
// already contained in the result, and 8 is the first to apply. Either pointer may be null.
PolyvaneSensorList::SensorListItems PolyvaneSensorList::items(quint64 *generation, QList<int> *order) const
{
    SensorListItems result;
    lockForRead();
    result.reserve(m_rows.size());
    for (const Entry &entry : m_rows)
        result.append({ entry.storageId, m_sources.at(entry.sourceIndex)->accountSqlId });
    if (generation)
        *generation = m_generation;
    if (order)
        *order = m_order;
    unlockRead();
    return result;
}

bool PolyvaneSensorList::containsAccount(int sqlId) const
{
    lockForRead();
    const bool found = std::any_of(m_sources.cbegin(), m_sources.cend(),
        [sqlId](const std::unique_ptr<Source> &source) { return source->accountSqlId == sqlId; });
    unlockRead();
    return found;
}

// A disabled account stays in the list but no longer sets the bound in computeLimits, so switching
// one off may reveal rows of other servers, and switching it on may hide some.
void PolyvaneSensorList::setFetchAccounts(const QList<int> &sqlIds)
{
    lockForWrite();
    bool changed = false;
    for (const auto &source : m_sources) {
        const bool enabled = sqlIds.contains(source->accountSqlId);
        changed = changed || enabled != source->fetchEnabled;
        source->fetchEnabled = enabled;
    }
    if (changed)
        applyLimits(true);
    publishOrder();
    unlockWrite();
}

void PolyvaneSensorList::childrenModifiedAtStorage(const HierarchyChangeBatch &changes)
{
    const QObject *storage = sender();
    if (!storage)
        return;
    lockForWrite();
    // A queued announcement can still arrive after its source was removed; the lookup then gives
    // -1 and the changes are dropped.
    const int index = sourceOfStorage(storage);
    if (index >= 0)
        applyChanges(index, changes);
    publishOrder();
    unlockWrite();
}

void PolyvaneSensorList::applyChanges(int index, const HierarchyChangeBatch &changes)
{
    // The list is flat: every change is one of the root's children.
    for (const HierarchyParentChanges &parentChanges : changes) {
        for (const HierarchyChange &change : parentChanges.second) {
            if (change.type == HierarchyChange::Reset) {
                // The storage is read afresh, which takes in every later change of the list as well.
                resetSource(index);
                // The index is spent as well: the source now stands last or is gone.
                return;
            }
            handleChange(index, change);
        }
    }
}

// Of the root's data only moreAvailable matters here. Once a server has nothing more to deliver it
// stops bounding the others, and rows held back because of it can appear.
void PolyvaneSensorList::rootDataModified()
{
    const QObject *storage = sender();
    if (!storage)
        return;
    lockForWrite();
    const int index = sourceOfStorage(storage);
    if (index >= 0) {
        Source &source = *m_sources.at(index);
        const bool more = source.storage->data(source.storage->rootId()).moreAvailable();
        if (more != source.moreAvailable) {
            source.moreAvailable = more;
            applyLimits(true);
        }
    }
    publishOrder();
    unlockWrite();
}

void PolyvaneSensorList::dataStorageItemsUpdated(const StorageIdList &updatedIds)
{
    StorageIdList sensors;
    std::copy_if(updatedIds.cbegin(), updatedIds.cend(), std::back_inserter(sensors),
        [](const StorageId &id) { return id.type() == Vrax::SensorType; });
    if (sensors.isEmpty())
        return;
    lockForWrite();
    // While a sync runs, updates are only collected, without checking whether they are listed; ids
    // that have no row by the time of the flush are dropped there.
    if (anySyncRunning()) {
        m_pendingUpdates.append(sensors);
    } else {
        const auto listed = [this](const StorageId &id) {
            return std::any_of(m_sources.cbegin(), m_sources.cend(),
                [&id](const std::unique_ptr<Source> &source) { return source->storage->contains(id); });
        };
        std::copy_if(sensors.cbegin(), sensors.cend(), std::back_inserter(m_pendingUpdates), listed);
        // One pass over the rows for the whole batch.
        if (!m_pendingUpdates.isEmpty()) {
            // The limits come first, because changed values may show or hide rows, and the flush
            // then walks the rows that remain.
            applyLimits(true);
            flushPendingUpdates();
        }
    }
    publishOrder();
    unlockWrite();
}

void PolyvaneSensorList::syncComponentChangedState(int sqlId, SensorSync::SyncState newState)
{
    lockForWrite();
    const auto found = std::find_if(m_sources.cbegin(), m_sources.cend(),
        [sqlId](const std::unique_ptr<Source> &source) { return source->accountSqlId == sqlId; });
    if (found != m_sources.cend() && (*found)->syncState != newState) {
        const SensorSync::SyncState old = (*found)->syncState;
        (*found)->syncState = newState;
        // Only the end of the last running sync flushes: with two running, the first to finish
        // leaves the updates waiting for the second.
        if (old == SensorSync::Running && !m_pendingUpdates.isEmpty() && !anySyncRunning()) {
            applyLimits(true);
            flushPendingUpdates();
        }
    }
    publishOrder();
    unlockWrite();
}

// A new source goes last, so its block starts behind the existing rows and no other firstRow
// changes. It begins with nothing shown; applyLimits then reveals its rows, and may hide rows of
// other servers if this one sets an earlier bound.
void PolyvaneSensorList::addSource(
    AbstractObjectHierarchyStorage *storage, int accountSqlId, SensorSync *sync, bool withSignals)
{
    auto source = std::make_unique<Source>();
    source->storage = storage;
    source->sync = sync;
    source->accountSqlId = accountSqlId;
    source->firstRow = int(m_rows.size());
    source->syncState = sync->syncState();
    // The storage is read after connecting, so that no change is missed; a change made before the reading but
    // announced after it is known by its generation and not applied a second time.
    source->connections = {
        connect(this, &PolyvaneSensorList::fetchMoreSignal, sync, &SensorSync::fetchMore, Qt::QueuedConnection),
        connect(storage, &AbstractObjectHierarchyStorage::childrenModified, this,
            &PolyvaneSensorList::childrenModifiedAtStorage, Qt::QueuedConnection),
        connect(storage, &AbstractObjectHierarchyStorage::rootDataModified, this, &PolyvaneSensorList::rootDataModified,
            Qt::QueuedConnection),
        connect(sync, &SensorSync::syncStateChanged, this, &PolyvaneSensorList::syncComponentChangedState,
            Qt::QueuedConnection),
    };
    source->moreAvailable = storage->data(storage->rootId()).moreAvailable();
    source->children = storage->children(storage->rootId(), &source->generation);
    m_sources.push_back(std::move(source));
    applyLimits(withSignals);
}

void PolyvaneSensorList::removeSource(int index, bool withSignals)
{
    const Source &source = *m_sources.at(index);
    for (const QMetaObject::Connection &connection : source.connections)
        disconnect(connection);
    // Both numbers are kept in locals because source is destroyed by the erase below. With nothing
    // shown, last is first - 1 and no row is removed.
    const int first = source.firstRow;
    const int last = source.firstRow + source.lastShown;
    if (last >= first) {
        m_rows.remove(first, last - first + 1);
        orderRemoved(first, last);
        shiftLaterSources(index, first - last - 1);
    }
    // The rows from first on now belong to the later sources, whose index drops by one with the
    // erase.
    for (int row = first; row < m_rows.size(); ++row)
        --m_rows[row].sourceIndex;
    m_sources.erase(m_sources.begin() + index);
    if (withSignals && last >= first)
        emit rowsRemoved(first, last, ++m_generation);
    // The removed server may have set the bound, so the others may now show more.
    applyLimits(withSignals);
}

int PolyvaneSensorList::sourceOfStorage(const QObject *storage) const
{
    for (int index = int(m_sources.size()) - 1; index >= 0; --index) {
        if (m_sources.at(index)->storage == storage)
            return index;
    }
    return -1;
}

StorageId PolyvaneSensorList::storageIdAt(const Source &source, int child) const
{
    return source.storage->data(source.children.at(child)).storageId();
}

// Gives -1 when no valid child is left, also for a start of -1, so computeLimits can step below
// child 0 without a check of its own.
int PolyvaneSensorList::lastValidChild(const Source &source, int from) const
{
    int child = from;
    while (child >= 0 && !storageIdAt(source, child).isValid())
        --child;
    return child;
}

// Descending order swaps the two sides instead of negating the result, which would let two equal
// sensors each come before the other. Candidate and bound come from different sources, so the
// columns with a server's own order need no special case, unlike in showsBefore.
bool PolyvaneSensorList::sortsBefore(
    int candidateSource, const Sensor &candidate, const Bound &bound, const QStringList &names) const
{
    const int candidateSqlId = m_sources.at(candidateSource)->accountSqlId;
    const int boundSqlId = m_sources.at(bound.source)->accountSqlId;
    if (m_sortOrder == Qt::DescendingOrder) {
        return compareServerObjects(m_sortColumn, bound.sensor, candidate, names.at(bound.source),
            names.at(candidateSource), boundSqlId, candidateSqlId, Qt::DescendingOrder);
    }
    return compareServerObjects(m_sortColumn, candidate, bound.sensor, names.at(candidateSource),
        names.at(bound.source), candidateSqlId, boundSqlId, Qt::AscendingOrder);
}

// A server with more to deliver may still send sensors that belong right behind its last loaded
// one. The earliest of these last sensors is the bound, and other servers stop before it. By
// ascending name, if A has loaded a and d with more to come, and B has loaded b and f with nothing
// left, d is the bound: A shows both, B shows only b, and f waits until A has loaded past it or
// has no more. Without a bound, each source shows up to its last valid child.
QList<int> PolyvaneSensorList::computeLimits() const
{
    const QStringList &names = m_names;

    Bound bound;
    for (int index = 0; index < int(m_sources.size()); ++index) {
        const Source &source = *m_sources.at(index);
        if (source.children.isEmpty() || !source.moreAvailable || !source.fetchEnabled)
            continue;
        const int child = lastValidChild(source, int(source.children.size()) - 1);
        if (child < 0)
            continue;
        const Sensor sensor = m_dataStorage->sensor(storageIdAt(source, child));
        if (bound.source < 0 || sortsBefore(index, sensor, bound, names))
            bound = { index, sensor };
    }

    QList<int> limits;
    for (int index = 0; index < int(m_sources.size()); ++index) {
        const Source &source = *m_sources.at(index);
        int child = lastValidChild(source, int(source.children.size()) - 1);
        // The bound's own source is not cut, since the bound is its last valid child.
        if (bound.source >= 0 && index != bound.source) {
            while (child >= 0 && !sortsBefore(index, m_dataStorage->sensor(storageIdAt(source, child)), bound, names))
                child = lastValidChild(source, child - 1);
        }
        limits.append(child);
    }
    return limits;
}

// Comparisons look names up by source index, so the names are refreshed first. The sources are
// handled one after another, and the row numbers in each signal already count the changes
// signalled before it; a reader has to apply them in sequence.
void PolyvaneSensorList::applyLimits(bool withSignals)
{
    refreshNames();
    const QList<int> limits = computeLimits();
    for (int index = 0; index < limits.size(); ++index) {
        const int lastShown = m_sources.at(index)->lastShown;
        if (limits.at(index) > lastShown)
            showChildren(index, limits.at(index), withSignals);
        else if (limits.at(index) < lastShown)
            hideChildren(index, limits.at(index), withSignals);
    }
}

// Extends the source's block at its end: with firstRow 10, lastShown 4 and limit 7, children 5 to
// 7 become rows 15 to 17. The entries must be filled before orderInserted, which compares their
// sensors.
void PolyvaneSensorList::showChildren(int index, int limit, bool withSignals)
{
    Source &source = *m_sources.at(index);
    const int first = source.firstRow + source.lastShown + 1;
    const int count = limit - source.lastShown;
    SensorListItems newItems;
    newItems.reserve(count);
    m_rows.insert(first, count, Entry());
    for (int k = 0; k < count; ++k) {
        const int child = source.lastShown + 1 + k;
        const StorageId id = storageIdAt(source, child);
        m_rows[first + k] = { source.children.at(child), id, index, m_dataStorage->sensor(id) };
        newItems.append({ id, source.accountSqlId });
    }
    source.lastShown = limit;
    shiftLaterSources(index, count);
    orderInserted(first, count);
    if (withSignals)
        emit rowsInserted(first, first + count - 1, newItems, ++m_generation);
}

// Cuts the end of the source's block: with firstRow 10, lastShown 7 and limit 4, rows 15 to 17 go.
// The children stay, so showChildren can bring them back.
void PolyvaneSensorList::hideChildren(int index, int limit, bool withSignals)
{
    Source &source = *m_sources.at(index);
    const int last = source.firstRow + source.lastShown;
    const int count = source.lastShown - limit;
    const int first = last - count + 1;
    m_rows.remove(first, count);
    orderRemoved(first, last);
    source.lastShown = limit;
    shiftLaterSources(index, -count);
    if (withSignals)
        emit rowsRemoved(first, last, ++m_generation);
}

void PolyvaneSensorList::shiftLaterSources(int index, int delta)
{
    for (int later = index + 1; later < int(m_sources.size()); ++later)
        m_sources.at(later)->firstRow += delta;
}

void PolyvaneSensorList::handleChange(int index, const HierarchyChange &change)
{
    if (HierarchyChange::readAlready(change.generation, m_sources.at(index)->generation))
        return;
    switch (change.type) {
    case HierarchyChange::Removed:
        removeChildren(index, change.first, change.last);
        break;
    case HierarchyChange::Inserted:
        insertChildren(index, change.first, change.ids);
        break;
    case HierarchyChange::Moved:
        moveChildren(index, change.first, change.last, change.destination);
        break;
    default:
        // Data changes arrive through the data storage.
        break;
    }
}

// Children behind the shown ones go without touching a row: with lastShown 5, removing 4 to 8
// takes away two rows and leaves lastShown at 3. An end beyond the list is cut back, and a start
// beyond it makes the call do nothing.
void PolyvaneSensorList::removeChildren(int index, int from, int to)
{
    Source &source = *m_sources.at(index);
    to = std::min(to, int(source.children.size()) - 1);
    if (from < 0 || from > to)
        return;
    const int shownRemoved = from <= source.lastShown ? std::min(to, source.lastShown) - from + 1 : 0;
    const int first = source.firstRow + from;
    if (shownRemoved > 0) {
        m_rows.remove(first, shownRemoved);
        orderRemoved(first, first + shownRemoved - 1);
        shiftLaterSources(index, -shownRemoved);
    }
    source.children.remove(from, to - from + 1);
    source.lastShown -= shownRemoved;
    if (shownRemoved > 0)
        emit rowsRemoved(first, first + shownRemoved - 1, ++m_generation);
    applyLimits(true);
}

// The storages announce new children with their ids; a sensor list only ever appends, but children placed among the
// shown ones are shown at once, so that the rows keep mirroring the children.
void PolyvaneSensorList::insertChildren(int index, int first, const HierarchyIdList &ids)
{
    Source &source = *m_sources.at(index);
    first = std::clamp(first, 0, int(source.children.size()));
    for (int k = 0; k < ids.size(); ++k)
        source.children.insert(first + k, ids.at(k));
    // Children placed directly behind the shown ones, at lastShown + 1, are left to applyLimits,
    // which decides whether they may appear yet.
    if (!ids.isEmpty() && first <= source.lastShown) {
        const int row = source.firstRow + first;
        const int count = int(ids.size());
        SensorListItems newItems;
        m_rows.insert(row, count, Entry());
        for (int k = 0; k < count; ++k) {
            const StorageId id = storageIdAt(source, first + k);
            m_rows[row + k] = { ids.at(k), id, index, m_dataStorage->sensor(id) };
            newItems.append({ id, source.accountSqlId });
        }
        source.lastShown += count;
        shiftLaterSources(index, count);
        orderInserted(row, count);
        emit rowsInserted(row, row + count - 1, newItems, ++m_generation);
    }
    applyLimits(true);
}

// The destination is counted before the move and names the child in front of which the range
// lands. Any value between from and to + 1 would leave the children as they are, so it returns
// early.
void PolyvaneSensorList::moveChildren(int index, int from, int to, int destination)
{
    Source &source = *m_sources.at(index);
    const int size = int(source.children.size());
    if (from < 0 || from > to || to >= size || destination < 0 || destination > size
        || (destination >= from && destination <= to + 1))
        return;
    // All children are shown for the moment, so that each moved one has a row; applyLimits at the
    // end hides again what lies beyond the limit.
    if (source.lastShown < size - 1)
        showChildren(index, size - 1, true);
    const int start = source.firstRow + from;
    const int end = source.firstRow + to;
    const int target = source.firstRow + destination;
    const QList<int> newRowOfOld = rowsAfterMove(int(m_rows.size()), start, end, target);
    // One element moves per round and the range keeps its inner order: to bring 5 and 6 to 2,
    // position 6 is moved to 2 twice, first taking 6, then 5 in front of it. Downwards the target
    // is one less, because the element is taken out before it is put back.
    for (int n = 0; n <= to - from; ++n) {
        if (target < start) {
            m_rows.move(end, target);
            source.children.move(to, destination);
        } else {
            m_rows.move(start, target - 1);
            source.children.move(from, destination - 1);
        }
    }
    orderMoved(newRowOfOld);
    // In a column that keeps the server's order the row number itself decides, so moved rows need
    // new places even if no sensor changed.
    QList<int> moved(end - start + 1);
    std::iota(moved.begin(), moved.end(), newRowOfOld.at(start));
    placeInOrder(moved);
    emit rowsMoved(start, end, target, ++m_generation);
    applyLimits(true);
}

// Readers get one reseted signal in place of the single steps. What is needed for adding the
// source again is saved first, because removeSource destroys it; if the account no longer exists,
// the source stays out.
void PolyvaneSensorList::resetSource(int index)
{
    const Source &source = *m_sources.at(index);
    AbstractObjectHierarchyStorage *storage = source.storage;
    SensorSync *sync = source.sync;
    const int sqlId = source.accountSqlId;
    removeSource(index, false);
    if (CentralInformationManager::instance()->sharedAccount(sqlId))
        addSource(storage, sqlId, sync, false);
    emit reseted(++m_generation);
}

void PolyvaneSensorList::flushPendingUpdates()
{
    QList<int> updated;
    for (int row = 0; row < m_rows.size() && !m_pendingUpdates.isEmpty(); ++row) {
        const qsizetype pending = m_pendingUpdates.indexOf(m_rows.at(row).storageId);
        if (pending >= 0) {
            updated.append(row);
            m_rows[row].sensor = m_dataStorage->sensor(m_rows.at(row).storageId);
            m_pendingUpdates.removeAt(pending);
        }
    }
    // Ids left over have no shown row; their sensor is read from the data storage when they get
    // one.
    m_pendingUpdates.clear();
    if (!updated.isEmpty()) {
        emit rowsUpdated(updated, ++m_generation);
        // A new value may give the row another place.
        placeInOrder(updated);
    }
}

bool PolyvaneSensorList::anySyncRunning() const
{
    return std::any_of(m_sources.cbegin(), m_sources.cend(),
        [](const std::unique_ptr<Source> &source) { return source->syncState == SensorSync::Running; });
}

// Maps each old row number to its new one. Moving rows 1 to 2 in front of 5 in a list of six gives
// 0, 3, 4, 1, 2, 5: the moved rows start at 5 - 2 = 3, and the rows they pass go up by two.
QList<int> PolyvaneSensorList::rowsAfterMove(int count, int start, int end, int target)
{
    QList<int> newRowOfOld(count);
    std::iota(newRowOfOld.begin(), newRowOfOld.end(), 0);
    const int moved = end - start + 1;
    const int movedTo = target < start ? target : target - moved;
    for (int row = std::min(start, target); row < std::max(end + 1, target); ++row) {
        if (row >= start && row <= end)
            newRowOfOld[row] = movedTo + row - start;
        else
            newRowOfOld[row] = target < start ? row + moved : row - moved;
    }
    return newRowOfOld;
}

// Within one server and a column that keeps the server's order, the row number decides, in both
// sort directions. Otherwise the sensors kept in the rows are compared, with the sides swapped for
// descending order.
bool PolyvaneSensorList::showsBefore(int left, int right) const
{
    const Sensor &leftSensor = m_rows.at(left).sensor;
    const Sensor &rightSensor = m_rows.at(right).sensor;
    const int leftSource = m_rows.at(left).sourceIndex;
    const int rightSource = m_rows.at(right).sourceIndex;
    if (leftSource == rightSource && PolyvaneSensorListInternal::keepsServerOrder(m_sortColumn))
        return left < right;
    const int leftSqlId = m_sources.at(leftSource)->accountSqlId;
    const int rightSqlId = m_sources.at(rightSource)->accountSqlId;
    if (m_sortOrder == Qt::DescendingOrder) {
        return compareServerObjects(m_sortColumn, rightSensor, leftSensor, m_names.at(rightSource),
            m_names.at(leftSource), rightSqlId, leftSqlId, Qt::DescendingOrder);
    }
    return compareServerObjects(m_sortColumn, leftSensor, rightSensor, m_names.at(leftSource), m_names.at(rightSource),
        leftSqlId, rightSqlId, Qt::AscendingOrder);
}

// Entry n is the display name of source n, empty when the account is not found. It has to be
// rebuilt after sources are added or removed, or comparisons would use another server's name.
void PolyvaneSensorList::refreshNames()
{
    m_names.clear();
    for (const auto &source : m_sources)
        m_names.append(PolyvaneSensorListInternal::accountName(source->accountSqlId));
}

// Existing entries are renumbered before the new rows are placed: with the order 1, 0, 2 and two
// rows inserted at 1, it becomes 3, 0, 4, and then rows 1 and 2 find their places.
void PolyvaneSensorList::orderInserted(int first, int count)
{
    for (int &row : m_order) {
        if (row >= first)
            row += count;
    }
    QList<int> added(count);
    std::iota(added.begin(), added.end(), first);
    placeInOrder(added);
}

// Drops the removed rows and closes the gap in the numbers: from the order 3, 0, 2, 1, removing
// rows 1 to 2 leaves 3, 0, which becomes 1, 0.
void PolyvaneSensorList::orderRemoved(int first, int last)
{
    const int count = last - first + 1;
    m_order.removeIf([first, last](int row) { return row >= first && row <= last; });
    for (int &row : m_order) {
        if (row > last)
            row -= count;
    }
    m_orderTouched = true;
}

void PolyvaneSensorList::orderMoved(const QList<int> &newRowOfOld)
{
    for (int &row : m_order)
        row = newRowOfOld.at(row);
    m_orderTouched = true;
}

// Puts the given rows, new or changed, into their places while the others keep their order among
// themselves. The rows must already hold their current sensors.
void PolyvaneSensorList::placeInOrder(QList<int> rows)
{
    std::vector<bool> placing(size_t(m_rows.size()), false);
    for (int row : std::as_const(rows))
        placing[size_t(row)] = true;
    QList<int> placed;
    placed.reserve(m_rows.size());
    if (m_sortPending) {
        // The whole order is sorted anew shortly: rows keep their places, new ones wait at the end.
        std::sort(rows.begin(), rows.end());
        for (int row : std::as_const(m_order)) {
            placed.append(row);
            // Clearing the mark leaves only the rows that have no place in the order yet.
            placing[size_t(row)] = false;
        }
        for (int row : std::as_const(rows)) {
            if (placing[size_t(row)])
                placed.append(row);
        }
    } else {
        // Rows to be placed are taken out first: their values may have changed, and the binary
        // search below needs a sorted rest.
        QList<int> rest;
        rest.reserve(m_order.size());
        for (int row : std::as_const(m_order)) {
            if (!placing[size_t(row)])
                rest.append(row);
        }
        std::stable_sort(rows.begin(), rows.end(), [this](int left, int right) { return showsBefore(left, right); });
        // Sorted among themselves, the rows find their places in ascending order of the rest.
        auto from = rest.cbegin();
        for (int row : std::as_const(rows)) {
            // The search resumes where the last row was placed: with b, d, f as the rest and c, e
            // to place, c lands behind b and the search for e starts at d. A row equal to one of
            // the rest goes behind it.
            const auto at = std::upper_bound(
                from, rest.cend(), row, [this](int candidate, int shown) { return showsBefore(candidate, shown); });
            std::copy(from, at, std::back_inserter(placed));
            placed.append(row);
            from = at;
        }
        std::copy(from, rest.cend(), std::back_inserter(placed));
    }
    // An update that moves no row leaves the order untouched, and no signal is sent for it.
    if (!sameElements(placed, m_order)) {
        m_order = placed;
        m_orderTouched = true;
    }
}

void PolyvaneSensorList::sortOrder()
{
    lockForWrite();
    // Cleared before placeInOrder, which would otherwise only append the rows unsorted. With the
    // order emptied below, every row is placed anew, and the stable sort leaves equal ones in row
    // order.
    m_sortPending = false;
    refreshNames();
    QList<int> rows(m_rows.size());
    std::iota(rows.begin(), rows.end(), 0);
    m_order.clear();
    placeInOrder(rows);
    m_orderTouched = true;
    publishOrder();
    unlockWrite();
}

// Gathers the order changes of one locked operation into a single signal. It goes out after the
// row signals, so a reader already knows the row numbers that the order refers to.
void PolyvaneSensorList::publishOrder()
{
    if (m_orderTouched) {
        m_orderTouched = false;
        emit orderChanged(m_order, ++m_generation);
    }
}

#include "moc_PolyvaneSensorList.cpp"
