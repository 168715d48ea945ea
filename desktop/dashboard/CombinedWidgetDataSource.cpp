/*
 * Adds up the status counters of the chosen accounts and sets and signals when the sum, the names,
 * the states or the id lists change. Account, set, sync and sensor changes end in
 * recalculateTotals(), which compares with the last sum before it emits. Bursts of account and
 * sensor updates pass through a zero-length timer, while edits of a set and the end of the last
 * sync recount at once. Sets take part after initSets() has run, which needs the storage to be
 * loaded.
 */
#include "desktop/dashboard/CombinedWidgetDataSource.h"

#include "desktop/dashboard/SetSensorCounts.h"
#include "desktop/dashboard/StatusCountWidgetData.h"
#include "desktop/dashboard/WidgetCounting.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/storage/Account.h"

#include <utility>

CombinedWidgetDataSource::CombinedWidgetDataSource(
    const QList<int> &setSqlIds, const QList<int> &accountSqlIds, QObject *parent)
    : QObject(parent)
    , m_setSqlIds(setSqlIds)
    , m_storage(PolyvaneSetStorage::instance())
{
    // An interval of zero fires when control returns to the event loop, so updates delivered in
    // one go share a single recount.
    m_recountTimer.setSingleShot(true);
    m_recountTimer.setInterval(0);
    connect(&m_recountTimer, &QTimer::timeout, this, &CombinedWidgetDataSource::recountAfterUpdates);
    CentralInformationManager *manager = CentralInformationManager::instance();
    for (int sqlId : accountSqlIds) {
        // An id the manager doesn't know is dropped here without a signal, so accountSqlIds() may
        // be shorter than the list passed in.
        if (manager->contains(sqlId))
            m_accountSqlIds.append(sqlId);
    }
    connect(manager, &CentralInformationManager::accountsChanged, this, &CombinedWidgetDataSource::accountsChanged);
    // Accounts that weren't chosen are followed too: sensors of the sets may belong to them, and
    // their validity decides whether those sensors count.
    for (int sqlId : manager->sqlIds())
        WidgetCounting::followAccount(sqlId, this, &CombinedWidgetDataSource::accountValidityChanged);
    // Connected before the flag is read: the storage loads on its own thread and may finish in between.
    connect(m_storage, &PolyvaneSetStorage::initialized, this, &CombinedWidgetDataSource::initSets);
    if (m_storage->isInitialized())
        initSets();
    else
        recalculateTotals();
}

void CombinedWidgetDataSource::initSets()
{
    disconnect(m_storage, &PolyvaneSetStorage::initialized, this, &CombinedWidgetDataSource::initSets);
    // The constructor's direct call and a signal already queued can both arrive here; without the
    // flag the connections below would be made twice.
    if (m_setsInitialized)
        return;
    m_setsInitialized = true;
    connect(m_storage, &PolyvaneSetStorage::removedSet, this, &CombinedWidgetDataSource::polyvaneSetRemovedFromStorage);
    for (int sqlId : std::as_const(m_setSqlIds)) {
        m_storage->visitSet(sqlId, [this](PolyvaneSet *set) {
            if (!set)
                return;
            connect(set, &PolyvaneSet::itemAdded, this, &CombinedWidgetDataSource::polyvaneSetItemAdded);
            connect(set, &PolyvaneSet::itemRemoved, this, &CombinedWidgetDataSource::polyvaneSetItemRemoved);
            connect(set, &PolyvaneSet::titleChanged, this, &CombinedWidgetDataSource::polyvaneSetTitleChanged);
        });
    }
    connectSyncs();
    connect(RAMObjectDataStorage::instance(), &AbstractObjectDataStorage::displayPropertiesUpdated, this,
        &CombinedWidgetDataSource::dataStorageItemsUpdated);
    SetSensorCounts::instance()->forget();
    recalculateTotals();
}

void CombinedWidgetDataSource::connectSyncs()
{
    // Rebuilt from nothing on each call, because a removed sensor may have been the last one of
    // its account and a union can't shrink.
    m_sensors.clear();
    QSet<int> involved;
    for (int sqlId : std::as_const(m_setSqlIds)) {
        m_storage->visitSet(sqlId, [this, &involved](PolyvaneSet *set) {
            if (!set)
                return;
            const StorageIdList items = set->items();
            m_sensors.unite(QSet<StorageId>(items.cbegin(), items.cend()));
            const QList<int> accounts = set->accountSqlIds();
            involved.unite(QSet<int>(accounts.cbegin(), accounts.cend()));
        });
    }
    m_syncStates.follow(involved, this, &CombinedWidgetDataSource::polyvaneSyncStateChanged);
}

QStringList CombinedWidgetDataSource::sourceNames() const
{
    return WidgetCounting::setTitles(m_storage, m_setSqlIds) + WidgetCounting::accountNames(m_accountSqlIds);
}

