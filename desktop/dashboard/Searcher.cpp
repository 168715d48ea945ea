/*
 * Searches several servers at once, with one request for each account and object type, and gathers
 * match counts and sensors as replies arrive. startSearch() takes a snapshot of the settings, and
 * track() notes each request with its account in m_pendingRequests. The reply slots find that
 * account through sender() and end in finishRequest(), which reports when nothing is pending.
 * Shared state is touched between a lock and its unlock, paired by hand, so no return may slip in
 * between; signals are emitted after unlocking.
 */
#include "desktop/dashboard/Searcher.h"

#include "desktop/api/GetSearchRequest.h"
#include "desktop/api/GetSensorDetailsRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/GlobalConstants.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>
#include <QNetworkAccessManager>

namespace Search {

namespace {

// Type 0 adds up everything. With 12 sensors and 3 devices on one account and 5 sensors on
// another, the sensor type gives 17 and type 0 gives 20.
int sumOf(const QMap<int, QMap<int, int>> &counts, int type)
{
    int total = 0;
    for (const QMap<int, int> &perType : counts) {
        for (auto it = perType.cbegin(); it != perType.cend(); ++it) {
            if (type == 0 || it.key() == type)
                total += it.value();
        }
    }
    return total;
}

// The object types in the order the servers are asked, All left out.
const QList<BaseRequest::ObjectType> &searchOrder()
{
    static const QList<BaseRequest::ObjectType> order
        = { BaseRequest::ObjectType::Probe, BaseRequest::ObjectType::Group, BaseRequest::ObjectType::Device,
              BaseRequest::ObjectType::Sensor, BaseRequest::ObjectType::Map, BaseRequest::ObjectType::Library,
              BaseRequest::ObjectType::Report, BaseRequest::ObjectType::Ticket };
    return order;
}

} // namespace

// The accounts are those known at construction; later ones take part only after setAccounts().
Searcher::Searcher(QObject *parent)
    : QObject(parent)
    , m_accountSqlIds(CentralInformationManager::instance()->sqlIds())
{ }

// Call it before the first search, since each request is built with m_manager. A manager passed in
// stays with its owner; one made here is a child of this object.
void Searcher::init(QNetworkAccessManager *manager)
{
    m_manager = manager ? manager : new QNetworkAccessManager(this);
}

void Searcher::setQueryText(const QString &text)
{
    lockForWrite();
    m_queryText = text;
    unlockWrite();
    // A directly connected slot may call queryText(), which locks again, so the lock has to be
    // released first. Results of the old text stay until the next startSearch().
    emit queryTextChanged(text);
}

QString Searcher::queryText() const
{
    lockForRead();
    const QString text = m_queryText;
    unlockRead();
    return text;
}

void Searcher::setAccounts(const QList<int> &sqlIds)
{
    // Results for other accounts no longer fit, so running requests are dropped too.
    // clearSearchResult() locks for itself and therefore runs before the lock is taken here.
    clearSearchResult();
    lockForWrite();
    m_accountSqlIds = sqlIds;
    unlockWrite();
}

void Searcher::setObjectTypes(BaseRequest::ObjectTypes types)
{
    clearSearchResult();
    lockForWrite();
    m_objectTypes = types;
    unlockWrite();
}

void Searcher::setSensorRequestTypes(Vrax::SensorsRequestTypes types)
{
    clearSearchResult();
    lockForWrite();
    m_sensorRequestTypes = types;
    unlockWrite();
}

void Searcher::setSorting(GetSensorsRequest::SortBy sortBy, Qt::SortOrder order)
{
    lockForWrite();
    m_sortBy = sortBy;
    m_sortOrder = order;
    unlockWrite();
}

bool Searcher::running() const
{
    lockForRead();
    const bool result = !m_pendingRequests.isEmpty();
    unlockRead();
    return result;
}

int Searcher::totalMatches(bool includeIdMatches) const
{
    lockForRead();
    const int total = sumOf(m_matchCounts, 0) + (includeIdMatches ? sumOf(m_idMatchCounts, 0) : 0);
    unlockRead();
    return total;
}

int Searcher::matchCount(BaseRequest::ObjectType type, bool includeIdMatches) const
{
    lockForRead();
    const int total = sumOf(m_matchCounts, int(type)) + (includeIdMatches ? sumOf(m_idMatchCounts, int(type)) : 0);
    unlockRead();
    return total;
}

QList<Sensor> Searcher::sensorResults() const
{
    lockForRead();
    const QList<Sensor> result = m_sensorResults;
    unlockRead();
    return result;
}

Searcher::Query Searcher::query() const
{
    // All settings are copied under one lock, so a search works with values that belong together.
    lockForRead();
    const Query result { m_queryText, m_accountSqlIds, m_objectTypes, m_sensorRequestTypes, m_sortBy, m_sortOrder };
    unlockRead();
    return result;
}

// Old results go even when the text is empty or no account is chosen; then nothing new starts.
// Accounts that are missing or invalid are skipped.
void Searcher::startSearch(int maxResults)
{
    clearSearchResult();
    const Query query = this->query();
    if (query.text.isEmpty() || query.sqlIds.isEmpty())
        return;
    const bool wasRunning = running();
    bool isNumber = false;
    const int id = query.text.toInt(&isNumber, 10);
    for (int sqlId : query.sqlIds) {
        Account *account = CentralInformationManager::instance()->account(sqlId);
        if (!account || !account->isValid())
            continue;
        // A number such as 2041 may be a sensor's id as well as part of a name, so the id lookup
        // runs beside the text searches and is counted apart in m_idMatchCounts.
        if (isNumber && query.types.testFlag(BaseRequest::ObjectType::Sensor))
            startSensorIdLookup(account, id);
        for (BaseRequest::ObjectType type : searchOrder()) {
            if (query.types.testFlag(type))
                startTypeSearch(query, account, type, 0, maxResults);
        }
    }
    if (running() != wasRunning)
        emit runningChanged(running());
}

// Asks for another page of the same search. Only the sensor list is emptied, so it then takes in
// the new page, while the match counts stay; the id lookup is not repeated.
void Searcher::fetchMore(int start, int count)
{
    lockForWrite();
    m_sensorResults.clear();
    unlockWrite();
    const Query query = this->query();
    if (query.text.isEmpty() || query.sqlIds.isEmpty())
        return;
    const bool wasRunning = running();
    for (int sqlId : query.sqlIds) {
        Account *account = CentralInformationManager::instance()->account(sqlId);
        if (!account || !account->isValid())
            continue;
        for (BaseRequest::ObjectType type : searchOrder()) {
            if (query.types.testFlag(type))
                startTypeSearch(query, account, type, start, count);
        }
    }
    if (running() != wasRunning)
        emit runningChanged(running());
}

void Searcher::track(BaseRequest *request, int sqlId)
{
    lockForWrite();
    m_pendingRequests.insert(request, sqlId);
    unlockWrite();
}

void Searcher::startTypeSearch(const Query &query, Account *account, BaseRequest::ObjectType type, int start, int count)
{
    auto *request = new GetSearchRequest(
        m_manager, account, query.text, int(type), query.sortBy, query.order, query.requestTypes, this);
    connect(request, &GetSearchRequest::receivedPgdObjects, this, &Searcher::receivedPgdObjects);
    connect(request, &GetSearchRequest::receivedSensors, this, &Searcher::receivedSensors);
    connect(request, &GetSearchRequest::completedSearch, this, &Searcher::completedSearch);
    connect(request, &BaseRequest::error, this, &Searcher::searchError);
    // The types share the same slots, and receivedPgdObjects() reads this property to know which
    // count to set.
    request->setProperty("ObjectType", int(type));
    // Tracking comes before go(): a reply from a request that is not pending gets account -1 and
    // is ignored.
    track(request, account->sqlId());
    request->go(uint(start), uint(count));
}

void Searcher::startSensorIdLookup(Account *account, int id)
{
    auto *request = new GetSensorDetailsRequest(m_manager, account, id, this);
    connect(request, &AbstractRequest::jsonReceived, this, &Searcher::receivedSensor);
    connect(request, &BaseRequest::error, this, &Searcher::searchError);
    track(request, account->sqlId());
    request->setCount(1);
    request->go();
}

// Works only inside a slot called by a request's signal; -1 means the request is no longer
// pending.
int Searcher::senderAccount() const
{
    lockForRead();
    const int sqlId = m_pendingRequests.value(qobject_cast<BaseRequest *>(sender()), -1);
    unlockRead();
    return sqlId;
}

// The last step of a reply slot, since senderAccount() no longer finds the request afterwards.
// Deletion is deferred because the request is still emitting.
void Searcher::finishRequest()
{
    auto *request = qobject_cast<BaseRequest *>(sender());
    lockForWrite();
    const bool pending = m_pendingRequests.remove(request) > 0;
    const bool stillRunning = !m_pendingRequests.isEmpty();
    unlockWrite();
    if (request && pending) {
        disconnect(request, nullptr, this, nullptr);
        request->deleteLater();
    }
    if (!stillRunning)
        emit runningChanged(false);
}

void Searcher::receivedPgdObjects(const QList<PGDObject> &objects, int matchCountInServer)
{
    const int sqlId = senderAccount();
    if (objects.isEmpty() || sqlId == -1)
        return;
    // Probes, groups and devices count towards the totals; their records are not kept here.
    lockForWrite();
    // The count is set, not added: it covers all matches on the server, so a second page that
    // reports 212 again leaves 212.
    m_matchCounts[sqlId][sender()->property("ObjectType").toInt()] = matchCountInServer;
    unlockWrite();
    emit totalMatchesChanged(totalMatches());
}

void Searcher::receivedSensors(const QList<Sensor> &sensors, int matchCountInServer)
{
    const int sqlId = senderAccount();
    if (sensors.isEmpty() || sqlId == -1)
        return;
    lockForWrite();
    m_matchCounts[sqlId][int(BaseRequest::ObjectType::Sensor)] = matchCountInServer;
    m_sensorResults.append(sensors);
    unlockWrite();
    emit receivedNewSensorResults(sensors);
    emit totalMatchesChanged(totalMatches());
}

// An id lookup has no completedSearch signal connected, so this slot calls finishRequest() itself,
// whether or not the row counts as a match.
void Searcher::receivedSensor(const QJsonObject &obj)
{
    const int sqlId = senderAccount();
    const QJsonArray rows = obj.value(QLatin1String("sensorxref")).toArray();
    const QJsonObject row = rows.isEmpty() ? QJsonObject() : rows.first().toObject();
    static const QStringList containers = { searcherProbeType, searcherGroupType, searcherDeviceType };
    // The id may belong to a container instead of a sensor; the three container types are left
    // out, as is an empty reply.
    if (sqlId != -1 && !row.isEmpty() && !containers.contains(row.value(QLatin1String("type_raw")).toString())) {
        Sensor sensor(row);
        sensor.setAccountSqlId(sqlId);
        const int filterFlag = Vrax::toSensorsRequestType(sensor.statusRaw());
        // Changing the filter drops all pending requests, so the one read here is still the one
        // the search began with. An empty filter lets every status through.
        const Vrax::SensorsRequestTypes filter = query().requestTypes;
        if (!filter || (filter & Vrax::SensorsRequestTypes::fromInt(filterFlag))) {
            lockForWrite();
            m_idMatchCounts[sqlId][int(BaseRequest::ObjectType::Sensor)] += 1;
            m_sensorResults.append(sensor);
            unlockWrite();
            emit receivedNewSensorResults({ sensor });
            emit totalMatchesChanged(totalMatches());
        }
    }
    finishRequest();
}

void Searcher::completedSearch(bool emptyResult)
{
    // An empty reply sets no count, so the total is announced here to let listeners learn of a
    // search without matches.
    if (emptyResult)
        emit totalMatchesChanged(totalMatches());
    finishRequest();
}

void Searcher::searchError(VraxError::ErrorCode code, const QString &message)
{
    qWarning() << "Search returned error" << code << "with message" << message;
    // A failure ends this request alone; the others go on, and counts already received stand.
    finishRequest();
}

void Searcher::clearSearchResult()
{
    lockForWrite();
    // The pending requests are taken out of the map under the lock and ended outside it. Each is
    // disconnected before abort(), so that no error raised by the abort reaches searchError().
    const QList<BaseRequest *> pending = m_pendingRequests.keys();
    m_pendingRequests.clear();
    const bool hadResults = !m_sensorResults.isEmpty();
    m_sensorResults.clear();
    unlockWrite();
    for (BaseRequest *request : pending) {
        disconnect(request, nullptr, this, nullptr);
        request->abort();
        request->deleteLater();
    }
    if (!pending.isEmpty())
        emit runningChanged(false);
    if (hadResults)
        emit resultsCleared();
    if (totalMatches() != 0)
        emit totalMatchesChanged(0);
    lockForWrite();
    m_matchCounts.clear();
    m_idMatchCounts.clear();
    unlockWrite();
}

} // namespace Search

#include "moc_Searcher.cpp"
