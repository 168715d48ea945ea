#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/StatusStore.h"
#include "desktop/dashboard/SetSyncStates.h"
#include "desktop/model/StorageId.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

class PolyvaneSetStorage;

// One sum of the eight counters over a choice of Polyvane sets and server accounts, for a donut tile. A sensor
// counts once, however many of the sets hold it, and not at all when its server is chosen (its server-wide counters
// hold it already). The lists only shrink as accounts and sets are removed.
class CombinedWidgetDataSource : public QObject
{
    Q_OBJECT

public:
    CombinedWidgetDataSource(const QList<int> &setSqlIds, const QList<int> &accountSqlIds, QObject *parent);

    // The sets first, then the accounts.
    QStringList sourceNames() const;
    QList<int> sourceStates() const;
    StatusStore statusTotals() const { return m_totals; }
    QVariantList idsForAccounts() const;
    QVariantList idsForSets() const;
    QList<int> accountSqlIds() const { return m_accountSqlIds; }
    QList<int> setSqlIds() const { return m_setSqlIds; }

signals:
    void sourceNamesChanged();
    void sourceStatesChanged();
    void statusTotalsChanged();
    void idsForAccountsChanged();
    void idsForSetsChanged();

private slots:
    void initSets();
    void accountValidityChanged();
    void accountsChanged(CentralInformationManager::UpdateType updateType, int id);
    void dataStorageItemsUpdated(const StorageIdList &updatedIds);
    void polyvaneSetItemAdded(const StorageId &addedId);
    void polyvaneSetItemRemoved(const StorageId &removedId);
    void polyvaneSetTitleChanged(const QString &newTitle);
    void polyvaneSyncStateChanged(int sqlId, PolyvaneSetSync::SyncState newState);
    void polyvaneSetRemovedFromStorage(int sqlId);
    void recountAfterUpdates();

private:
    void connectSyncs();
    void recalculateTotals();

    QList<int> m_accountSqlIds;
    QList<int> m_setSqlIds;
    QSet<StorageId> m_sensors;
    SetSyncStates m_syncStates;
    PolyvaneSetStorage *const m_storage;
    StatusStore m_totals;
    bool m_setsInitialized = false;
    // A sync's refresh updates the sensors one by one: the totals are counted once after the whole burst.
    QTimer m_recountTimer;
    // An account's validity or status changed since the last count.
    bool m_recountAccounts = false;
};
