#include "desktop/model/SensorSync.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/Searcher.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <algorithm>

SensorSync::SensorSync(
    Account *account, AbstractObjectDataStorage *dataStorage, AbstractObjectHierarchyStorage *storage)
    : m_sqlId(account ? account->sqlId() : -1)
    , m_dataStorage(dataStorage)
    , m_storage(storage)
    , m_accountValid(account && account->isValid())
    , m_state(account && account->isValid() && account->errorCode() == VraxError::None ? Success : Error)
{ }

SensorSync::~SensorSync() = default;

QSharedPointer<Account> SensorSync::account() const
{
    return CentralInformationManager::instance()->sharedAccount(m_sqlId);
}

void SensorSync::init(GetSensorsRequest::SortBy sortBy, Qt::SortOrder sortOrder, Vrax::SensorsRequestTypes requestTypes,
    const QString &searchTerm)
{
    m_initialized = true;
    m_sortBy = sortBy;
    m_sortOrder = sortOrder;
    m_requestTypes = requestTypes;
    m_sequence.init(
        this, [this] { networkRequestTimedOut(); }, m_watchdogMs);
    m_networkManager = new QNetworkAccessManager(this);
    connect(EventBus::instance(), &EventBus::refresh, this, &SensorSync::reloadServer, Qt::QueuedConnection);

    m_searcher = new Search::Searcher(this);
    m_searcher->init(m_networkManager);
    m_searcher->setQueryText(searchTerm);
    m_searcher->setObjectTypes(BaseRequest::ObjectType::Sensor);
    m_searcher->setAccount(m_sqlId);
    m_searcher->setSensorRequestTypes(requestTypes);
    m_searcher->setSorting(sortBy, sortOrder);
    connect(
        m_searcher, &Search::Searcher::runningChanged, this, &SensorSync::searchResultsReceived, Qt::QueuedConnection);

    const QSharedPointer<Account> account = this->account();
    if (!account)
        return;
    connect(account.data(), &Account::validityChanged, this, &SensorSync::accountValidityChanged, Qt::QueuedConnection);
    // Read again now that changes are followed: a log-in that ended between construction and this call would
    // otherwise leave the list empty until the next change.
    m_accountValid = account->isValid();
    if (m_accountValid)
        enter(Reload);
}

void SensorSync::refresh()
{
    enter(Refresh);
}

void SensorSync::enter(EventType type)
{
    if (type == Reload && m_sequence.isBusy())
        supersede();
    if (m_sequence.isBusy()) {
        m_sequence.enqueue({ type });
        return;
    }
    // Unlike the other calls, a reload does not wait for a valid account: its reply or error reports the state.
    const QSharedPointer<Account> account = this->account();
    if (!account) {
        finishSequence();
        return;
    }
    loadSensors(type == Refresh ? LoadMode::Refresh : LoadMode::Reload, account.data());
}

void SensorSync::supersede()
{
    // Whatever waits reloads, pages or refreshes the old list, which the reload replaces. The request on its way
    // stays the one in flight, so that requests still reach the server one at a time and in order; its rows are
    // of the old state and are dropped when they come.
    m_sequence.dropQueued();
    m_superseded = true;
}

bool SensorSync::refreshCovered(const Account &account) const
{
    const QList<Event> &queue = m_sequence.queue();
    if (std::any_of(queue.cbegin(), queue.cend(), [](const Event &event) { return event.type != FetchMore; }))
        return true;
    const int polls = account.statusPolls();
    return polls > 0 && m_rowsAskedAtPoll == polls;
}

bool SensorSync::startEvent(const Event &event)
{
    switch (event.type) {
    case Refresh:
    case Reload:
        enter(EventType(event.type));
        return true;
    case FetchMore:
        fetchMore(m_sqlId);
        return true;
    default:
        return false;
    }
}

void SensorSync::finishSequence()
{
    m_superseded = false;
    m_sequence.finish([this](const Event &event) { return startEvent(event); });
}

void SensorSync::setState(SyncState state)
{
    m_state.store(state);
    emit syncStateChanged(m_sqlId, state);
}

void SensorSync::loadSensors(LoadMode mode, Account *account)
{
    setState(Running);
    if (mode == LoadMode::Reload)
        clearSensors();
    m_rowsAskedAtPoll = account->statusPolls();
    const int pageSize = m_pageSize.load();
    const int loaded = m_storage->childCount(m_storage->rootId());
    // A refresh reloads what the view shows, whole pages, in one request.
    const int rows = mode == LoadMode::Refresh && loaded > 0 ? (loaded + pageSize - 1) / pageSize * pageSize : pageSize;
    requestRows(account, mode == LoadMode::Refresh ? Refresh : Reload, 0, rows, &SensorSync::sensorsReceived);
}

