/*
 * Turns loaded or changed sets, an account refresh and an account that becomes valid into queued
 * load events. m_setSensors holds this account's sensor ids per set; enqueue copies them into an
 * event, finishSequence takes up the next event and requestSensorsById sends it. The slots for the
 * reply, the error and the time-out each lead back to finishSequence. m_pendingIds carries the ids
 * of the ongoing request to its reply. init has to run first, since it sets up the sequence and
 * the connections.
 */
#include "desktop/model/PolyvaneSetSync.h"

#include "desktop/api/GetSensorsByIdRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>
#include <QSet>

PolyvaneSetSync::PolyvaneSetSync(int sqlId, AbstractObjectDataStorage *dataStorage, QNetworkAccessManager *manager)
    : m_sqlId(sqlId)
    , m_dataStorage(dataStorage)
    , m_manager(manager)
{ }

void PolyvaneSetSync::init()
{
    m_sequence.init(
        this, [this] { networkRequestTimedOut(); }, m_watchdogMs);
    connect(EventBus::instance(), &EventBus::refresh, this, &PolyvaneSetSync::reloadServer, Qt::QueuedConnection);
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    // Without the account no storage signal is connected and m_setSensors stays empty, so a later
    // refresh enqueues nothing.
    if (!account)
        return;
    m_accountValid = account->isValid();
    connect(account.data(), &Account::validityChanged, this, &PolyvaneSetSync::accountValidityChanged,
        Qt::QueuedConnection);
    // Connected before asking, so that a load finishing on the storage's thread in between is not missed.
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    connect(storage, &PolyvaneSetStorage::initialized, this, &PolyvaneSetSync::loadPolyvaneSets, Qt::QueuedConnection);
    if (storage->isInitialized())
        loadPolyvaneSets();
}

void PolyvaneSetSync::loadPolyvaneSets()
{
    // An initialized signal already posted is still delivered after the disconnect below, so this
    // slot can be called twice; a second run would double the connections.
    if (m_setsLoaded)
        return;
    m_setsLoaded = true;
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    disconnect(storage, &PolyvaneSetStorage::initialized, this, &PolyvaneSetSync::loadPolyvaneSets);
    // Connected before the sets are read, so that a change in between is not lost; one seen both
    // ways only replaces the same entry and fetches once more.
    connect(storage, &PolyvaneSetStorage::addedSet, this, &PolyvaneSetSync::polyvaneSetAdded, Qt::QueuedConnection);
    connect(storage, &PolyvaneSetStorage::removedSet, this, &PolyvaneSetSync::polyvaneSetRemoved, Qt::QueuedConnection);
    connect(storage, &PolyvaneSetStorage::updatedSet, this, &PolyvaneSetSync::polyvaneSetUpdated, Qt::QueuedConnection);
    for (const PolyvaneSet *set : storage->sets())
        m_setSensors.insert(set->sqlId(), sensorsOfSet(set));
    if (m_accountValid)
        enqueueAllSets();
}

void PolyvaneSetSync::reloadServer(int sqlId, bool automatic)
{
    // The id is that of an account here, while the slots for the sets get the id of a set.
    Q_UNUSED(automatic)
    if (sqlId == m_sqlId && m_accountValid)
        enqueueAllSets();
}

void PolyvaneSetSync::accountValidityChanged()
{
    const bool wasValid = m_accountValid;
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    // A missing account counts as valid here, but requestSensorsById sends nothing without one.
    // Only the change from invalid to valid enqueues.
    m_accountValid = !(account && !account->isValid());
    if (!wasValid && m_accountValid)
        enqueueAllSets();
}

StorageIdList PolyvaneSetSync::sensorsOfSet(const PolyvaneSet *set) const
{
    // A set removed meanwhile on the storage's thread is not found: it has no sensors to fetch.
    return set ? set->itemsOfAccount(m_sqlId) : StorageIdList();
}

void PolyvaneSetSync::readSet(int setSqlId)
{
    // Stored before enqueueing, because enqueueSet takes the ids from m_setSensors. A set that is
    // gone stores an empty list, which enqueue drops.
    m_setSensors.insert(setSqlId, sensorsOfSet(PolyvaneSetStorage::instance()->findSet(setSqlId)));
    enqueueSet(setSqlId);
}

void PolyvaneSetSync::polyvaneSetAdded(int sqlId)
{
    readSet(sqlId);
}

void PolyvaneSetSync::polyvaneSetUpdated(int sqlId)
{
    readSet(sqlId);
}

