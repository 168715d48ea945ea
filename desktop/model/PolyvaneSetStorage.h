#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/ReadWriteLockable.h"
#include "desktop/model/StorageId.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class PolyvaneSet;
class PolyvaneSetsDatabase;
class RAMObjectDataStorage;
class QThread;

// The Polyvane sets of the user, loaded from the sets database and kept on a thread of their own. The syncs and
// views read the sets directly from any thread (under the storage's lock) and follow the change signals queued;
// they change sets only through the slots.
// The sets are user data: the objects they name are pinned in the object data storage, and a sensor that leaves the
// cache (a server that no longer returns it, the daily eviction) stays in the sets that name it. A sensor leaves
// the sets only when the user takes it out, when this client deleted it, or with its account.
class PolyvaneSetStorage : public QObject, public ReadWriteLockable
{
    Q_OBJECT

public:
    PolyvaneSetStorage();
    ~PolyvaneSetStorage() override;

    // The application's storage, created on the first call and moved to a thread of its own.
    static PolyvaneSetStorage *instance();
    // Stops the storage's thread, which deletes the storage; called once at shut-down. Waits a bounded time: false
    // when the thread was left running (it still deletes the storage when it ends).
    static bool releaseInstance();
    // Tells the storage that this client deleted the objects on their server. The cache's own removal notice cannot
    // say so: it also reports records the cache merely let go, whose objects still exist.
    static void objectsDeleted(const StorageIdList &ids);

    bool isInitialized() const;
    // The listed sets stay valid only until the storage's thread next runs its events after a removal: readers on
    // other threads that keep a set longer take a clone.
    QList<PolyvaneSet *> sets() const;
    PolyvaneSet *findSet(int sqlId) const;
    // Working copies taken under the read lock, so that no set is released while it is copied; the caller owns
    // them (a copy made on another thread than the storage's has no parent).
    QList<PolyvaneSet *> cloneSets() const;
    PolyvaneSet *cloneSet(int sqlId) const;
    // Runs visit with the listed set under the read lock, so that the set cannot be released meanwhile (null when
    // there is no such set); visit must not call the storage. For readers that connect to a set or read several
    // of its fields.
    void visitSet(int sqlId, const std::function<void(PolyvaneSet *)> &visit) const;

public slots:
    // Loads the sets once; on every call an empty storage gets the example set. Runs on the storage's thread.
    void init();
    // Stores a new set or the title and sensors of a stored one. The storage takes the set over and releases it
    // whatever the outcome; the listed set is the stored copy. Runs on the storage's thread.
    void writeSet(PolyvaneSet *newSet);
    void removeSet(int sqlId);
    void accountsChanged(CentralInformationManager::UpdateType updateType, int id);
    // The cache let the objects go: the sets keep them, their holders are told.
    void storageItemsRemoved(const StorageIdList &removedIds);
    // This client deleted the objects on their server: they leave every set.
    void storageItemsDeleted(const StorageIdList &deletedIds);

signals:
    void initialized();
    void addedSet(int sqlId);
    void updatedSet(int sqlId);
    void removedSet(int sqlId);
    void addSetFailed(int sqlId);
    void updateSetFailed(int sqlId);
    void removeSetFailed(int sqlId);
    void saveExampleSet(PolyvaneSet *set);

private:
    PolyvaneSetsDatabase *database();
    void createExampleSet();
    int indexOfLocked(int sqlId) const;
    // Moves the pins of a set to the items it holds now.
    void repin(int sqlId, const StorageIdList &items);
    // Takes the items that leave out of every listed set, stores each changed set and returns their ids.
    QList<int> dropItems(const std::function<bool(const StorageId &)> &leaves);
    // Stores a listed set after a change made here; false when the database did not take it.
    bool storeListed(PolyvaneSet *set);
    void release(PolyvaneSet *set);

    RAMObjectDataStorage *const m_dataStorage;
    std::unique_ptr<PolyvaneSetsDatabase> m_database;
    QList<PolyvaneSet *> m_sets;
    // The items pinned for each set, so that a saved change moves the pins with it.
    QHash<int, StorageIdList> m_pinned;
    bool m_initialized = false;
};
