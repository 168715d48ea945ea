#pragma once

#include "desktop/model/LibraryNode.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/records/Ticket.h"

#include <QObject>
#include <optional>

// The one cache of server object records: each probe, group, device, sensor, library node and ticket once, under
// its key. Writers store from any thread; readers get copies. Look-ups that find nothing give default values, and
// signals are emitted on the writing thread after the storage is unlocked, so receivers may read back at once.
class AbstractObjectDataStorage : public QObject
{
    Q_OBJECT

public:
    explicit AbstractObjectDataStorage(QObject *parent = nullptr);

    AccountKey accountKey(const StorageId &id) const { return id.accountKey(); }

    virtual PGDObject pgdObject(const StorageId &id) const = 0;
    virtual Sensor sensor(const StorageId &id) const = 0;
    virtual LibraryNode libraryNode(const StorageId &id) const = 0;
    virtual Ticket ticket(const StorageId &id) const = 0;
    // The raw states of the sensors named, in their order (a sensor not cached reads as a default record does).
    // One read for many: a recount asks for every sensor of a tree, and a record copy and a lock round per sensor
    // make ten accounts' syncs queue at the shared lock.
    virtual QList<int> sensorStatuses(const StorageIdList &ids) const = 0;
    // The sensor counts of a probe, group or device without a copy of its record: a changed tree asks for those of
    // every device (empty counts for one not cached).
    virtual StatusStore sensorCounts(const StorageId &id) const = 0;
    // The key of a cached object; the default key when it is not cached.
    virtual StorageId storageId(int objId, int type, const AccountKey &key) const = 0;
    virtual int objectId(const StorageId &id) const = 0;
    // The object number the key was made with, without reading the record: a tree model numbers a hundred thousand
    // rows in a load, and a record's copy under its lock per row would double the model's work.
    static int objIdOfKey(const StorageId &id) { return id.objId(); }
    virtual int accountSqlId(const StorageId &id) const = 0;
    virtual StorageId updateItem(const Ticket &ticket, const AccountKey &key) = 0;
    virtual StorageId updateItem(const LibraryNode &node, const AccountKey &key, bool linked) = 0;
    virtual StorageId updateItem(const Sensor &sensor, const AccountKey &key) = 0;
    virtual StorageId updateItem(const PGDObject &object, const AccountKey &key) = 0;
    // A whole reply in one call: one signal of each kind for all its records, where rows stored one by one would
    // send the GUI thread's models a notice per row. The ids come in the order of the records. A list handed over
    // (moved in) gives its records up to new entries instead of having them copied.
    virtual StorageIdList updateItems(QList<Sensor> sensors, const AccountKey &key) = 0;
    virtual StorageIdList updateItems(QList<PGDObject> objects, const AccountKey &key) = 0;
    // True when the storage holds this very record for the account, so that writing it would change nothing. Does
    // not count as a read.
    virtual bool holdsAsIs(const Sensor &sensor, const AccountKey &key) const = 0;

    // Records read from rows of bytes. A row's digest (a hash of its bytes and of the account that read it) stays
    // with the record stored from it as long as no other write changes the record: a row that comes again with the
    // same digest would make the same record, and need not be read again.
    struct RowDigest
    {
        int objId = -1;
        quint64 digest = 0;
    };
    // As updateItems, each record keeping the digest of its row, given in the same order.
    virtual StorageIdList updateItems(QList<Sensor> sensors, const AccountKey &key, const QList<quint64> &rowDigests)
        = 0;
    // As holdsAsIs; when it holds the record, the record keeps the digest of the row it was read from.
    virtual bool holdsAsRead(const Sensor &sensor, const AccountKey &key, quint64 rowDigest) = 0;
    // For each row asked for, the parent id of the sensor stored from a row of that digest; none where the stored
    // record is not the one such a row makes. Does not count as a read.
    virtual QList<std::optional<int>> parentsOfRows(const QList<RowDigest> &rows, const AccountKey &key) const = 0;
    virtual bool deleteItem(const StorageId &id) = 0;
    virtual bool deleteItems(const StorageIdList &ids) = 0;
    virtual bool deleteItemsOfAccount(const AccountKey &key) = 0;
    // The storage as parts of about equal size, each read under a lock of its own: work over all records, such as
    // finding an account's, can be done a part at a time.
    virtual int partCount() const = 0;
    // The keys of the records held for the account in one part.
    virtual StorageIdList idsOfAccount(const AccountKey &key, int part) const = 0;

signals:
    // The records one write changed, in one signal per write: a refresh that changes a thousand sensors reaches a
    // receiver on another thread as one queued call instead of a thousand.
    void itemsUpdated(const StorageIdList &ids);
    // The records among them whose shown fields changed.
    void displayPropertiesUpdated(const StorageIdList &ids);
    void itemsRemoved(const StorageIdList &ids);

protected:
    static StorageId createId(const PGDObject &object, const AccountKey &key) { return StorageId(object, key); }
    static StorageId createId(const Sensor &sensor, const AccountKey &key) { return StorageId(sensor, key); }
    static StorageId createId(const LibraryNode &node, const AccountKey &key, bool linked)
    {
        return StorageId(node, key, linked);
    }
    static StorageId createId(const Ticket &ticket, const AccountKey &key) { return StorageId(ticket, key); }
    static StorageId createId(int objId, int type, const AccountKey &key) { return StorageId(objId, type, key); }
};