void PolyvaneSetSync::polyvaneSetRemoved(int sqlId)
{
    // An event already queued has its own copy of the ids and is not taken back.
    m_setSensors.remove(sqlId);
}

void PolyvaneSetSync::enqueueAllSets()
{
    StorageIdList ids;
    // A sensor in two sets is listed twice; requestSensorsById drops the repeat.
    for (const StorageIdList &sensors : std::as_const(m_setSensors))
        ids.append(sensors);
    enqueue(ids);
}

void PolyvaneSetSync::enqueueSet(int setSqlId)
{
    enqueue(m_setSensors.value(setSqlId));
}

void PolyvaneSetSync::enqueue(const StorageIdList &ids)
{
    if (ids.isEmpty())
        return;
    m_sequence.enqueue({ LoadSensorsById, ids });
    if (!m_sequence.isBusy())
        finishSequence();
}

void PolyvaneSetSync::finishSequence()
{
    m_sequence.finish([this](const Event &event) {
        if (event.type != LoadSensorsById)
            return false;
        requestSensorsById(event.ids);
        return true;
    });
    // A request begun by the callback keeps the sequence busy, so Finished is not reported between
    // two requests.
    if (!m_sequence.isBusy() && !m_sequence.isDraining())
        setState(SyncState::Finished);
}

void PolyvaneSetSync::setState(SyncState state)
{
    // Stored before the signal, so that a receiver asking syncState() reads the new state.
    m_state.storeRelaxed(int(state));
    emit syncStateChanged(m_sqlId, state);
}

bool PolyvaneSetSync::requestSensorsById(const StorageIdList &ids)
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    StorageIdList requested;
    QSet<StorageId> seen;
    QList<int> objectIds;
    for (const StorageId &id : ids) {
        // The read also keeps the entry fresh in the cache.
        const Sensor sensor = m_dataStorage->sensor(id);
        if (sensor.accountSqlId() != m_sqlId || sensor.objId() < 0 || seen.contains(id))
            continue;
        seen.insert(id);
        requested.append(id);
        objectIds.append(sensor.objId());
    }
    if (objectIds.isEmpty() || !account)
        return false;
    // Only the ids really sent: one skipped above could not be returned, and sensorsByIdReceived
    // would then delete it.
    m_pendingIds = requested;
    auto *request = new GetSensorsByIdRequest(m_manager, account.data(), objectIds, this);
    connect(request, &AbstractRequest::jsonReceived, this, &PolyvaneSetSync::sensorsByIdReceived, Qt::QueuedConnection);
    connect(request, &BaseRequest::error, this, &PolyvaneSetSync::requestError, Qt::QueuedConnection);
    m_sequence.begin(LoadSensorsById, request);
    request->go();
    setState(SyncState::Running);
    return true;
}

void PolyvaneSetSync::sensorsByIdReceived(const QJsonObject &obj)
{
    // A reply the watchdog gave up on would be compared with the sensors of a later request and remove them.
    if (!m_sequence.release(sender()))
        return;
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    if (account) {
        const AccountKey key = accountIdentifier(account.data());
        const QList<Sensor> sensors = Sensor::listOfRows(obj.value(QLatin1String("multiobj")).toArray(), m_sqlId);
        QSet<StorageId> returned;
        for (const StorageId &id : m_dataStorage->updateItems(sensors, key)) {
            if (id.isValid())
                returned.insert(id);
        }
        for (const StorageId &id : std::as_const(m_pendingIds)) {
            if (!returned.contains(id))
                m_dataStorage->deleteItem(id);
        }
    }
    // Cleared before finishSequence, which may start the next request and fill the list anew.
    m_pendingIds.clear();
    finishSequence();
}

void PolyvaneSetSync::requestError(VraxError::ErrorCode code, const QString &message)
{
    // A failed request does not tell which sensors exist, so no item is deleted; the next request
    // overwrites m_pendingIds.
    Q_UNUSED(code)
    Q_UNUSED(message)
    if (m_sequence.release(sender()))
        finishSequence();
}

void PolyvaneSetSync::networkRequestTimedOut()
{
    if (m_sequence.isBusy())
        qDebug() << Q_FUNC_INFO << "no reply within the time-out of operation" << m_sequence.ongoingOperation();
    // The ids of the timed-out request are not enqueued again here; they wait for the next refresh
    // or set change.
    finishSequence();
}

#include "moc_PolyvaneSetSync.cpp"
