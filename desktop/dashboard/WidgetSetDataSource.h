#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/SetSyncStates.h"
#include "desktop/dashboard/WidgetDataSource.h"
#include "desktop/model/StorageId.h"

#include <QSet>
#include <QTimer>

class PolyvaneSetStorage;

// Polyvane sets as list rows, counted in the client from the cached records of each set's sensors. Sets the
// storage does not hold leave once it has loaded; removed sets leave; nothing is ever added.
class WidgetSetDataSource : public WidgetDataSource
{
    Q_OBJECT

public:
    WidgetSetDataSource(const QList<int> &setSqlIds, QObject *parent);

    QStringList sourceNames() const override;
    QList<int> sourceStates() const override;
    StatusStore statusCounts(int index) const override;
    QVariantList sourceIds() const override;
    int count() const override { return int(m_setSqlIds.size()); }
    bool hasPartialDownSupport() const override;

private slots:
    void initSets();
    void accountsChanged(CentralInformationManager::UpdateType updateType, int id);
    void accountValidityChanged();
    void dataStorageItemsUpdated(const StorageIdList &updatedIds);
    void polyvaneSetItemAdded(const StorageId &addedId);
    void polyvaneSetItemRemoved(const StorageId &removedId);
    void polyvaneSetTitleChanged(const QString &newTitle);
    void polyvaneSyncStateChanged(int sqlId, PolyvaneSetSync::SyncState newState);
    void polyvaneSetRemovedFromStorage(int sqlId);
    void recountUpdatedSets();

private:
    void connectSyncs();
    // The index of the set that sent the signal, searched from the end; -1 when none.
    int senderIndex() const;
    void recalculateSet(int index, const QList<int> &validAccounts);
    void recalculateAll();

    QList<int> m_setSqlIds;
    PolyvaneSetStorage *const m_storage;
    SetSyncStates m_syncStates;
    QList<StatusStore> m_counts;
    bool m_setsInitialized = false;
    // Sensors updated since the last recount: a sync's refresh updates them one by one, and the sets holding them
    // are recounted once after the whole burst.
    QSet<StorageId> m_updatedItems;
    // Sets whose accounts changed validity or status since the last recount, by sqlId.
    QSet<int> m_setsToRecount;
    QTimer m_recountTimer;
};
