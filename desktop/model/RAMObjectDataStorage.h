#pragma once

#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/SensorRowDigests.h"
#include "desktop/model/StorageEntryTable.h"

#include <QHash>
#include <QMutex>
#include <QTimer>
#include <atomic>
#include <utility>

namespace ObjectDataStorageRules {
struct Outcome;
}

// A cache entry: the key, the uptime tick of its last read, and (in the typed entries) the owned record.
class RAMObjectData
{
public:
    RAMObjectData(const StorageId &id, qint64 uptime)
        : id(id)
        , lastAccess(uptime)
    { }
    virtual ~RAMObjectData() = default;

    StorageId id;
    // Refreshed by readers that hold only the shared lock.
    std::atomic<qint64> lastAccess;
};

// The record lives inside its entry: one allocation per object rather than two, which a server of a hundred
// thousand sensors feels.
template<typename Record> class RAMObjectRecordData : public RAMObjectData
{
public:
    // Copied or moved from what it is given.
    template<typename Incoming>
    RAMObjectRecordData(Incoming &&record, const StorageId &id, qint64 uptime)
        : RAMObjectData(id, uptime)
        , object(std::forward<Incoming>(record))
    { }

    Record object;
};

using RAMPGDObjectData = RAMObjectRecordData<PGDObject>;
using RAMSensorData = RAMObjectRecordData<Sensor>;
using RAMLibraryNodeData = RAMObjectRecordData<LibraryNode>;
using RAMTicketData = RAMObjectRecordData<Ticket>;

// The in-memory object data storage of the process. Time is a coarse tick counter rather than a clock, so a read
// costs one atomic store; once a day the records nobody read for a day are dropped, except those that saved sets
// hold on to (see pinItems).
class RAMObjectDataStorage : public AbstractObjectDataStorage
{
    Q_OBJECT

public:
    static constexpr qint64 EvictionPeriodTicks = 86400;

    static RAMObjectDataStorage *instance();
    // Deletes the instance; called once at shut-down after every thread that used it has stopped.
    static void release();

    ~RAMObjectDataStorage() override;

    PGDObject pgdObject(const StorageId &id) const override;
    Sensor sensor(const StorageId &id) const override;
    LibraryNode libraryNode(const StorageId &id) const override;
    Ticket ticket(const StorageId &id) const override;
    QList<int> sensorStatuses(const StorageIdList &ids) const override;
    StatusStore sensorCounts(const StorageId &id) const override;
    // The account and raw state of each sensor named, in their order, as its record holds them (a sensor not cached
    // reads as a default record does): what the dashboard's counts need, without a copy of every record.
    QList<std::pair<int, int>> sensorAccountsAndStatuses(const StorageIdList &ids) const;
    StorageId storageId(int objId, int type, const AccountKey &key) const override;
    int objectId(const StorageId &id) const override;
    int accountSqlId(const StorageId &id) const override;
    StorageId updateItem(const Ticket &ticket, const AccountKey &key) override;
    StorageId updateItem(const LibraryNode &node, const AccountKey &key, bool linked) override;
    StorageId updateItem(const Sensor &sensor, const AccountKey &key) override;
    StorageId updateItem(const PGDObject &object, const AccountKey &key) override;
    StorageIdList updateItems(QList<Sensor> sensors, const AccountKey &key) override;
    StorageIdList updateItems(QList<PGDObject> objects, const AccountKey &key) override;
    StorageIdList updateItems(QList<Sensor> sensors, const AccountKey &key, const QList<quint64> &rowDigests) override;
    bool holdsAsIs(const Sensor &sensor, const AccountKey &key) const override;
    bool holdsAsRead(const Sensor &sensor, const AccountKey &key, quint64 rowDigest) override;
    QList<std::optional<int>> parentsOfRows(const QList<RowDigest> &rows, const AccountKey &key) const override;
    bool deleteItem(const StorageId &id) override;
    bool deleteItems(const StorageIdList &ids) override;
    bool deleteItemsOfAccount(const AccountKey &key) override;
    int partCount() const override;
    StorageIdList idsOfAccount(const AccountKey &key, int part) const override;
    StorageIdList idsOfAccount(const AccountKey &key) const;

    // Saved sets are user data: the objects they name must survive the daily eviction even when no view has read
    // them for a day (an account that stayed offline, say). Pins are counted, one per holder.
    void pinItems(const StorageIdList &ids);
    void unpinItems(const StorageIdList &ids);

    qint64 uptime() const;
    // Grows with every write or removal that changed a record, before the change is announced: a count made from
    // the records holds as long as this stays the same.
    quint64 changeCount() const { return m_changes.load(std::memory_order_acquire); }

public slots:
    void uptimeTick();

protected:
    explicit RAMObjectDataStorage(QObject *parent = nullptr);

private:
    // What `use` makes of the stored record of the id, which counts as read; `absent` when there is none.
    template<typename Record, typename Result, typename Use>
    Result useRecord(const StorageId &id, const Result &absent, Use &&use) const;
    template<typename Record> Record read(const StorageId &id, bool typeServed) const;
    template<typename Record> StorageId store(const Record &record, const StorageId &id);
    // With rowDigests (one per record, or none), each stored record keeps the digest of its row.
    template<typename Record>
    StorageIdList storeAll(QList<Record> records, const AccountKey &key, const QList<quint64> &rowDigests = {});
    // Takes the record itself when it is handed over, a copy otherwise. A record that changes keeps no digest but
    // the one given.
    template<typename Record, typename Incoming>
    ObjectDataStorageRules::Outcome storeEntry(Incoming &&record, const StorageId &id, quint64 rowDigest = 0);
    // Called with no lock held, so that no receiver runs with one. One signal of each kind for the whole write.
    void announce(const StorageIdList &ids, const QList<ObjectDataStorageRules::Outcome> &outcomes);
    // The entry of the id, if a sensor's, is no longer the one its row made.
    void forgetRow(const StorageId &id);
    void evict();

    QList<int> m_pgdTypes;
    QList<int> m_libraryTypes;
    StorageEntryTable m_entries;
    // The digest of the row of bytes each sensor was last read from, while no other write changed it. Written under
    // the lock of the sensor's entry.
    SensorRowDigests m_rowDigests;
    // Taken before any lock of the entries, never after one.
    mutable QMutex m_pinsLock;
    QHash<StorageId, int> m_pins;
    QTimer m_uptimeTimer;
    std::atomic<qint64> m_uptime { 0 };
    std::atomic<quint64> m_changes { 0 };
};
