/*
 * Keeps one StatusStore per listed set, in the same order as the list of set ids, and answers the
 * tile's queries by index. A set whose items change is recounted at once, while account and sensor
 * updates are gathered by a zero-interval timer into one pass over the rows. While a sync of an
 * involved account runs, sensor updates are ignored, and the moment none runs any more everything
 * is recounted. The index is the only link between an id and its counters, so both lists must
 * shrink together before sourceIdsChanged goes out.
 */
#include "desktop/dashboard/WidgetSetDataSource.h"

#include "desktop/dashboard/SetSensorCounts.h"
#include "desktop/dashboard/StatusCountWidgetData.h"
#include "desktop/dashboard/WidgetCounting.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/storage/Account.h"

#include <algorithm>
#include <utility>

WidgetSetDataSource::WidgetSetDataSource(const QList<int> &setSqlIds, QObject *parent)
    : WidgetDataSource(parent)
    , m_setSqlIds(setSqlIds)
    , m_storage(PolyvaneSetStorage::instance())
    , m_counts(setSqlIds.size())
{
    // A single shot of 0 ms runs the recount once control is back in the event loop, so signals
    // emitted in one go share a single pass.
    m_recountTimer.setSingleShot(true);
    m_recountTimer.setInterval(0);
    connect(&m_recountTimer, &QTimer::timeout, this, &WidgetSetDataSource::recountUpdatedSets);
    CentralInformationManager *manager = CentralInformationManager::instance();
    connect(manager, &CentralInformationManager::accountsChanged, this, &WidgetSetDataSource::accountsChanged);
    for (int sqlId : manager->sqlIds())
        WidgetCounting::followAccount(sqlId, this, &WidgetSetDataSource::accountValidityChanged);
    // Connected before the flag is read: the storage loads on its own thread and may finish in between.
    connect(m_storage, &PolyvaneSetStorage::initialized, this, &WidgetSetDataSource::initSets);
    if (m_storage->isInitialized())
        initSets();
}

void WidgetSetDataSource::initSets()
{
    disconnect(m_storage, &PolyvaneSetStorage::initialized, this, &WidgetSetDataSource::initSets);
    // If the storage finishes between the connect and the check in the constructor, both its
    // signal and the direct call lead here. Disconnecting does not take back a call already queued
    // from another thread, so the flag turns the second one away; otherwise every set would be
    // connected twice.
    if (m_setsInitialized)
        return;
    m_setsInitialized = true;
    connect(m_storage, &PolyvaneSetStorage::removedSet, this, &WidgetSetDataSource::polyvaneSetRemovedFromStorage);
    QList<int> missing;
    for (int sqlId : std::as_const(m_setSqlIds)) {
        m_storage->visitSet(sqlId, [this, sqlId, &missing](PolyvaneSet *set) {
            if (!set) {
                // Only noted here, because taking the id out now would change the list this loop
                // is walking.
                missing.append(sqlId);
                return;
            }
            connect(set, &PolyvaneSet::itemAdded, this, &WidgetSetDataSource::polyvaneSetItemAdded);
            connect(set, &PolyvaneSet::itemRemoved, this, &WidgetSetDataSource::polyvaneSetItemRemoved);
            connect(set, &PolyvaneSet::titleChanged, this, &WidgetSetDataSource::polyvaneSetTitleChanged);
        });
    }
    connectSyncs();
    connect(RAMObjectDataStorage::instance(), &AbstractObjectDataStorage::displayPropertiesUpdated, this,
        &WidgetSetDataSource::dataStorageItemsUpdated);
    SetSensorCounts::instance()->forget();
    recalculateAll();
    for (int sqlId : std::as_const(missing)) {
        // Searched again for each id, since every removal shifts the rows behind it. With ids 4,
        // 7, 9 and both 4 and 9 missing, 4 leaves from index 0 and 9 is then found at index 1, not
        // 2.
        const int index = int(m_setSqlIds.indexOf(sqlId));
        m_setSqlIds.removeAt(index);
        m_counts.removeAt(index);
    }
    emit sourceIdsChanged();
}

