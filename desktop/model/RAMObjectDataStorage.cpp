/*
 * Caches the newest record of each object in memory, keyed by StorageId, and signals what a write
 * or removal changed. A write merges or inserts each record under the lock of its entry and
 * collects one Outcome per record. Only after that, with no lock held, does it raise the change
 * counter and emit the signals. Reads copy a record, or pick single fields out of it, and stamp it
 * with the current tick. A one-second timer advances that tick, and every 86400 ticks entries that
 * were neither read lately nor pinned are dropped. Digests of sensor rows are kept in step with
 * the sensor entries they describe.
 */
#include "desktop/model/RAMObjectDataStorage.h"

#include <QDebug>
#include <type_traits>

namespace ObjectDataStorageRules {

// How each kind takes a newer record, which of its fields the lists and trees show, and in which order the two
// signals go out.
struct Outcome
{
    bool itemUpdated = false;
    bool displayChanged = false;
    bool displayFirst = false;
};

// A field that is not compared here can still change the record, but the change then never reaches
// displayPropertiesUpdated. A field that the lists start to show has to be added.
bool shownFieldsDiffer(const PGDObject &a, const PGDObject &b)
{
    return a.sensorCounts() != b.sensorCounts() || a.totalSensors() != b.totalSensors()
        || a.statusRaw() != b.statusRaw() || a.priority() != b.priority() || a.name() != b.name()
        || a.icon() != b.icon();
}

// Message, last value and downtime count as shown here, so a sensor whose reading moves is
// announced for display even when its state stays the same.
bool shownFieldsDiffer(const Sensor &a, const Sensor &b)
{
    return a.name() != b.name() || a.parentId() != b.parentId() || a.statusRaw() != b.statusRaw()
        || a.priority() != b.priority() || a.message() != b.message() || a.probeName() != b.probeName()
        || a.groupName() != b.groupName() || a.deviceName() != b.deviceName() || a.downtime() != b.downtime()
        || a.downtimeSince() != b.downtimeSince() || a.lastValue() != b.lastValue();
}

bool shownFieldsDiffer(const Ticket &a, const Ticket &b)
{
    return a.name() != b.name() || a.ticketType() != b.ticketType() || a.parentId() != b.parentId()
        || a.status() != b.status() || a.priority() != b.priority() || a.message() != b.message()
        || a.user() != b.user() || a.dateTime() != b.dateTime();
}

// The comparison has to come before updateFrom, which overwrites the stored side. Here updateFrom
// itself decides whether the item counts as updated.
Outcome merge(PGDObject &stored, const PGDObject &incoming)
{
    Outcome outcome;
    outcome.displayChanged = shownFieldsDiffer(stored, incoming);
    outcome.itemUpdated = stored.updateFrom(incoming);
    return outcome;
}

// A sensor counts as updated without a further check, because storeEntry calls merge only once the
// two records are known to differ.
Outcome merge(Sensor &stored, const Sensor &incoming)
{
    Outcome outcome;
    outcome.displayChanged = shownFieldsDiffer(stored, incoming);
    stored.updateFrom(incoming);
    outcome.itemUpdated = true;
    return outcome;
}

// The node is replaced whole and reports both changes. It is the one kind that asks for the
// display signal to go out first.
Outcome merge(LibraryNode &stored, const LibraryNode &incoming)
{
    stored = incoming;
    return { true, true, true };
}

// Replaced whole rather than merged: a detail that the incoming ticket lacks is not kept from the
// stored one.
Outcome merge(Ticket &stored, const Ticket &incoming)
{
    Outcome outcome;
    outcome.displayChanged = shownFieldsDiffer(stored, incoming);
    stored = incoming;
    outcome.itemUpdated = true;
    return outcome;
}

// The entry of a record new to the storage. A probe, group or device entry starts from a default record, so that
// unset details stay unset; any other takes the record as it came, moved in once where it was handed over (a sensor
// moved member by member three times cost as much as storing it).
template<typename Record, typename Incoming>
RAMObjectRecordData<Record> *newEntry(Incoming &&record, const StorageId &id, qint64 uptime)
{
    if constexpr (std::is_same_v<Record, PGDObject>) {
        PGDObject initial;
        initial.updateFrom(record);
        return new RAMObjectRecordData<Record>(std::move(initial), id, uptime);
    } else {
        return new RAMObjectRecordData<Record>(std::forward<Incoming>(record), id, uptime);
    }
}

} // namespace ObjectDataStorageRules