void SensorSync::requestRows(
    Account *account, int operation, int start, int count, void (SensorSync::*onReply)(const QJsonObject &))
{
    if (!m_searcher->queryText().isEmpty()) {
        // The search reports its end through runningChanged; it is the searcher that the operation waits for.
        m_sequence.begin(operation, m_searcher);
        if (start == 0)
            m_searcher->startSearch(count);
        else
            m_searcher->fetchMore(start, count);
        // No account to ask: there is no end to wait for.
        if (!m_searcher->running())
            searchResultsReceived(false);
        return;
    }
    GetSensorsRequest *request = nullptr;
    if (m_filterCommand.userType() == QMetaType::QString)
        request = new GetSensorsRequest(
            m_networkManager, account, m_requestTypes, m_sortBy, m_sortOrder, m_filterCommand.toString(), this);
    else
        request = new GetSensorsRequest(
            m_networkManager, account, m_requestTypes, m_sortBy, m_sortOrder, QStringLiteral("objid"), -1, this);
    connect(request, &AbstractRequest::jsonReceived, this, onReply, Qt::QueuedConnection);
    connect(request, &BaseRequest::error, this, &SensorSync::requestError, Qt::QueuedConnection);
    m_sequence.begin(operation, request);
    request->go(uint(start), uint(count));
}

void SensorSync::fetchMore(int sqlId)
{
    if (sqlId != m_sqlId)
        return;
    if (m_sequence.isBusy()) {
        m_sequence.enqueue({ FetchMore });
        return;
    }
    const QSharedPointer<Account> account = this->account();
    if (!account || !account->isValid()) {
        finishSequence();
        return;
    }
    const int loaded = m_storage->childCount(m_storage->rootId());
    const int pageSize = m_pageSize.load();
    const int rest = loaded % pageSize;
    // The rows loaded afterwards end on a page boundary one page further.
    const int rows = rest == 0 ? pageSize : 2 * pageSize - rest;
    setState(Running);
    requestRows(account.data(), FetchMore, loaded, rows, &SensorSync::moreSensorsReceived);
}

QObject *SensorSync::takeCurrentSender()
{
    QObject *request = sender();
    return m_sequence.release(request) ? request : nullptr;
}

void SensorSync::sensorsReceived(const QJsonObject &jsonObj)
{
    receiveRows(jsonObj, false);
}

void SensorSync::moreSensorsReceived(const QJsonObject &jsonObj)
{
    receiveRows(jsonObj, true);
}

void SensorSync::receiveRows(const QJsonObject &jsonObj, bool nextPage)
{
    if (!takeCurrentSender()) {
        qDebug() << Q_FUNC_INFO << "dropped the reply of a request no operation waits for";
        return;
    }
    if (m_superseded) {
        finishSequence();
        return;
    }
    const QSharedPointer<Account> account = this->account();
    if (account && account->isValid()) {
        const int total = jsonObj.value(QLatin1String("treesize")).toInt();
        const QJsonArray rows = jsonObj.value(QLatin1String("sensors")).toArray();
        const QList<Sensor> sensors = m_accountValid ? Sensor::listOfRows(rows, m_sqlId) : QList<Sensor>();
        // A next page that is the whole table replaces the list instead of adding it twice.
        const int before = m_storage->childCount(m_storage->rootId());
        storeRows(sensors, *account, nextPage && rows.size() < total);
        const int after = m_storage->childCount(m_storage->rootId());
        // A next page that added no row ends the list: the view would ask for it again and again when the rows
        // cannot be told apart (no server GUID yet) or the server's count and its rows disagree.
        setMoreAvailable(after < total && (!nextPage || after > before));
        m_sensorCount.store(total);
        setState(Success);
        emit sensorCountChanged(m_sqlId, total);
    } else {
        emit syncStateChanged(m_sqlId, Error);
    }
    finishSequence();
}

void SensorSync::storeRows(const QList<Sensor> &sensors, const Account &account, bool append)
{
    QList<Sensor> ofAccount = sensors;
    for (Sensor &sensor : ofAccount)
        sensor.setAccountSqlId(m_sqlId);
    QList<HierarchyObject> list;
    list.reserve(sensors.size());
    for (const StorageId &id : m_dataStorage->updateItems(ofAccount, accountIdentifier(&account)))
        list.append(HierarchyObject(id));
    if (append)
        m_storage->appendChildren(m_storage->rootId(), list);
    else
        m_storage->replaceChildren(m_storage->rootId(), list);
}

void SensorSync::setMoreAvailable(bool more)
{
    HierarchyObject root = m_storage->data(m_storage->rootId());
    root.setMoreAvailable(more);
    m_storage->setRootData(root);
}