// Follows the union of the accounts of all listed sets: sets on accounts 1, 2 and 2, 3 give 1, 2,
// 3. The callback writes into a local by reference, so it relies on visitSet running it before
// returning.
void WidgetSetDataSource::connectSyncs()
{
    QSet<int> involved;
    for (int sqlId : std::as_const(m_setSqlIds)) {
        m_storage->visitSet(sqlId, [&involved](PolyvaneSet *set) {
            if (set) {
                const QList<int> accounts = set->accountSqlIds();
                involved.unite(QSet<int>(accounts.cbegin(), accounts.cend()));
            }
        });
    }
    m_syncStates.follow(involved, this, &WidgetSetDataSource::polyvaneSyncStateChanged);
}

QStringList WidgetSetDataSource::sourceNames() const
{
    return WidgetCounting::setTitles(m_storage, m_setSqlIds);
}

QList<int> WidgetSetDataSource::sourceStates() const
{
    return WidgetCounting::setStates(m_storage, m_setSqlIds);
}

StatusStore WidgetSetDataSource::statusCounts(int index) const
{
    return index >= 0 && index < m_counts.size() ? m_counts.at(index) : StatusStore();
}

QVariantList WidgetSetDataSource::sourceIds() const
{
    return StatusCountWidgetData::toVariantList(m_setSqlIds);
}

bool WidgetSetDataSource::hasPartialDownSupport() const
{
    for (int sqlId : m_setSqlIds) {
        // The clone belongs to this loop and is freed with each turn. Sets and accounts that no
        // longer exist are skipped, and the first cluster found ends the search.
        std::unique_ptr<PolyvaneSet> set(m_storage->cloneSet(sqlId));
        if (!set)
            continue;
        for (int accountSqlId : set->accountSqlIds()) {
            const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(accountSqlId);
            if (account && account->isCluster())
                return true;
        }
    }
    return false;
}

// Adds up the counters of the set's sensors account by account and leaves out accounts that are
// not valid now, so a set spread over a valid and an invalid account shows only the valid one's
// numbers. The index must lie inside both lists. The signal goes out even when the counters come
// out the same.
void WidgetSetDataSource::recalculateSet(int index, const QList<int> &validAccounts)
{
    StatusStore counts;
    const QHash<int, StatusStore> byAccount
        = SetSensorCounts::instance()->countsByAccount(m_storage, { m_setSqlIds.at(index) });
    for (auto it = byAccount.cbegin(); it != byAccount.cend(); ++it) {
        if (validAccounts.contains(it.key()))
            counts += it.value();
    }
    m_counts[index] = counts;
    emit statusCountsChanged(index);
}

void WidgetSetDataSource::recalculateAll()
{
    const QList<int> validAccounts = WidgetCounting::validAccountSqlIds();
    for (int index = 0; index < m_setSqlIds.size(); ++index)
        recalculateSet(index, validAccounts);
}

void WidgetSetDataSource::accountsChanged(CentralInformationManager::UpdateType updateType, int id)
{
    // A removed account stops counting at the next count: it is no longer among the valid accounts.
    if (updateType == CentralInformationManager::Added)
        WidgetCounting::followAccount(id, this, &WidgetSetDataSource::accountValidityChanged);
}

void WidgetSetDataSource::accountValidityChanged()
{
    // Works only when called through a signal of an Account; from anywhere else sender() does not
    // cast and nothing happens.
    const auto *account = qobject_cast<Account *>(sender());
    if (!account)
        return;
    const int sqlId = account->sqlId();
    for (int index = 0; index < m_setSqlIds.size(); ++index) {
        bool involved = false;
        m_storage->visitSet(m_setSqlIds.at(index),
            [sqlId, &involved](PolyvaneSet *set) { involved = set && set->accountSqlIds().contains(sqlId); });
        if (!involved)
            continue;
        // The accounts' polls end together: their sets are recounted once after all of them.
        m_setsToRecount.insert(m_setSqlIds.at(index));
        // The state is reported at once, while the counters follow with the timer.
        emit sourceStateChanged(index);
    }
    if (!m_setsToRecount.isEmpty() && !m_recountTimer.isActive())
        m_recountTimer.start();
}

