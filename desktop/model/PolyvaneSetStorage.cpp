/*
 * Holds the list of stored sets on a thread of its own, loads it from the database and writes
 * changes back. The lock guards the list, the pins and the initialized flag for readers on other
 * threads, while database work is done outside it. A set to be written is handed over, saved and
 * read back, then copied into the listed object or listed as new; the outcome is told by signals.
 * Writes are refused until init has loaded the list. Notices about deleted objects and removed
 * accounts arrive queued and change and save the listed sets directly.
 */
#include "desktop/model/PolyvaneSetStorage.h"

#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"

#include <QSet>
#include <QThread>
#include <algorithm>

namespace {
// Set together by instance() and cleared together by releaseInstance(); the objects themselves are
// deleted when the thread finishes.
PolyvaneSetStorage *g_polyvaneSetStorage = nullptr;
QThread *g_polyvaneSetStorageThread = nullptr;
// The health sensors every server has under these numbers: the example set shows them for each server.
constexpr int ExampleSensorIds[] = { 1001, 1002, 1003 };
} // namespace

PolyvaneSetStorage::PolyvaneSetStorage()
    : m_dataStorage(RAMObjectDataStorage::instance())
{
    // Queued, so the slot runs from the event loop of the storage's thread and not inside the
    // cache's own call.
    connect(m_dataStorage, &AbstractObjectDataStorage::itemsRemoved, this, &PolyvaneSetStorage::storageItemsRemoved,
        Qt::QueuedConnection);
    connect(CentralInformationManager::instance(), &CentralInformationManager::accountsChanged, this,
        &PolyvaneSetStorage::accountsChanged, Qt::QueuedConnection);
    // Emitted on the storage's own thread, this is a direct call: writeSet has finished when the
    // emit returns.
    connect(this, &PolyvaneSetStorage::saveExampleSet, this, &PolyvaneSetStorage::writeSet);
}

PolyvaneSetStorage::~PolyvaneSetStorage()
{
    // Gives back the pins taken by repin, so the object data cache must still exist here.
    for (const StorageIdList &pinned : std::as_const(m_pinned))
        m_dataStorage->unpinItems(pinned);
    // The listed sets are also children of the storage. Each leaves its parent when deleted, so
    // QObject's destructor does not delete it again.
    qDeleteAll(m_sets);
}

PolyvaneSetStorage *PolyvaneSetStorage::instance()
{
    if (g_polyvaneSetStorage)
        return g_polyvaneSetStorage;
    g_polyvaneSetStorage = new PolyvaneSetStorage;
    g_polyvaneSetStorageThread = new QThread;
    g_polyvaneSetStorageThread->setObjectName(QStringLiteral("PolyvaneSetStorage"));
    // Works because the storage has no parent; Qt refuses to move an object that has one.
    g_polyvaneSetStorage->moveToThread(g_polyvaneSetStorageThread);
    // The deferred deletion is carried out as the thread ends, so the destructor runs on the
    // storage's thread, where the database connection belongs.
    connect(g_polyvaneSetStorageThread, &QThread::finished, g_polyvaneSetStorage, &QObject::deleteLater);
    connect(g_polyvaneSetStorageThread, &QThread::finished, g_polyvaneSetStorageThread, &QObject::deleteLater);
    g_polyvaneSetStorageThread->start(QThread::InheritPriority);
    return g_polyvaneSetStorage;
}

bool PolyvaneSetStorage::releaseInstance()
{
    bool stopped = true;
    if (g_polyvaneSetStorageThread) {
        // Returns what stopThread reports, or true if no thread was started. The pointers are
        // cleared in either case.
        stopped = stopThread(g_polyvaneSetStorageThread, storageThreadStopTimeoutMs);
        g_polyvaneSetStorageThread = nullptr;
    }
    g_polyvaneSetStorage = nullptr;
    return stopped;
}

void PolyvaneSetStorage::objectsDeleted(const StorageIdList &ids)
{
    // Does not create the storage just to tell it about deletions. The ids are captured by value
    // because the call runs later, and it is dropped if the storage is destroyed first.
    if (PolyvaneSetStorage *storage = g_polyvaneSetStorage)
        QMetaObject::invokeMethod(
            storage, [storage, ids] { storage->storageItemsDeleted(ids); }, Qt::QueuedConnection);
}