namespace {
RAMObjectDataStorage *g_objectDataStorage = nullptr;
}

// Created on first use. A call after release() makes a new, empty storage whose uptime starts at 0
// again.
RAMObjectDataStorage *RAMObjectDataStorage::instance()
{
    if (!g_objectDataStorage)
        g_objectDataStorage = new RAMObjectDataStorage();
    return g_objectDataStorage;
}

void RAMObjectDataStorage::release()
{
    delete g_objectDataStorage;
    g_objectDataStorage = nullptr;
}

// The timer needs the event loop of the thread that constructs the storage. Without one the uptime
// stands still, unless uptimeTick is called directly, and nothing is evicted.
RAMObjectDataStorage::RAMObjectDataStorage(QObject *parent)
    : AbstractObjectDataStorage(parent)
    , m_pgdTypes { Vrax::ProbeType, Vrax::GroupType, Vrax::DeviceType }
    , m_libraryTypes { Vrax::LibraryNodeType, Vrax::LinkedLibraryNodeType }
{
    m_uptimeTimer.setInterval(1000);
    // Accuracy to a full second is enough, since the uptime counts ticks and not elapsed time.
    m_uptimeTimer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_uptimeTimer, &QTimer::timeout, this, &RAMObjectDataStorage::uptimeTick);
    m_uptimeTimer.start();
}

RAMObjectDataStorage::~RAMObjectDataStorage()
{
    m_uptimeTimer.stop();
    if (g_objectDataStorage == this)
        g_objectDataStorage = nullptr;
}

// `use` gets a reference that is good only while the table's lock is held, so it must return a
// value and nothing that points into the record. The cast is unchecked: callers must match Record
// to the type of the id first.
template<typename Record, typename Result, typename Use>
Result RAMObjectDataStorage::useRecord(const StorageId &id, const Result &absent, Use &&use) const
{
    return m_entries.read(id, [&](RAMObjectData *entry) -> Result {
        if (!entry)
            return absent;
        entry->lastAccess.store(uptime(), std::memory_order_release);
        return use(static_cast<const RAMObjectRecordData<Record> *>(entry)->object);
    });
}

// Returns a copy that outlives the lock. An invalid id, a type the caller does not serve and an
// object that is not cached all give a default record.
template<typename Record> Record RAMObjectDataStorage::read(const StorageId &id, bool typeServed) const
{
    if (!id.isValid() || !typeServed)
        return Record();
    return useRecord<Record>(id, Record(), [](const Record &record) { return record; });
}

PGDObject RAMObjectDataStorage::pgdObject(const StorageId &id) const
{
    return read<PGDObject>(id, m_pgdTypes.contains(id.type()));
}

Sensor RAMObjectDataStorage::sensor(const StorageId &id) const
{
    return read<Sensor>(id, id.type() == Vrax::SensorType);
}

LibraryNode RAMObjectDataStorage::libraryNode(const StorageId &id) const
{
    return read<LibraryNode>(id, m_libraryTypes.contains(id.type()));
}

Ticket RAMObjectDataStorage::ticket(const StorageId &id) const
{
    return read<Ticket>(id, id.type() == Vrax::TicketObjectType);
}

StatusStore RAMObjectDataStorage::sensorCounts(const StorageId &id) const
{
    if (!m_pgdTypes.contains(id.type()))
        return StatusStore();
    return useRecord<PGDObject>(id, StatusStore(), [](const PGDObject &object) { return object.sensorCounts(); });
}

// Returns one status per id in the order given, so that callers can pair them by index. For a
// cached sensor with status 3, a device and an uncached sensor the result is 3, unknown, unknown.
QList<int> RAMObjectDataStorage::sensorStatuses(const StorageIdList &ids) const
{
    QList<int> statuses;
    statuses.reserve(ids.size());
    const int unknown = Sensor().statusRaw();
    for (const StorageId &id : ids) {
        if (id.type() != Vrax::SensorType) {
            statuses.append(unknown);
            continue;
        }
        statuses.append(useRecord<Sensor>(id, unknown, [](const Sensor &sensor) { return sensor.statusRaw(); }));
    }
    return statuses;
}

QList<std::pair<int, int>> RAMObjectDataStorage::sensorAccountsAndStatuses(const StorageIdList &ids) const
{
    QList<std::pair<int, int>> states;
    states.reserve(ids.size());
    const Sensor absent;
    // Taken from a default record, so that an absent sensor reads here as it would through
    // sensor().
    const std::pair<int, int> unknown { absent.accountSqlId(), absent.statusRaw() };
    for (const StorageId &id : ids) {
        if (id.type() != Vrax::SensorType || !id.isValid()) {
            states.append(unknown);
            continue;
        }
        states.append(useRecord<Sensor>(id, unknown,
            [](const Sensor &sensor) { return std::pair<int, int>(sensor.accountSqlId(), sensor.statusRaw()); }));
    }
    return states;
}