void WidgetSetDataSource::dataStorageItemsUpdated(const StorageIdList &updatedIds)
{
    // Dropped, not kept for later: polyvaneSyncStateChanged recounts all rows when no sync is left
    // running.
    if (m_syncStates.isAnyRunning())
        return;
    for (const StorageId &id : updatedIds)
        m_updatedItems.insert(id);
    if (!m_recountTimer.isActive())
        m_recountTimer.start();
}

void WidgetSetDataSource::recountUpdatedSets()
{
    // Both collections are emptied before counting, so whatever arrives while the signals below
    // are handled lands in fresh ones and starts the timer again.
    const QSet<StorageId> updated = std::exchange(m_updatedItems, {});
    const QSet<int> sets = std::exchange(m_setsToRecount, {});
    // A sync that started since counts everything once it ends; single sensors wait for that.
    const bool followUpdates = !m_syncStates.isAnyRunning();
    const QList<int> validAccounts = WidgetCounting::validAccountSqlIds();
    for (int index = 0; index < m_setSqlIds.size(); ++index) {
        // Sets marked by an account change are recounted even during a sync; only the search by
        // updated sensor is skipped then.
        if (sets.contains(m_setSqlIds.at(index))) {
            recalculateSet(index, validAccounts);
            continue;
        }
        if (!followUpdates || updated.isEmpty())
            continue;
        const StorageIdList items = WidgetCounting::itemsOfSet(m_storage, m_setSqlIds.at(index));
        if (std::any_of(items.cbegin(), items.cend(), [&updated](const StorageId &id) { return updated.contains(id); }))
            recalculateSet(index, validAccounts);
    }
}

int WidgetSetDataSource::senderIndex() const
{
    const auto *set = qobject_cast<PolyvaneSet *>(sender());
    if (!set)
        return -1;
    for (int index = int(m_setSqlIds.size()) - 1; index >= 0; --index) {
        bool match = false;
        // Compares addresses, so it finds the row only while the storage still holds the very
        // object that sent the signal.
        m_storage->visitSet(m_setSqlIds.at(index), [set, &match](PolyvaneSet *listed) { match = listed == set; });
        if (match)
            return index;
    }
    return -1;
}

void WidgetSetDataSource::polyvaneSetItemAdded(const StorageId &addedId)
{
    Q_UNUSED(addedId)
    connectSyncs();
    // By now connectSyncs has run, as the new item may bring in an account not followed before.
    // Removals take this path too; sender() still names the set inside that nested call.
    SetSensorCounts::instance()->forget();
    const int index = senderIndex();
    if (index != -1)
        recalculateSet(index, WidgetCounting::validAccountSqlIds());
}

void WidgetSetDataSource::polyvaneSetItemRemoved(const StorageId &removedId)
{
    polyvaneSetItemAdded(removedId);
}

void WidgetSetDataSource::polyvaneSetTitleChanged(const QString &newTitle)
{
    Q_UNUSED(newTitle)
    const int index = senderIndex();
    if (index != -1)
        emit sourceNameChanged(index);
}

void WidgetSetDataSource::polyvaneSyncStateChanged(int sqlId, PolyvaneSetSync::SyncState newState)
{
    m_syncStates.store(sqlId, newState);
    if (!m_syncStates.isAnyRunning())
        recalculateAll();
}

void WidgetSetDataSource::polyvaneSetRemovedFromStorage(int sqlId)
{
    const int index = int(m_setSqlIds.indexOf(sqlId));
    // The storage reports the removal of any set, also of ones this tile does not list.
    if (index == -1)
        return;
    m_setSqlIds.removeAt(index);
    m_counts.removeAt(index);
    emit sourceIdsChanged();
}

#include "moc_WidgetSetDataSource.cpp"