bool PolyvaneSetStorage::isInitialized() const
{
    lockForRead();
    const bool result = m_initialized;
    unlockRead();
    return result;
}

QList<PolyvaneSet *> PolyvaneSetStorage::sets() const
{
    lockForRead();
    // Copies the list but not the sets: the caller gets the live objects, which the storage may
    // remove later.
    const QList<PolyvaneSet *> result = m_sets;
    unlockRead();
    return result;
}

// The caller holds the storage's lock. Reading a set's id takes that set's lock inside it, so the
// order is storage first, then set; code holding a set's lock must not ask for the storage's.
int PolyvaneSetStorage::indexOfLocked(int sqlId) const
{
    // From the end, so that a set stored twice under one id resolves to the newer entry.
    for (int i = int(m_sets.size()) - 1; i >= 0; --i) {
        if (m_sets.at(i)->sqlId() == sqlId)
            return i;
    }
    return -1;
}

PolyvaneSet *PolyvaneSetStorage::findSet(int sqlId) const
{
    PolyvaneSet *result = nullptr;
    visitSet(sqlId, [&result](PolyvaneSet *set) { result = set; });
    return result;
}

QList<PolyvaneSet *> PolyvaneSetStorage::cloneSets() const
{
    QList<PolyvaneSet *> result;
    lockForRead();
    result.reserve(m_sets.size());
    // Cloned under the lock, so no set can leave the list meanwhile. On a thread other than the
    // storage's the copies have no parent, and the caller has to delete them.
    for (const PolyvaneSet *set : m_sets)
        result.append(set->clone());
    unlockRead();
    return result;
}

PolyvaneSet *PolyvaneSetStorage::cloneSet(int sqlId) const
{
    PolyvaneSet *result = nullptr;
    visitSet(sqlId, [&result](PolyvaneSet *set) {
        if (set)
            result = set->clone();
    });
    return result;
}

void PolyvaneSetStorage::visitSet(int sqlId, const std::function<void(PolyvaneSet *)> &visit) const
{
    lockForRead();
    const auto found = std::find_if(
        m_sets.cbegin(), m_sets.cend(), [sqlId](const PolyvaneSet *set) { return set->sqlId() == sqlId; });
    // Called exactly once, with null when no set has the id. It runs under the read lock, so it
    // must be short and must not call anything that changes the list.
    visit(found == m_sets.cend() ? nullptr : *found);
    unlockRead();
}

PolyvaneSetsDatabase *PolyvaneSetStorage::database()
{
    // Opened on first use, so that the connection belongs to the storage's own thread.
    if (!m_database)
        m_database = std::make_unique<PolyvaneSetsDatabase>();
    return m_database.get();
}

void PolyvaneSetStorage::repin(int sqlId, const StorageIdList &items)
{
    // New items are pinned before the old ones are let go, so an item in both lists is not without
    // a pin in between. For old A, B and new B, C, B stays held throughout. An empty list just
    // drops the entry, as removeSet needs.
    m_dataStorage->pinItems(items);
    lockForWrite();
    const StorageIdList old = m_pinned.take(sqlId);
    if (!items.isEmpty())
        m_pinned.insert(sqlId, items);
    unlockWrite();
    m_dataStorage->unpinItems(old);
}

void PolyvaneSetStorage::release(PolyvaneSet *set)
{
    // A set handed in from another thread is deleted there; readers may still hold a listed one a moment longer.
    if (set)
        set->deleteLater();
}