// Tells whether the object is cached and does not just build its key: a well-formed id without an
// entry comes back as an empty StorageId.
StorageId RAMObjectDataStorage::storageId(int objId, int type, const AccountKey &key) const
{
    StorageId id = createId(objId, type, key);
    if (!id.isValid())
        return id;
    return m_entries.contains(id) ? id : StorageId();
}

// Goes through the record, so the call counts as a read and puts off eviction. An object that is
// not cached gives the id of a default record, while -1 stands for a type that is not served.
int RAMObjectDataStorage::objectId(const StorageId &id) const
{
    const int type = id.type();
    switch (type) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType:
        return pgdObject(id).objId();
    case Vrax::SensorType:
        return sensor(id).objId();
    case Vrax::LibraryNodeType:
    case Vrax::LinkedLibraryNodeType:
        return libraryNode(id).objId();
    case Vrax::TicketObjectType:
        return ticket(id).objId();
    default:
        // A type outside 0 to 12 gives -1 without a warning.
        if (type >= 0 && type <= 12)
            qWarning().nospace() << "Unsupported Type " << type;
        return -1;
    }
}

int RAMObjectDataStorage::accountSqlId(const StorageId &id) const
{
    const int type = id.type();
    switch (type) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType:
        return pgdObject(id).accountSqlId();
    case Vrax::SensorType:
        return sensor(id).accountSqlId();
    case Vrax::LibraryNodeType:
    case Vrax::LinkedLibraryNodeType:
    case Vrax::TicketObjectType:
        qWarning().nospace() << "Not yet supported type " << type;
        return -1;
    default:
        if (type >= 0 && type <= 12)
            qWarning().nospace() << "Unsupported Type " << type;
        return -1;
    }
}

// A record stored for the first time returns an outcome with no flag set, so it is neither
// announced nor counted as a change; callers learn of it from the returned id.
template<typename Record, typename Incoming>
ObjectDataStorageRules::Outcome RAMObjectDataStorage::storeEntry(
    Incoming &&record, const StorageId &id, quint64 rowDigest)
{
    return m_entries.write(id, [&](RAMObjectData *&entry) {
        ObjectDataStorageRules::Outcome outcome;
        // A new entry has no digest to forget: the entry that went before it took its own along.
        bool changed = false;
        if (!entry) {
            entry = ObjectDataStorageRules::newEntry<Record>(std::forward<Incoming>(record), id, uptime());
        } else {
            Record &stored = static_cast<RAMObjectRecordData<Record> *>(entry)->object;
            // Equal records skip the merge, which keeps a refresh with unchanged data silent.
            // `record` is still whole here, as only the branch for a new entry moves from it.
            changed = stored != record;
            if (changed)
                outcome = ObjectDataStorageRules::merge(stored, record);
        }
        // A digest of 0 means that none was given. After a store with digest 7, storing an equal
        // sensor with 0 keeps the 7, while storing a different one with 0 forgets it.
        if constexpr (std::is_same_v<Record, Sensor>) {
            // Read from the entry, because `record` may have been moved into it above.
            const Sensor &stored = static_cast<const RAMSensorData *>(entry)->object;
            // An equal record written from a row is the one that row makes.
            if (rowDigest != 0)
                m_rowDigests.remember(id.accountKey(), stored.objId(), rowDigest, stored.parentId());
            else if (changed)
                m_rowDigests.forget(id.accountKey(), stored.objId());
        }
        return outcome;
    });
}

// The two lists run in parallel by index. For outcomes of updated only, updated and shown, and
// neither, itemsUpdated names the first two ids and displayPropertiesUpdated the second.
void RAMObjectDataStorage::announce(const StorageIdList &ids, const QList<ObjectDataStorageRules::Outcome> &outcomes)
{
    StorageIdList updated;
    StorageIdList shown;
    bool displayFirst = false;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const ObjectDataStorageRules::Outcome &outcome = outcomes.at(i);
        if (outcome.itemUpdated)
            updated.append(ids.at(i));
        if (outcome.displayChanged)
            shown.append(ids.at(i));
        // One write holds one kind of record, and the kind decides the order.
        displayFirst = displayFirst || outcome.displayFirst;
    }
    // Raised once per write and not per record. It comes before the signals, so that a receiver
    // that checks changeCount() sees its earlier count is out of date.
    if (!updated.isEmpty() || !shown.isEmpty())
        m_changes.fetch_add(1, std::memory_order_acq_rel);
    if (displayFirst && !shown.isEmpty())
        emit displayPropertiesUpdated(shown);
    if (!updated.isEmpty())
        emit itemsUpdated(updated);
    if (!displayFirst && !shown.isEmpty())
        emit displayPropertiesUpdated(shown);
}

