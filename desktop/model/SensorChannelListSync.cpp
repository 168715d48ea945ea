#include "desktop/model/SensorChannelListSync.h"

#include "desktop/api/GetChannelsRequest.h"
#include "desktop/api/GetSensorsByIdRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/SensorChannelListStorage.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>
#include <QPointer>
#include <QSharedPointer>
#include <algorithm>

SensorChannelListSync::SensorChannelListSync(
    int sqlId, SensorChannelListStorage *storage, QNetworkAccessManager *manager)
    : m_sqlId(sqlId)
    , m_storage(storage)
    , m_manager(manager)
{ }

bool SensorChannelListSync::isServerReachable() const
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    return !(account && !account->isValid() && account->errorCode() == VraxError::CouldNotConnect);
}

void SensorChannelListSync::init()
{
    m_sequence.init(
        this, [this] { networkRequestTimedOut(); }, m_watchdogMs);
    connect(EventBus::instance(), &EventBus::refresh, this, &SensorChannelListSync::reloadServer, Qt::QueuedConnection);
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    if (!account)
        return;
    m_serverReachable = isServerReachable();
    connect(account.data(), &Account::validityChanged, this, &SensorChannelListSync::accountValidityChanged,
        Qt::QueuedConnection);
    connect(
        m_storage, &SensorChannelListStorage::itemAdded, this, &SensorChannelListSync::itemAdded, Qt::QueuedConnection);
    connect(m_storage, &SensorChannelListStorage::itemRemoved, this, &SensorChannelListSync::itemRemoved,
        Qt::QueuedConnection);
    for (const SensorChannelListId &id : m_storage->ids()) {
        const SensorChannelListEntry entry = m_storage->item(id);
        if (entry.isValid() && entry.accountSqlId() == m_sqlId)
            m_trackedIds.append(id);
    }
    enqueueAll();
}

void SensorChannelListSync::reloadServer(int sqlId, bool automatic)
{
    Q_UNUSED(automatic)
    if (sqlId == m_sqlId && m_serverReachable)
        enqueueAll();
}

void SensorChannelListSync::accountValidityChanged()
{
    const bool wasReachable = m_serverReachable;
    m_serverReachable = isServerReachable();
    if (!wasReachable && m_serverReachable)
        enqueueAll();
}

// The storage's signals reach this thread queued, so they may tell of a state that init already read (an entry
// added while init listed them) or that has changed again since: each is checked against what the storage holds now.
void SensorChannelListSync::itemAdded(const SensorChannelListId &id)
{
    const SensorChannelListEntry entry = m_storage->item(id);
    if (!entry.isValid() || entry.accountSqlId() != m_sqlId)
        return;
    if (!m_trackedIds.contains(id))
        m_trackedIds.append(id);
    enqueueItem(id);
}

void SensorChannelListSync::itemRemoved(const SensorChannelListId &id)
{
    // An entry added again under the same key starts empty: nothing answered before fills it.
    m_answered.removeIf([&id](const Answered &answered) { return answered.event.id == id; });
    if (!m_storage->item(id).isValid())
        m_trackedIds.removeOne(id);
}

// A pass comes after a poll was applied: a request still waiting, on its way or answered that was sent after the
// poll was sent shows the poll's news already, and is not sent again.
void SensorChannelListSync::enqueueAll()
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    for (const SensorChannelListId &id : std::as_const(m_trackedIds)) {
        for (const int type : { LoadSensor, LoadChannels }) {
            const Event event { type, id };
            if (!covered(event, account.data()))
                m_sequence.enqueue(event);
        }
    }
    if (!m_sequence.isBusy())
        finishSequence();
}

bool SensorChannelListSync::isOnItsWay(const Event &event) const
{
    return m_sequence.ongoingOperation() == event.type && m_currentId == event.id;
}

bool SensorChannelListSync::covered(const Event &event, const Account *account) const
{
    if (m_sequence.queue().contains(event))
        return true;
    if (!account)
        return false;
    if (isOnItsWay(event))
        return account->askedSinceAppliedPoll(m_currentAskedAtPoll);
    return std::any_of(m_answered.cbegin(), m_answered.cend(), [&event, account](const Answered &answered) {
        return answered.event == event && account->askedSinceAppliedPoll(answered.askedAtPoll);
    });
}

void SensorChannelListSync::noteAnswered(int operation)
{
    const Event event { operation, m_currentId };
    const auto known = std::find_if(
        m_answered.begin(), m_answered.end(), [&event](const Answered &answered) { return answered.event == event; });
    if (known != m_answered.end())
        known->askedAtPoll = m_currentAskedAtPoll;
    else
        m_answered.append({ event, m_currentAskedAtPoll });
}

// An entry just added is filled at once, unless its requests already wait or are on their way: their answers fill
// whatever entry the storage holds under the key when they come.
void SensorChannelListSync::enqueueItem(const SensorChannelListId &id)
{
    for (const int type : { LoadSensor, LoadChannels }) {
        const Event event { type, id };
        if (!isOnItsWay(event) && !m_sequence.queue().contains(event))
            m_sequence.enqueue(event);
    }
    if (!m_sequence.isBusy())
        finishSequence();
}