void PolyvaneSetStorage::init()
{
    if (!isInitialized()) {
        // The database work runs without the lock, so that readers on the GUI thread never wait for the disk.
        PolyvaneSetsDatabase *db = database();
        QList<PolyvaneSet *> loaded;
        if (db->isOpen()) {
            for (int id : db->setIds()) {
                if (PolyvaneSet *set = db->loadSet(id)) {
                    set->setParent(this);
                    loaded.append(set);
                }
            }
        }
        // Pinned before they are listed, so a set that a reader can find already has its sensors
        // held in the cache.
        for (PolyvaneSet *set : std::as_const(loaded))
            repin(set->sqlId(), set->items());
        lockForWrite();
        m_sets.append(loaded);
        unlockWrite();
        for (const PolyvaneSet *set : std::as_const(loaded))
            emit addedSet(set->sqlId());
        // Set after the addedSet signals, so their direct receivers still see the storage as not
        // initialized. It is set even when the database did not open; writeSet then fails at its
        // own check.
        lockForWrite();
        m_initialized = true;
        unlockWrite();
        emit initialized();
    }
    // Checked on each call, not just the first, and after the flag is set, because writeSet
    // refuses to save before that.
    if (sets().isEmpty())
        createExampleSet();
}

void PolyvaneSetStorage::createExampleSet()
{
    auto *set = new PolyvaneSet(this);
    set->setTitle(tr("Health Sensors Set"));
    CentralInformationManager *manager = CentralInformationManager::instance();
    for (int accountSqlId : manager->sqlIds()) {
        const QSharedPointer<Account> account = manager->sharedAccount(accountSqlId);
        if (!account)
            continue;
        const AccountKey key = accountIdentifier(account.data());
        for (int objId : ExampleSensorIds) {
            Sensor sensor = m_dataStorage->sensor(m_dataStorage->storageId(objId, Vrax::SensorType, key));
            // Number and account are filled in because the cache may hold no record for this
            // sensor yet, and the key check and addSensor need both.
            sensor.setObjId(objId);
            sensor.setAccountSqlId(accountSqlId);
            // A server whose identity is not known yet gives no valid key: its sensors are left out.
            if (StorageId(sensor, key).isValid())
                set->addSensor(sensor);
        }
    }
    // The set still has id -1, so writeSet saves it as new, and takes over its deletion too.
    emit saveExampleSet(set);
}

// Takes over the given set: except for one already listed, it is released on every path, so the
// caller must not use it afterwards.
void PolyvaneSetStorage::writeSet(PolyvaneSet *newSet)
{
    if (!newSet)
        return;
    const int givenId = newSet->sqlId();
    // The id the set came with decides which failure is told: -1 means an add, anything else an
    // update.
    const auto fail = [this, givenId] {
        if (givenId != -1)
            emit updateSetFailed(givenId);
        else
            emit addSetFailed(-1);
    };
    lockForRead();
    const bool listed = m_sets.contains(newSet);
    const bool initialized = m_initialized;
    unlockRead();
    if (listed) {
        // A listed set is changed only by the storage; storing it as new would delete it under its readers.
        qWarning() << "A stored Polyvane set was handed back for writing; it is left as it is";
        fail();
        return;
    }
    // Before init has finished the database is not even opened, and the write fails.
    PolyvaneSetsDatabase *db = initialized ? database() : nullptr;
    if (!db || !db->isOpen()) {
        release(newSet);
        fail();
        return;
    }
    const int id = db->saveSet(*newSet);
    // Read back so that what gets listed is what the database holds, with the id it gave.
    PolyvaneSet *loaded = id == -1 ? nullptr : db->loadSet(id);
    release(newSet);
    if (!loaded) {
        qWarning() << "Failed to save set to database!";
        if (givenId != -1)
            emit updateSetFailed(id == -1 ? givenId : id);
        else
            emit addSetFailed(id);
        return;
    }
    repin(id, loaded->items());
    lockForRead();
    // A given id that is no longer listed, as when the set was removed while its copy was being
    // edited, gives no index, and the set is listed anew through addedSet.
    const int index = givenId == -1 ? -1 : indexOfLocked(givenId);
    PolyvaneSet *current = index == -1 ? nullptr : m_sets.at(index);
    unlockRead();
    if (current) {
        // The listed object stays, so that readers keep their pointer and see the change through its signals.
        current->copyFrom(*loaded);
        // Deleted at once, since no reader has been given this object.
        delete loaded;
        emit updatedSet(id);
        return;
    }
    loaded->setParent(this);
    lockForWrite();
    m_sets.append(loaded);
    unlockWrite();
    emit addedSet(id);
}