QList<int> CombinedWidgetDataSource::sourceStates() const
{
    return WidgetCounting::setStates(m_storage, m_setSqlIds) + WidgetCounting::accountErrors(m_accountSqlIds);
}

QVariantList CombinedWidgetDataSource::idsForAccounts() const
{
    return StatusCountWidgetData::toVariantList(m_accountSqlIds);
}

QVariantList CombinedWidgetDataSource::idsForSets() const
{
    return StatusCountWidgetData::toVariantList(m_setSqlIds);
}

void CombinedWidgetDataSource::recalculateTotals()
{
    StatusStore totals;
    for (int sqlId : std::as_const(m_accountSqlIds))
        totals += WidgetCounting::accountCounts(sqlId);
    // The sets count once they are loaded; the counts of their sensors are shared with the other tiles.
    if (m_setsInitialized && !m_setSqlIds.isEmpty()) {
        const QList<int> validAccounts = WidgetCounting::validAccountSqlIds();
        const QHash<int, StatusStore> byAccount = SetSensorCounts::instance()->countsByAccount(m_storage, m_setSqlIds);
        for (auto it = byAccount.cbegin(); it != byAccount.cend(); ++it) {
            // If the sets hold sensors on accounts 3 and 5 and account 3 is chosen, 3 came in with
            // the loop above, so here just the entry of 5 is added.
            if (validAccounts.contains(it.key()) && !m_accountSqlIds.contains(it.key()))
                totals += it.value();
        }
    }
    if (totals == m_totals)
        return;
    m_totals = totals;
    emit statusTotalsChanged();
}

void CombinedWidgetDataSource::accountValidityChanged()
{
    // The accounts' polls end together: the totals are counted once after all of them.
    m_recountAccounts = true;
    // start() on a running timer would begin its wait again, so a pending recount is left alone.
    if (!m_recountTimer.isActive())
        m_recountTimer.start();
    emit sourceStatesChanged();
    emit sourceNamesChanged();
}

void CombinedWidgetDataSource::accountsChanged(CentralInformationManager::UpdateType updateType, int id)
{
    // A new account doesn't join the chosen ones; it is followed for the sake of set sensors that
    // belong to it.
    if (updateType == CentralInformationManager::Added) {
        WidgetCounting::followAccount(id, this, &CombinedWidgetDataSource::accountValidityChanged);
        return;
    }
    const int index = int(m_accountSqlIds.indexOf(id));
    if (index == -1)
        return;
    if (updateType == CentralInformationManager::Removed) {
        m_accountSqlIds.removeAt(index);
        emit idsForAccountsChanged();
        recalculateTotals();
    } else {
        accountValidityChanged();
    }
}

void CombinedWidgetDataSource::dataStorageItemsUpdated(const StorageIdList &updatedIds)
{
    // Nothing is lost by returning: the end of the last sync recounts, and so does a timer that is
    // already running.
    if (m_syncStates.isAnyRunning() || m_recountTimer.isActive())
        return;
    if (std::any_of(
            updatedIds.cbegin(), updatedIds.cend(), [this](const StorageId &id) { return m_sensors.contains(id); }))
        m_recountTimer.start();
}

// The exchange clears the flag whatever follows. With a sync running, a changed account still
// recounts here, while a mere sensor update leaves it to polyvaneSyncStateChanged().
void CombinedWidgetDataSource::recountAfterUpdates()
{
    // A sync that started since counts everything once it ends; single sensors wait for that.
    if (std::exchange(m_recountAccounts, false) || !m_syncStates.isAnyRunning())
        recalculateTotals();
}

void CombinedWidgetDataSource::polyvaneSetItemAdded(const StorageId &addedId)
{
    Q_UNUSED(addedId)
    connectSyncs();
    SetSensorCounts::instance()->forget();
    recalculateTotals();
}

void CombinedWidgetDataSource::polyvaneSetItemRemoved(const StorageId &removedId)
{
    polyvaneSetItemAdded(removedId);
}

void CombinedWidgetDataSource::polyvaneSetTitleChanged(const QString &newTitle)
{
    Q_UNUSED(newTitle)
    emit sourceNamesChanged();
}

// The new state is stored before the question whether any sync runs. With two accounts syncing,
// the first to end still finds the other running, and the second one triggers the recount.
void CombinedWidgetDataSource::polyvaneSyncStateChanged(int sqlId, PolyvaneSetSync::SyncState newState)
{
    m_syncStates.store(sqlId, newState);
    if (!m_syncStates.isAnyRunning())
        recalculateTotals();
}

void CombinedWidgetDataSource::polyvaneSetRemovedFromStorage(int sqlId)
{
    const int index = int(m_setSqlIds.indexOf(sqlId));
    if (index == -1)
        return;
    // The id has to go before connectSyncs() and recalculateTotals(), since both walk m_setSqlIds.
    m_setSqlIds.removeAt(index);
    connectSyncs();
    recalculateTotals();
    emit idsForSetsChanged();
}

#include "moc_CombinedWidgetDataSource.cpp"