void SensorSync::searchResultsReceived(bool running)
{
    // A search that was aborted for a newer one still reports its end; only the end of the current search counts.
    if (running || !m_sequence.isCurrent(m_searcher) || m_searcher->running())
        return;
    if (m_superseded) {
        finishSequence();
        return;
    }
    const QSharedPointer<Account> account = this->account();
    SyncState state = Error;
    if (account && account->isValid()) {
        state = Success;
        const int total = m_searcher->matchCount(BaseRequest::ObjectType::Sensor, true);
        m_sensorCount.store(total);
        if (total != 0) {
            const QList<Sensor> results = m_accountValid ? m_searcher->sensorResults() : QList<Sensor>();
            storeRows(results, *account, results.size() < total);
            setMoreAvailable(m_storage->childCount(m_storage->rootId()) < total);
        }
        emit sensorCountChanged(m_sqlId, total);
    }
    m_state.store(state);
    emit syncStateChanged(m_sqlId, state);
    finishSequence();
}

void SensorSync::requestError(VraxError::ErrorCode code, const QString &message)
{
    Q_UNUSED(message)
    if (!takeCurrentSender())
        return;
    // The rows asked were not renewed: the next poll's refresh asks again.
    m_rowsAskedAtPoll = -1;
    if (code != VraxError::None)
        clearSensors();
    setState(code == VraxError::None ? Success : Error);
    finishSequence();
}

void SensorSync::networkRequestTimedOut()
{
    qWarning() << Q_FUNC_INFO << "no reply within the time-out of operation" << m_sequence.ongoingOperation();
    if (!m_sequence.isBusy())
        return;
    // The stored state stays: the view keeps what it shows, only this operation failed.
    m_rowsAskedAtPoll = -1;
    emit syncStateChanged(m_sqlId, Error);
    finishSequence();
}

void SensorSync::reloadServer(int sqlId, bool automatic)
{
    Q_UNUSED(automatic)
    if (sqlId != m_sqlId || !m_accountValid)
        return;
    // A status poll's refresh announces news up to the poll; rows asked since then already hold it.
    const QSharedPointer<Account> account = this->account();
    if (account && refreshCovered(*account))
        return;
    enter(Refresh);
}

void SensorSync::accountValidityChanged()
{
    const bool wasValid = m_accountValid;
    const QSharedPointer<Account> account = this->account();
    m_accountValid = !(account && !account->isValid());
    if (!wasValid && m_accountValid)
        enter(Refresh);
    else if (wasValid && !m_accountValid)
        clearSensors();
}

void SensorSync::clearSensors()
{
    // A view that sees the rows go must not find a next page to ask for: it would load a page nobody scrolled to.
    setMoreAvailable(false);
    m_rowsAskedAtPoll = -1;
    m_storage->replaceChildren(m_storage->rootId(), {});
}

void SensorSync::reloadWhenActive(bool changed)
{
    if (changed && isActive())
        enter(Reload);
}

bool SensorSync::applySorting(GetSensorsRequest::SortBy sortBy, Qt::SortOrder sortOrder)
{
    if (sortBy == m_sortBy && sortOrder == m_sortOrder)
        return false;
    m_sortBy = sortBy;
    m_sortOrder = sortOrder;
    if (m_searcher)
        m_searcher->setSorting(sortBy, sortOrder);
    return true;
}

bool SensorSync::applyRequestTypes(Vrax::SensorsRequestTypes requestTypes)
{
    if (requestTypes == m_requestTypes)
        return false;
    m_requestTypes = requestTypes;
    if (m_searcher)
        m_searcher->setSensorRequestTypes(requestTypes);
    return true;
}

void SensorSync::setSorting(GetSensorsRequest::SortBy sortBy, Qt::SortOrder sortOrder)
{
    reloadWhenActive(applySorting(sortBy, sortOrder));
}

void SensorSync::setRequestTypes(Vrax::SensorsRequestTypes requestTypes)
{
    reloadWhenActive(applyRequestTypes(requestTypes));
}

void SensorSync::setSearchTerm(const QString &searchTerm)
{
    const bool changed = m_searcher && searchTerm != m_searcher->queryText();
    if (changed)
        m_searcher->setQueryText(searchTerm);
    reloadWhenActive(changed);
}

void SensorSync::setRequestSortAndFilterCommand(Vrax::SensorsRequestTypes requestTypes,
    GetSensorsRequest::SortBy sortBy, Qt::SortOrder sortOrder, const QVariant &filterCommand)
{
    // Every part is applied; one reload covers them all.
    const bool sortChanged = applySorting(sortBy, sortOrder);
    const bool typesChanged = applyRequestTypes(requestTypes);
    const bool filterChanged = filterCommand != m_filterCommand;
    m_filterCommand = filterCommand;
    const bool reloads = (sortChanged || typesChanged || filterChanged) && isActive();
    emit commandTaken(m_sqlId, reloads ? OwnReload : syncState() == Running ? RunningLoad : RowsIn);
    if (reloads)
        enter(Reload);
}

#include "moc_SensorSync.cpp"