void PolyvaneSetStorage::removeSet(int sqlId)
{
    PolyvaneSet *removed = nullptr;
    lockForWrite();
    if (m_initialized) {
        const int index = indexOfLocked(sqlId);
        if (index != -1)
            removed = m_sets.takeAt(index);
    }
    const bool initialized = m_initialized;
    unlockWrite();
    // The stored set is removed even if the list has none with this id; the failure signal below
    // speaks of the list alone.
    if (initialized && database()->isOpen())
        database()->removeSet(sqlId);
    if (!removed) {
        emit removeSetFailed(sqlId);
        return;
    }
    repin(sqlId, {});
    emit removedSet(sqlId);
    // Released after the signal, and deletion is deferred, so a direct receiver can still use a
    // pointer it holds.
    release(removed);
}

// Saves a set that stays in the list, unlike writeSet, which takes its argument over. On failure
// the listed set keeps its present content and pins, and the read-back copy is freed on each way
// out.
bool PolyvaneSetStorage::storeListed(PolyvaneSet *set)
{
    PolyvaneSetsDatabase *db = database();
    const int id = db->isOpen() ? db->saveSet(*set) : -1;
    std::unique_ptr<PolyvaneSet> loaded(id == -1 ? nullptr : db->loadSet(id));
    if (!loaded) {
        qWarning() << "Failed to save set to database!";
        return false;
    }
    if (id != set->sqlId()) {
        qWarning() << "Wrong ID received from database!";
        return false;
    }
    set->copyFrom(*loaded);
    repin(id, set->items());
    return true;
}

QList<int> PolyvaneSetStorage::dropItems(const std::function<bool(const StorageId &)> &leaves)
{
    QList<int> changed;
    // sets() and items() return copies, so removing items does not disturb either loop.
    for (PolyvaneSet *set : sets()) {
        bool removedAny = false;
        for (const StorageId &id : set->items()) {
            if (leaves(id))
                removedAny = set->removeItem(id) || removedAny;
        }
        if (removedAny) {
            // Saved once per set, after its last removal. The set counts as changed whatever the
            // save returns, since the listed object has changed already.
            storeListed(set);
            changed.append(set->sqlId());
        }
    }
    return changed;
}

void PolyvaneSetStorage::accountsChanged(CentralInformationManager::UpdateType updateType, int id)
{
    Q_UNUSED(id)
    if (updateType != CentralInformationManager::Removed)
        return;
    // The removed account's identity is gone with it, and its sensors need not be cached: every item whose
    // account key names no remaining account leaves, cached or not.
    QList<AccountKey> remaining;
    for (const QSharedPointer<Account> &account : CentralInformationManager::instance()->sharedAccounts())
        remaining.append(accountIdentifier(account.data()));
    const QList<int> changed
        = dropItems([&remaining](const StorageId &item) { return !remaining.contains(item.accountKey()); });
    for (int sqlId : changed)
        emit updatedSet(sqlId);
}

void PolyvaneSetStorage::storageItemsDeleted(const StorageIdList &deletedIds)
{
    const QSet<StorageId> deleted(deletedIds.cbegin(), deletedIds.cend());
    const QList<int> changed = dropItems([&deleted](const StorageId &item) { return deleted.contains(item); });
    for (int sqlId : changed)
        emit updatedSet(sqlId);
}

void PolyvaneSetStorage::storageItemsRemoved(const StorageIdList &removedIds)
{
    // The sets keep the sensors: a server may return them again, and only the user edits a set. Their holders are
    // told, so that what they show and fetch follows the cache.
    const QSet<StorageId> removed(removedIds.cbegin(), removedIds.cend());
    // Nothing is removed or saved here: updatedSet goes out for sets that are themselves
    // unchanged, once per set however many of its sensors left the cache.
    QList<int> touched;
    for (const PolyvaneSet *set : sets()) {
        const StorageIdList items = set->items();
        if (std::any_of(items.cbegin(), items.cend(), [&](const StorageId &id) { return removed.contains(id); }))
            touched.append(set->sqlId());
    }
    for (int sqlId : std::as_const(touched))
        emit updatedSet(sqlId);
}

#include "moc_PolyvaneSetStorage.cpp"
