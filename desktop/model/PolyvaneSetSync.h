#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/model/SyncSequence.h"
#include "desktop/storage/VraxError.h"

#include <QAtomicInt>
#include <QHash>
#include <QJsonObject>
#include <QObject>

class AbstractObjectDataStorage;
class PolyvaneSet;
class QNetworkAccessManager;

// Keeps the sensors of the Polyvane sets current for one account: after the sets are loaded, after every refresh of
// the account and whenever a set changes, it fetches the set sensors of this account by object id, one request at a
// time, writes them into the object data storage and removes from it those the server no longer returns. Lives on
// the account's worker thread; the dashboards follow the data storage and this sync's state.
class PolyvaneSetSync : public QObject
{
    Q_OBJECT

public:
    enum class SyncState { Running = 0, Finished = 1 };
    Q_ENUM(SyncState)

    enum EventType { None = 0, LoadSensorsById = 1 };
    Q_ENUM(EventType)

    struct Event
    {
        int type = None;
        StorageIdList ids;
    };

    PolyvaneSetSync(int sqlId, AbstractObjectDataStorage *dataStorage, QNetworkAccessManager *manager);

    // Read from other threads.
    SyncState syncState() const { return SyncState(m_state.loadRelaxed()); }

    // For tests: the watchdog's interval, before init.
    void setWatchdogInterval(int ms) { m_watchdogMs = ms; }

signals:
    void syncStateChanged(int sqlId, PolyvaneSetSync::SyncState newState);

public slots:
    void init();
    void reloadServer(int sqlId, bool automatic);

private slots:
    void accountValidityChanged();
    void loadPolyvaneSets();
    void polyvaneSetAdded(int sqlId);
    void polyvaneSetRemoved(int sqlId);
    void polyvaneSetUpdated(int sqlId);
    void sensorsByIdReceived(const QJsonObject &obj);
    void requestError(VraxError::ErrorCode code, const QString &message);
    void networkRequestTimedOut();

private:
    StorageIdList sensorsOfSet(const PolyvaneSet *set) const;
    void readSet(int setSqlId);
    void enqueueAllSets();
    void enqueueSet(int setSqlId);
    void enqueue(const StorageIdList &ids);
    void finishSequence();
    bool requestSensorsById(const StorageIdList &ids);
    void setState(SyncState state);

    const int m_sqlId;
    AbstractObjectDataStorage *const m_dataStorage;
    QNetworkAccessManager *const m_manager;
    SyncSequence<Event> m_sequence;
    StorageIdList m_pendingIds;
    QHash<int, StorageIdList> m_setSensors;
    bool m_accountValid = true;
    bool m_setsLoaded = false;
    QAtomicInt m_state { int(SyncState::Finished) };
    int m_watchdogMs = SyncSequence<Event>::WatchdogMs;
};

Q_DECLARE_METATYPE(PolyvaneSetSync::SyncState)
