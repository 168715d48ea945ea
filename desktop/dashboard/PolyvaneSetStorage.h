#pragma once

#include "desktop/model/ReadWriteLockable.h"
#include "desktop/model/StorageId.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <memory>

class PolyvaneSet;
class PolyvaneSetsDatabase;
class RAMObjectDataStorage;
class QThread;

// The Polyvane sets of the user, loaded from the sets database and kept on a thread of their own. The syncs and
// views read the sets directly from any thread (under the storage's lock) and follow the change signals queued.
// The sets are user data: the objects they name are pinned in the object data storage, and a sensor that leaves the
// cache (a server that no longer returns it, a removed account) stays in the sets that name it.
class PolyvaneSetStorage : public QObject, public ReadWriteLockable
{
    Q_OBJECT

public:
    PolyvaneSetStorage();
    ~PolyvaneSetStorage() override;

    // The application's storage, created on the first call and moved to a thread of its own.
    static PolyvaneSetStorage *instance();
    // Stops the storage's thread, which deletes the storage; called once at shut-down.
    static void releaseInstance();

    bool isInitialized() const;
    QList<PolyvaneSet *> sets() const;
    PolyvaneSet *findSet(int sqlId) const;

public slots:
    // Loads the sets once; every later call does nothing. Runs on the storage's thread.
    void init();
    // Stores a new set (the storage takes it over) or the changed sensors and title of a stored one; false when the
    // database refused it. Runs on the storage's thread.
    bool saveSet(PolyvaneSet *set);
    void removeSet(int sqlId);
    void storageItemsRemoved(const StorageIdList &removedIds);

signals:
    void initialized();
    void addedSet(int sqlId);
    void updatedSet(int sqlId);
    void removedSet(int sqlId);

private:
    PolyvaneSetsDatabase *database();
    void adopt(PolyvaneSet *set);

    RAMObjectDataStorage *const m_dataStorage;
    std::unique_ptr<PolyvaneSetsDatabase> m_database;
    QList<PolyvaneSet *> m_sets;
    // The items pinned for each set, so that a saved change moves the pins with it.
    QHash<int, StorageIdList> m_pinned;
    bool m_initialized = false;
};