// Under the lock of the sensor's entry, as the digest is written: a refresh that checks the row then either finds the
// entry still there or reads the row again.
void RAMObjectDataStorage::forgetRow(const StorageId &id)
{
    // Only sensors are given digests, so there is nothing to forget for other kinds.
    if (id.type() == Vrax::SensorType)
        m_rowDigests.forget(id.accountKey(), objIdOfKey(id));
}

// Stores without a digest, so a sensor that changes this way loses the one it had.
template<typename Record> StorageId RAMObjectDataStorage::store(const Record &record, const StorageId &id)
{
    if (!id.isValid())
        return StorageId();
    announce({ id }, { storeEntry<Record>(record, id) });
    return id;
}

template<typename Record>
StorageIdList RAMObjectDataStorage::storeAll(
    QList<Record> records, const AccountKey &key, const QList<quint64> &rowDigests)
{
    StorageIdList ids;
    ids.reserve(records.size());
    QList<ObjectDataStorageRules::Outcome> outcomes;
    outcomes.reserve(records.size());
    // A list that another holder shares is read, not detached: detaching would copy every record.
    const bool handedOver = records.isDetached();
    for (qsizetype i = 0; i < records.size(); ++i) {
        // The id is made first, since the record may be moved away further down.
        const StorageId id = createId(records.at(i), key);
        // Past the end of the list value() gives 0, so an empty or shorter list means no digest
        // for the remaining records.
        const quint64 digest = rowDigests.value(i);
        ids.append(id.isValid() ? id : StorageId());
        // A record without a valid id still gets an empty id and an empty outcome. Both lists stay
        // as long as `records`, and announce passes over that place.
        if (!id.isValid())
            outcomes.append(ObjectDataStorageRules::Outcome());
        else if (handedOver)
            outcomes.append(storeEntry<Record>(std::move(records[i]), id, digest));
        else
            outcomes.append(storeEntry<Record>(records.at(i), id, digest));
    }
    announce(ids, outcomes);
    return ids;
}

StorageId RAMObjectDataStorage::updateItem(const Ticket &ticket, const AccountKey &key)
{
    return store(ticket, createId(ticket, key));
}

StorageId RAMObjectDataStorage::updateItem(const LibraryNode &node, const AccountKey &key, bool linked)
{
    return store(node, createId(node, key, linked));
}

StorageId RAMObjectDataStorage::updateItem(const Sensor &sensor, const AccountKey &key)
{
    return store(sensor, createId(sensor, key));
}

StorageId RAMObjectDataStorage::updateItem(const PGDObject &object, const AccountKey &key)
{
    return store(object, createId(object, key));
}

StorageIdList RAMObjectDataStorage::updateItems(QList<Sensor> sensors, const AccountKey &key)
{
    return storeAll(std::move(sensors), key);
}

StorageIdList RAMObjectDataStorage::updateItems(QList<PGDObject> objects, const AccountKey &key)
{
    return storeAll(std::move(objects), key);
}

StorageIdList RAMObjectDataStorage::updateItems(
    QList<Sensor> sensors, const AccountKey &key, const QList<quint64> &rowDigests)
{
    return storeAll(std::move(sensors), key, rowDigests);
}

// Takes write access although the record stays as it is, because the digest may be written only
// under the lock of the entry. False means that the sensor is absent or differs, and then no
// digest is remembered.
bool RAMObjectDataStorage::holdsAsRead(const Sensor &sensor, const AccountKey &key, quint64 rowDigest)
{
    const StorageId id = createId(sensor, key);
    return id.isValid() && m_entries.write(id, [&](RAMObjectData *&entry) {
        if (!entry || static_cast<const RAMSensorData *>(entry)->object != sensor)
            return false;
        m_rowDigests.remember(key, sensor.objId(), rowDigest, sensor.parentId());
        return true;
    });
}

