#pragma once

#include "desktop/model/HierarchyChange.h"
#include "desktop/model/SensorSync.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/Sensor.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <memory>

class AbstractObjectDataStorage;
class AbstractObjectHierarchyStorage;
class Account;

// The rows of one sensor model: the children of its hierarchy storage's root, the highlighted sensor and whether
// a page is on its way. Dropped whole when the account goes away, which leaves the model empty for good.
class SensorRowList
{
public:
    SensorRowList(AbstractObjectHierarchyStorage *storage, Account *account, SensorSync *sync);

    AbstractObjectHierarchyStorage *const storage;
    SensorSync *const sync;
    const int sqlId;
    StorageId highlight;
    bool loading;
    bool loadingRowShown;

    int size() const { return int(m_ids.size()); }
    const HierarchyIdList &ids() const { return m_ids; }
    // The sensor a row shows. The sync changes the storage on its own thread and the model hears of it later:
    // until then the row's node may be gone from the storage, and the row still answers for what it showed.
    StorageId objectAt(int row) const { return m_objects.value(row); }
    // The row of a listed sensor; -1 when it is not listed.
    int rowOf(const StorageId &id) const;

    // The storage's present rows, in place of the held ones.
    void takeFromStorage();
    void insert(int first, const HierarchyIdList &ids);
    // The row shows its sensor at the storage's new node for it (a page that listed the sensor again made one).
    void renameRow(int row, const HierarchyId &id);
    void remove(int first, int last);
    void move(int first, int last, int destination);
    void clearHighlightIfGone();

private:
    void changed() { m_positionsValid = false; }

    HierarchyIdList m_ids;
    StorageIdList m_objects;
    // The row of each listed sensor, built on the first look-up after a change of the rows: the storage announces
    // updates of single sensors in bursts, and a search through the list for each would take time linear in it.
    mutable QHash<StorageId, int> m_positions;
    mutable bool m_positionsValid = false;
};

// The sensors one SensorSync has paged in for one account, read on demand from the object data storage; a last
// row stands for a page that is loading. The list and table forms add their columns; nothing is sorted here, the
// server sorts.
class AbstractSensorModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int loadingItemType READ loadingItemType CONSTANT)

public:
    AbstractSensorModel(AbstractObjectDataStorage *dataStorage, AbstractObjectHierarchyStorage *hierarchyStorage,
        SensorSync *sync, Account *account, QObject *parent = nullptr);
    ~AbstractSensorModel() override;

    int loadingItemType() const;

    Q_INVOKABLE int rowCount(const QModelIndex &parent) const override;
    Q_INVOKABLE int rowCount() const { return rowCount(QModelIndex()); }
    Q_INVOKABLE void fetchMore(const QModelIndex &parent) override;
    Q_INVOKABLE bool canFetchMore(const QModelIndex &parent) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setFetchMoreEnabled(bool enabled) { m_fetchMoreEnabled = enabled; }

signals:
    void reloadServer(int sqlId, bool automatic);
    void fetchMoreServer(int sqlId);

public slots:
    void childrenModifiedAtStorage(const HierarchyChangeBatch &changes);
    void dataStorageItemsUpdated(const StorageIdList &changedIds);
    void sensorSyncRefresh(int sqlId, SensorSync::SyncState newState);
    void accountDestroyed(QObject *ptr);

protected:
    SensorRowList *rows() const { return m_rows.get(); }
    bool isLoadingRow(int row) const;
    // True for a row the model shows (sensor or loading row).
    bool hasRow(const QModelIndex &index) const;
    QVariant loadingRowData(int role) const;
    // Reads the row's sensor into the one-row cache unless it is there already.
    void cacheRow(int row) const;
    QVariant sensorData(int role) const;
    const Sensor &cachedSensor() const { return m_cachedSensor; }
    StorageId rowStorageId(int row) const;
    void emitRowChanged(int row, const QList<int> &roles = {});

private:
    void applyChanges(const HierarchyId &parent, const HierarchyChangeList &changes);
    void clearCache();
    bool fitsRows(const HierarchyChange &change) const;
    // Whether the changes insert a sensor that the list shows already.
    bool insertsListedRows(const HierarchyChangeList &changes) const;
    void followStorage(const HierarchyIdList &current);
    void removeRowsNotIn(const QSet<StorageId> &wanted, int first);
    void resetRows();

    AbstractObjectDataStorage *const m_dataStorage;
    std::unique_ptr<SensorRowList> m_rows;
    bool m_fetchMoreEnabled = true;
    mutable StorageId m_cachedStorageId;
    mutable Sensor m_cachedSensor;
};