bool SensorChannelListSync::startEvent(const Event &event)
{
    switch (event.type) {
    case LoadSensor:
        requestSensor(event.id);
        return true;
    case LoadChannels:
        requestChannels(event.id);
        return true;
    default:
        return false;
    }
}

void SensorChannelListSync::finishSequence()
{
    m_sequence.finish([this](const Event &event) { return startEvent(event); });
    if (!m_sequence.isBusy() && !m_sequence.isDraining())
        setState(SyncState::Finished);
}

void SensorChannelListSync::setState(SyncState state)
{
    m_state.storeRelaxed(int(state));
    emit syncStateChanged(m_sqlId, state);
}

void SensorChannelListSync::sent(int operation, const SensorChannelListId &id, QObject *request)
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    m_currentId = id;
    m_currentAskedAtPoll = account ? account->statusPolls() : -1;
    m_sequence.begin(operation, request);
    setState(SyncState::Running);
}

void SensorChannelListSync::requestSensor(const SensorChannelListId &id)
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    const SensorChannelListEntry entry = m_storage->item(id);
    // An entry removed meanwhile has nothing to fill: its object id would be -1.
    if (!account || !account->isValid() || !entry.isValid()) {
        finishSequence();
        return;
    }
    auto *request = new GetSensorsByIdRequest(m_manager, account.data(), { entry.sensorObjId() }, this);
    connect(
        request, &AbstractRequest::jsonReceived, this, &SensorChannelListSync::sensorReceived, Qt::QueuedConnection);
    connect(request, &BaseRequest::error, this, &SensorChannelListSync::requestError, Qt::QueuedConnection);
    request->go();
    sent(LoadSensor, id, request);
}

void SensorChannelListSync::requestChannels(const SensorChannelListId &id)
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(m_sqlId);
    const SensorChannelListEntry entry = m_storage->item(id);
    // Raw status 0: the server did not return the sensor, so it has no channels to ask for.
    if (!account || !account->isValid() || !entry.sensor() || entry.sensor()->statusRaw() == 0) {
        finishSequence();
        return;
    }
    auto *request = new GetChannelsRequest(m_manager, account.data(), entry.sensorObjId(), false, true, this);
    // The records are ours as the request hands them over: should the thread end before the queued call runs, the
    // call is dropped and frees them with it.
    connect(request, &GetChannelsRequest::channelsReceived, this, [this, request](const ChannelList &channels) {
        QList<QSharedPointer<const Channel>> shared;
        shared.reserve(channels.size());
        for (Channel *channel : channels)
            shared.append(QSharedPointer<const Channel>(channel));
        QMetaObject::invokeMethod(
            this, [this, request = QPointer<QObject>(request), shared] { sensorChannelsReceived(request, shared); },
            Qt::QueuedConnection);
    });
    connect(request, &BaseRequest::error, this, &SensorChannelListSync::requestError, Qt::QueuedConnection);
    request->go();
    sent(LoadChannels, id, request);
}

void SensorChannelListSync::sensorReceived(const QJsonObject &jsonObj)
{
    // A reply after the watchdog moved on would be written into the entry of a later request.
    if (!m_sequence.release(sender()))
        return;
    SensorChannelListEntry entry = m_storage->item(m_currentId);
    Sensor sensor;
    sensor.setStatusRaw(0);
    sensor.setAccountSqlId(entry.accountSqlId());
    sensor.setObjId(entry.sensorObjId());
    const QJsonArray rows = jsonObj.value(QLatin1String("multiobj")).toArray();
    if (!rows.isEmpty())
        sensor.readJson(rows.first().toObject());
    entry.setSensor(QSharedPointer<const Sensor>::create(sensor));
    m_storage->updateItem(m_currentId, entry);
    noteAnswered(LoadSensor);
    finishSequence();
}

void SensorChannelListSync::sensorChannelsReceived(
    QObject *request, const QList<QSharedPointer<const Channel>> &channels)
{
    if (!m_sequence.release(request))
        return;
    SensorChannelListEntry entry = m_storage->item(m_currentId);
    entry.setChannels(channels);
    m_storage->updateItem(m_currentId, entry);
    noteAnswered(LoadChannels);
    finishSequence();
}

void SensorChannelListSync::requestError(VraxError::ErrorCode code, const QString &message)
{
    Q_UNUSED(code)
    Q_UNUSED(message)
    if (m_sequence.release(sender()))
        finishSequence();
}

void SensorChannelListSync::networkRequestTimedOut()
{
    if (m_sequence.isBusy())
        qDebug() << Q_FUNC_INFO << "no reply within the time-out of operation" << m_sequence.ongoingOperation();
    else
        qWarning() << Q_FUNC_INFO << "the watchdog ran out while no operation was going on";
    finishSequence();
}

#include "moc_SensorChannelListSync.cpp"
