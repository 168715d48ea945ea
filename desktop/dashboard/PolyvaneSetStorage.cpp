/*
 * Loads the sets from the database, keeps them as child objects on a worker thread and holds their
 * items pinned in the object data cache. A set becomes known through adopt, called by init for
 * stored sets and by saveSet for new ones. The storage's lock guards the set list, the pin table
 * and the initialized flag, and change signals go out after it is released. Where both locks are
 * needed, the storage's is taken before the set's.
 */
#include "desktop/dashboard/PolyvaneSetStorage.h"

#include "desktop/dashboard/PolyvaneSet.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/storage/PolyvaneSetsDatabase.h"

#include <QSet>
#include <QThread>
#include <algorithm>

namespace {
PolyvaneSetStorage *g_polyvaneSetStorage = nullptr;
QThread *g_polyvaneSetStorageThread = nullptr;
} // namespace

PolyvaneSetStorage::PolyvaneSetStorage()
    : m_dataStorage(RAMObjectDataStorage::instance())
{
    // Queued, so the slot runs on the thread the storage is moved to, not on the one that removed
    // the items.
    connect(m_dataStorage, &AbstractObjectDataStorage::itemsRemoved, this, &PolyvaneSetStorage::storageItemsRemoved,
        Qt::QueuedConnection);
}

PolyvaneSetStorage::~PolyvaneSetStorage()
{
    // Gives back the pins of the sets still held at shut-down.
    for (const StorageIdList &pinned : std::as_const(m_pinned))
        m_dataStorage->unpinItems(pinned);
}

PolyvaneSetStorage *PolyvaneSetStorage::instance()
{
    if (g_polyvaneSetStorage)
        return g_polyvaneSetStorage;
    g_polyvaneSetStorage = new PolyvaneSetStorage;
    g_polyvaneSetStorageThread = new QThread;
    g_polyvaneSetStorageThread->setObjectName(QStringLiteral("PolyvaneSetStorage"));
    // moveToThread must be called from the object's current thread and needs an object without a
    // parent, hence the construction without one just before.
    g_polyvaneSetStorage->moveToThread(g_polyvaneSetStorageThread);
    // Qt carries out deferred deletions for objects of a finishing thread, so the storage is
    // destroyed on its own thread before wait() in releaseInstance returns.
    connect(g_polyvaneSetStorageThread, &QThread::finished, g_polyvaneSetStorage, &QObject::deleteLater);
    connect(g_polyvaneSetStorageThread, &QThread::finished, g_polyvaneSetStorageThread, &QObject::deleteLater);
    g_polyvaneSetStorageThread->start(QThread::InheritPriority);
    return g_polyvaneSetStorage;
}

void PolyvaneSetStorage::releaseInstance()
{
    if (g_polyvaneSetStorageThread) {
        g_polyvaneSetStorageThread->quit();
        g_polyvaneSetStorageThread->wait();
        g_polyvaneSetStorageThread = nullptr;
    }
    g_polyvaneSetStorage = nullptr;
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
    const QList<PolyvaneSet *> result = m_sets;
    unlockRead();
    return result;
}

PolyvaneSet *PolyvaneSetStorage::findSet(int sqlId) const
{
    PolyvaneSet *result = nullptr;
    lockForRead();
    for (PolyvaneSet *set : m_sets) {
        if (set->sqlId() == sqlId) {
            result = set;
            break;
        }
    }
    unlockRead();
    return result;
}

PolyvaneSetsDatabase *PolyvaneSetStorage::database()
{
    // Opened on first use, so that the connection belongs to the storage's own thread.
    if (!m_database)
        m_database = std::make_unique<PolyvaneSetsDatabase>();
    return m_database.get();
}

void PolyvaneSetStorage::adopt(PolyvaneSet *set)
{
    // Qt refuses a parent from another thread, so the set must already live on the storage's
    // thread.
    set->setParent(this);
    const StorageIdList items = set->items();
    m_dataStorage->pinItems(items);
    lockForWrite();
    m_sets.append(set);
    // The set needs its database id by now, as the pins are filed under it. The list stored is the
    // very one pinned above, so the later unpinning matches it even if the set has grown since.
    m_pinned.insert(set->sqlId(), items);
    unlockWrite();
}

void PolyvaneSetStorage::init()
{
    if (isInitialized())
        return;
    PolyvaneSetsDatabase *db = database();
    for (int id : db->setIds()) {
        // An id whose set can't be loaded is skipped, and the remaining ones still load.
        if (PolyvaneSet *set = db->loadSet(id)) {
            adopt(set);
            emit addedSet(id);
        }
    }
    lockForWrite();
    // Set only after the loop, so a reader that sees true finds the loaded sets in the list.
    m_initialized = true;
    unlockWrite();
    emit initialized();
}

bool PolyvaneSetStorage::saveSet(PolyvaneSet *set)
{
    const int id = database()->saveSet(*set);
    // On refusal nothing has changed yet: the id, the pins and the set list stay as they were, and
    // a new set still belongs to the caller.
    if (id == -1)
        return false;
    // A new set still carries -1. If the database returns 5, the set gets 5 first, because adopt
    // files its pins under that id.
    if (set->sqlId() == -1) {
        set->setSqlId(id);
        adopt(set);
        emit addedSet(id);
        return true;
    }
    const StorageIdList items = set->items();
    // The new items are pinned before the old ones are released, so there is no moment at which
    // neither list is pinned.
    m_dataStorage->pinItems(items);
    lockForWrite();
    const StorageIdList old = m_pinned.value(id);
    m_pinned.insert(id, items);
    unlockWrite();
    m_dataStorage->unpinItems(old);
    emit updatedSet(id);
    return true;
}

void PolyvaneSetStorage::removeSet(int sqlId)
{
    PolyvaneSet *set = findSet(sqlId);
    if (!set)
        return;
    database()->removeSet(sqlId);
    lockForWrite();
    // Taken off the list under the write lock, so findSet and sets() no longer hand it out when
    // its deletion is scheduled below.
    m_sets.removeOne(set);
    const StorageIdList pinned = m_pinned.take(sqlId);
    unlockWrite();
    m_dataStorage->unpinItems(pinned);
    emit removedSet(sqlId);
    // Readers on other threads may still hold the pointer they took a moment ago.
    set->deleteLater();
}

void PolyvaneSetStorage::storageItemsRemoved(const StorageIdList &removedIds)
{
    // The sets keep the sensors: a server may return them again, and only the user edits a set. Their holders are
    // told, so that what they show and fetch follows the cache.
    const QSet<StorageId> removed(removedIds.cbegin(), removedIds.cend());
    // The ids are collected first and announced after unlocking, so a directly connected slot may
    // take the write lock. If B is removed, a set holding B and C is announced once, and one
    // holding only C is not.
    QList<int> touched;
    lockForRead();
    for (const PolyvaneSet *set : std::as_const(m_sets)) {
        const StorageIdList items = set->items();
        if (std::any_of(items.cbegin(), items.cend(), [&](const StorageId &id) { return removed.contains(id); }))
            touched.append(set->sqlId());
    }
    unlockRead();
    for (int sqlId : std::as_const(touched))
        emit updatedSet(sqlId);
}

#include "moc_PolyvaneSetStorage.cpp"