QList<std::optional<int>> RAMObjectDataStorage::parentsOfRows(const QList<RowDigest> &rows, const AccountKey &key) const
{
    return m_rowDigests.parentsOf(rows, key);
}

// Only compares: it leaves the digest alone and does not stamp the entry as read.
bool RAMObjectDataStorage::holdsAsIs(const Sensor &sensor, const AccountKey &key) const
{
    const StorageId id = createId(sensor, key);
    return id.isValid() && m_entries.read(id, [&sensor](RAMObjectData *entry) {
        return entry && static_cast<const RAMSensorData *>(entry)->object == sensor;
    });
}

bool RAMObjectDataStorage::deleteItem(const StorageId &id)
{
    return deleteItems({ id });
}

// A missing id makes the result false but does not stop the others. Deleting A, an unknown id and
// B removes A and B, emits one signal with both and returns false. An id named twice is missing
// the second time. Pins do not hold an entry back here.
bool RAMObjectDataStorage::deleteItems(const StorageIdList &ids)
{
    bool result = true;
    StorageIdList removed;
    const auto forget = [this](const RAMObjectData &entry) { forgetRow(entry.id); };
    for (const StorageId &id : ids) {
        // Taking the entry out hands its ownership over, hence the delete below.
        RAMObjectData *entry = id.isValid() ? m_entries.take(id, forget) : nullptr;
        if (!entry) {
            result = false;
            continue;
        }
        removed.append(id);
        delete entry;
    }
    if (!removed.isEmpty()) {
        m_changes.fetch_add(1, std::memory_order_acq_rel);
        emit itemsRemoved(removed);
    }
    return result;
}

bool RAMObjectDataStorage::deleteItemsOfAccount(const AccountKey &key)
{
    return deleteItems(idsOfAccount(key));
}

int RAMObjectDataStorage::partCount() const
{
    return StorageEntryTable::ShardCount;
}

StorageIdList RAMObjectDataStorage::idsOfAccount(const AccountKey &key, int part) const
{
    return m_entries.idsOfAccount(key, part);
}

StorageIdList RAMObjectDataStorage::idsOfAccount(const AccountKey &key) const
{
    return m_entries.idsOfAccount(key);
}

// An id may be pinned before its object is cached. Two holders bring the count to 2, and the
// object stays pinned until both have let go.
void RAMObjectDataStorage::pinItems(const StorageIdList &ids)
{
    const QMutexLocker lock(&m_pinsLock);
    for (const StorageId &id : ids) {
        if (id.isValid())
            ++m_pins[id];
    }
}

void RAMObjectDataStorage::unpinItems(const StorageIdList &ids)
{
    const QMutexLocker lock(&m_pinsLock);
    for (const StorageId &id : ids) {
        auto it = m_pins.find(id);
        // An id without a pin is passed over, and a count that reaches 0 leaves the hash, as
        // evict() only asks whether the id is there.
        if (it != m_pins.end() && --it.value() <= 0)
            m_pins.erase(it);
    }
}

qint64 RAMObjectDataStorage::uptime() const
{
    return m_uptime.load(std::memory_order_relaxed);
}

void RAMObjectDataStorage::uptimeTick()
{
    // fetch_add returns the value before the addition, so 1 is added to get the new tick.
    // Evictions run at ticks 86400, 172800 and so on.
    if ((m_uptime.fetch_add(1, std::memory_order_relaxed) + 1) % EvictionPeriodTicks == 0)
        evict();
}

// At tick 172800 the threshold is 86400: an entry last read at 86399 goes, one read at 86400 stays
// until the next round. An unread entry thus lives between one and two periods, and the round at
// tick 86400 drops nothing.
void RAMObjectDataStorage::evict()
{
    const qint64 threshold = uptime() - EvictionPeriodTicks;
    // Held for the whole sweep, so that no pin can be added or dropped between the check of an
    // entry and its removal.
    QMutexLocker lock(&m_pinsLock);
    const StorageIdList evicted = m_entries.removeWhere([this, threshold](const RAMObjectData &entry) {
        const bool unread = entry.lastAccess.load(std::memory_order_acquire) < threshold && !m_pins.contains(entry.id);
        if (unread)
            forgetRow(entry.id);
        return unread;
    });
    // Released before the signal, since a receiver that pins or unpins items would otherwise block
    // on this mutex.
    lock.unlock();
    if (!evicted.isEmpty()) {
        m_changes.fetch_add(1, std::memory_order_acq_rel);
        emit itemsRemoved(evicted);
    }
}

#include "moc_RAMObjectDataStorage.cpp"
