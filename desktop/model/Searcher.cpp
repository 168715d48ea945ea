/*
 * Sends one search request per valid account and chosen object type, plus lookups by id for a
 * numeric text, and gathers the replies into result lists and match counts. A request enters the
 * pending hash before it is sent. Reply slots find its account there through sender(), store and
 * announce the data, and finishRequest takes it out at the end. Clearing raises a generation
 * counter and empties the hash, so a late reply finds no entry and is dropped. The query, counts
 * and results share the inherited lock, which is not recursive: signals are emitted with it
 * released.
 */
#include "desktop/model/Searcher.h"

#include "desktop/api/GetPGDTreeRequest.h"
#include "desktop/api/GetSearchRequest.h"
#include "desktop/api/GetSensorDetailsRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/GlobalConstants.h"
#include "shared/CredentialMask.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QThread>

namespace Search {

namespace {

// The outer key is the account, the inner key the object type; type 0 adds up every type. With 5
// of type 2 and 1 of type 3 in one account and 4 of type 2 in another, type 0 gives 10 and type 2
// gives 9. The caller holds the lock.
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

// The one row an id lookup asks for; empty when the server knows no object of that id.
QJsonObject firstLookupRow(const QJsonObject &reply)
{
    // A reply without this key yields an empty array, so it ends like a reply with no rows.
    const QJsonArray rows = reply.value(QLatin1String("sensorxref")).toArray();
    return rows.isEmpty() ? QJsonObject() : rows.first().toObject();
}

} // namespace

// Starts with the account ids known at construction; the list is a copy, which setAccounts
// replaces.
Searcher::Searcher(QObject *parent)
    : QObject(parent)
    , m_accountSqlIds(CentralInformationManager::instance()->sqlIds())
{ }

void Searcher::init(QNetworkAccessManager *manager)
{
    // A manager passed in stays with its owner, while one made here is a child and goes with the
    // searcher. Requests are built with m_manager, which is null until this has run.
    m_manager = manager ? manager : new QNetworkAccessManager(this);
}

// Leaves results and running requests alone, unlike the account and type setters: the new text
// counts from the next search call on.
void Searcher::setQueryText(const QString &text)
{
    lockForWrite();
    m_queryText = text;
    unlockWrite();
    // Emitted after unlocking, because a directly connected slot may call queryText(), which takes
    // the lock again.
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
    // Clearing takes the write lock itself, so it has to run before this method locks.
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
    // Both values change under one lock, so query() cannot pair a new column with an old order.
    // Requests already sent keep their sorting.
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
    // Matches by text and by id are kept apart and only added here: 12 by text and 1 by id give
    // 13, or 12 without the id matches.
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

int Searcher::accountMatchCount(int sqlId, bool includeIdMatches) const
{
    lockForRead();
    int total = 0;
    // value() gives an empty map for an account that has not answered, so the count is 0 and
    // nothing is inserted under the read lock.
    for (int count : m_matchCounts.value(sqlId))
        total += count;
    if (includeIdMatches) {
        for (int count : m_idMatchCounts.value(sqlId))
            total += count;
    }
    unlockRead();
    return total;
}

int Searcher::accountMatchCount(int sqlId, BaseRequest::ObjectType type, bool includeIdMatches) const
{
    lockForRead();
    int total = m_matchCounts.value(sqlId).value(int(type));
    if (includeIdMatches)
        total += m_idMatchCounts.value(sqlId).value(int(type));
    unlockRead();
    return total;
}

QList<PGDObject> Searcher::probeResults() const
{
    lockForRead();
    // The copy shares its data with the member until one of them changes, so the lock is held only
    // briefly and later pages do not alter what the caller got.
    const QList<PGDObject> result = m_probeResults;
    unlockRead();
    return result;
}

QList<PGDObject> Searcher::groupResults() const
{
    lockForRead();
    const QList<PGDObject> result = m_groupResults;
    unlockRead();
    return result;
}

QList<PGDObject> Searcher::deviceResults() const
{
    lockForRead();
    const QList<PGDObject> result = m_deviceResults;
    unlockRead();
    return result;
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
    lockForRead();
    // The values fill the struct in the order its members are declared. They are read under one
    // lock, so the generation belongs to exactly this text, account list and filter.
    const Query result { m_queryText, m_accountSqlIds, m_objectTypes, m_sensorRequestTypes, m_sortBy, m_sortOrder,
        m_generation };
    unlockRead();
    return result;
}

// Starts afresh: clears, takes the query with the new generation, then sends the requests. For the
// text "2041" with sensors and devices chosen, each valid account gets four: a sensor lookup, an
// object lookup and two type searches. An empty text or account list leaves the search cleared.
void Searcher::startSearch(int maxResults)
{
    clearSearchResult();
    const Query query = this->query();
    if (query.text.isEmpty() || query.sqlIds.isEmpty())
        return;
    const bool wasRunning = running();
    bool isNumber = false;
    // Text that is not a whole decimal number, or does not fit an int, leaves isNumber false:
    // "20a" is only searched as text.
    const int id = query.text.toInt(&isNumber, 10);
    const bool lookUpObjects = query.types
        & (BaseRequest::ObjectType::Probe | BaseRequest::ObjectType::Group | BaseRequest::ObjectType::Device);
    for (int sqlId : query.sqlIds) {
        Account *account = CentralInformationManager::instance()->account(sqlId);
        if (!account || !account->isValid())
            continue;
        if (isNumber && query.types.testFlag(BaseRequest::ObjectType::Sensor))
            startSensorIdLookup(account, id, query.generation);
        if (isNumber && lookUpObjects)
            startObjectIdLookup(account, id, query.generation);
        for (BaseRequest::ObjectType type : searchOrder()) {
            if (query.types.testFlag(type))
                startTypeSearch(query, account, type, 0, maxResults);
        }
    }
    // When every account was skipped nothing is pending, and no start is reported.
    if (running() != wasRunning)
        emit runningChanged(running());
}

// Asks for another window of the same query: start 50 and count 50 request the matches from 50 on,
// per account and type, not across the merged list. The generation stays, so pending requests
// remain valid, and the match counts stay too. Id lookups are not repeated, since their counts add
// up. Neither argument may be negative, as both are cast to unsigned.
void Searcher::fetchMore(int start, int count)
{
    lockForWrite();
    m_probeResults.clear();
    m_groupResults.clear();
    m_deviceResults.clear();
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
    // If earlier requests were still pending, the searcher was already running and no second start
    // is reported.
    if (running() != wasRunning)
        emit runningChanged(running());
}

// Takes the generation of the query, not the current one: if another thread cleared meanwhile, the
// entry is recognisably stale and the queued part of the clearing removes it.
void Searcher::track(BaseRequest *request, int sqlId, int generation)
{
    lockForWrite();
    m_pendingRequests.insert(request, { sqlId, generation });
    unlockWrite();
}

void Searcher::startTypeSearch(const Query &query, Account *account, BaseRequest::ObjectType type, int start, int count)
{
    auto *request = new GetSearchRequest(
        m_manager, account, query.text, int(type), query.sortBy, query.order, query.requestTypes, this);
    connect(request, &GetSearchRequest::receivedPgdObjects, this, &Searcher::receivedPgdObjects);
    connect(request, &GetSearchRequest::receivedSensors, this, &Searcher::receivedSensors);
    // The two data signals only deliver a page; completedSearch or error is what ends the request.
    connect(request, &GetSearchRequest::completedSearch, this, &Searcher::completedSearch);
    connect(request, &BaseRequest::error, this, &Searcher::searchError);
    request->setShortColumns(m_shortColumns);
    // Must come before go(): a reply from a request that is not in the hash is ignored, and
    // finishRequest would neither delete the request nor report the end.
    track(request, account->sqlId(), query.generation);
    request->go(uint(start), uint(count));
}

void Searcher::startSensorIdLookup(Account *account, int id, int generation)
{
    static const QString columns
        = QStringLiteral("objid,parentid,name,probe,group,device,probegroupdevice=treejson,type,status");
    auto *request = m_shortColumns
        ? new GetSensorDetailsRequest(m_manager, account, id, QStringLiteral("sensorxref"), columns, this)
        : new GetSensorDetailsRequest(m_manager, account, id, this);
    // A lookup has no separate completion signal here, so receivedSensor finishes the request
    // itself, whatever the row holds.
    connect(request, &AbstractRequest::jsonReceived, this, &Searcher::receivedSensor);
    connect(request, &BaseRequest::error, this, &Searcher::searchError);
    track(request, account->sqlId(), generation);
    request->setCount(1);
    request->go();
}

void Searcher::startObjectIdLookup(Account *account, int id, int generation)
{
    static const QString columns
        = QStringLiteral("objid=textraw,parentid=textraw,name,probe,group,basetype,probegroupdevice=treejson");
    auto *request = m_shortColumns
        ? new GetPGDTreeRequest(m_manager, account, id, QStringLiteral("sensorxref"), columns, this)
        : new GetPGDTreeRequest(m_manager, account, id, this);
    connect(request, &AbstractRequest::jsonReceived, this, &Searcher::receivedPgdObject);
    connect(request, &BaseRequest::error, this, &Searcher::searchError);
    track(request, account->sqlId(), generation);
    // An id names at most one object, and firstLookupRow reads just the first row.
    request->setCount(1);
    request->go();
}

// Works only within a slot called by a request's signal, since sender() is null otherwise. The
// generation is compared as well because a search under way during a clearing from another thread
// can still add requests for the old query.
int Searcher::senderAccountLocked() const
{
    const auto pending = m_pendingRequests.constFind(qobject_cast<BaseRequest *>(sender()));
    return pending != m_pendingRequests.cend() && pending->generation == m_generation ? pending->sqlId : -1;
}

void Searcher::finishRequest()
{
    auto *request = qobject_cast<BaseRequest *>(sender());
    lockForWrite();
    // Removal decides who cleans up: whoever takes the request out of the hash deletes it, so
    // finishRequest and a clearing never both do.
    const bool pending = m_pendingRequests.remove(request) > 0;
    const bool stillRunning = !m_pendingRequests.isEmpty();
    unlockWrite();
    // A request of a cleared search is dropped by the clearing, which also reports the end.
    if (!pending)
        return;
    // Cut off first so that no further signal of this request arrives; deletion is deferred
    // because the request is still emitting the signal being handled.
    disconnect(request, nullptr, this, nullptr);
    request->deleteLater();
    if (!stillRunning)
        emit runningChanged(false);
}

// Hands out a pointer to the member without locking; the caller may follow it only under the lock.
// Types without a list of this kind give null.
QList<PGDObject> *Searcher::pgdResults(BaseRequest::ObjectType type)
{
    switch (type) {
    case BaseRequest::ObjectType::Probe:
        return &m_probeResults;
    case BaseRequest::ObjectType::Group:
        return &m_groupResults;
    case BaseRequest::ObjectType::Device:
        return &m_deviceResults;
    default:
        return nullptr;
    }
}

void Searcher::addPgdResults(
    BaseRequest::ObjectType type, const QList<PGDObject> &objects, int matchCountInServer, int idMatches)
{
    QList<PGDObject> *results = pgdResults(type);
    if (!results)
        return;
    lockForWrite();
    // Looked up under the same write lock that stores the data, so no clearing can slip in between
    // the check and the append.
    const int sqlId = senderAccountLocked();
    if (sqlId != -1) {
        if (m_keepResults)
            results->append(objects);
        // Id matches add up, but the server's total is assigned: with 120 matches, two pages of 50
        // each write 120, and the total does not become 240.
        if (idMatches > 0)
            m_idMatchCounts[sqlId][int(type)] += idMatches;
        else
            m_matchCounts[sqlId][int(type)] = matchCountInServer;
    }
    unlockWrite();
    if (sqlId == -1)
        return;
    if (type == BaseRequest::ObjectType::Probe)
        emit receivedNewProbeResults(objects);
    else if (type == BaseRequest::ObjectType::Group)
        emit receivedNewGroupResults(objects);
    else
        emit receivedNewDeviceResults(objects);
    emit totalMatchesChanged(totalMatches());
}

void Searcher::receivedPgdObjects(const QList<PGDObject> &objects, int matchCountInServer)
{
    auto *request = qobject_cast<GetSearchRequest *>(sender());
    // An empty page stores no count; completedSearch announces the total in that case.
    if (!request || objects.isEmpty())
        return;
    addPgdResults(BaseRequest::ObjectType(request->returnType()), objects, matchCountInServer, 0);
}

void Searcher::receivedSensors(const QList<Sensor> &sensors, int matchCountInServer)
{
    if (!qobject_cast<GetSearchRequest *>(sender()) || sensors.isEmpty())
        return;
    lockForWrite();
    const int sqlId = senderAccountLocked();
    if (sqlId != -1) {
        m_matchCounts[sqlId][int(BaseRequest::ObjectType::Sensor)] = matchCountInServer;
        if (m_keepResults)
            m_sensorResults.append(sensors);
    }
    unlockWrite();
    if (sqlId == -1)
        return;
    emit receivedNewSensorResults(sensors);
    emit totalMatchesChanged(totalMatches());
}

// Handles the reply to a sensor lookup. The id may turn out to belong to a probe, group or device,
// and such a row is skipped, as is a sensor whose status the filter excludes.
void Searcher::receivedSensor(const QJsonObject &obj)
{
    const QJsonObject row = firstLookupRow(obj);
    static const QStringList containers = { searcherProbeType, searcherGroupType, searcherDeviceType };
    if (!row.isEmpty() && !containers.contains(row.value(QLatin1String("type_raw")).toString())) {
        Sensor sensor(row);
        const int filterFlag = Vrax::toSensorsRequestType(sensor.statusRaw());
        const Vrax::SensorsRequestTypes filter = query().requestTypes;
        // An empty filter lets every status through; otherwise the flag of the sensor's status
        // must be among those chosen.
        if (!filter || (filter & Vrax::SensorsRequestTypes::fromInt(filterFlag))) {
            lockForWrite();
            const int sqlId = senderAccountLocked();
            sensor.setAccountSqlId(sqlId);
            if (sqlId != -1) {
                m_idMatchCounts[sqlId][int(BaseRequest::ObjectType::Sensor)] += 1;
                if (m_keepResults)
                    m_sensorResults.append(sensor);
            }
            unlockWrite();
            if (sqlId != -1) {
                emit receivedNewSensorResults({ sensor });
                emit totalMatchesChanged(totalMatches());
            }
        }
    }
    // Comes last, since it removes the entry that senderAccountLocked needs, and so the end of the
    // search is reported after its last result.
    finishRequest();
}

void Searcher::receivedPgdObject(const QJsonObject &obj)
{
    const QJsonObject row = firstLookupRow(obj);
    if (!row.isEmpty()) {
        PGDObject object(row, true);
        lockForRead();
        // The lock is released before addPgdResults, which takes it for writing and checks the
        // sender again: a clearing in between makes it drop the object.
        object.setAccountSqlId(senderAccountLocked());
        unlockRead();
        switch (object.type()) {
        case Vrax::ProbeType:
            // With idMatches at 1 the object goes into the id counts, and the 0 for the server's
            // total is not used.
            addPgdResults(BaseRequest::ObjectType::Probe, { object }, 0, 1);
            break;
        case Vrax::GroupType:
            addPgdResults(BaseRequest::ObjectType::Group, { object }, 0, 1);
            break;
        case Vrax::DeviceType:
            addPgdResults(BaseRequest::ObjectType::Device, { object }, 0, 1);
            break;
        default:
            break;
        }
    }
    finishRequest();
}

void Searcher::completedSearch(bool emptyResult)
{
    // The page slots return early on an empty list without a signal, so listeners learn of the
    // unchanged total here.
    if (emptyResult)
        emit totalMatchesChanged(totalMatches());
    finishRequest();
}

// A failed request ends like a finished one: the others go on, and if it was the last, the search
// is reported as over.
void Searcher::searchError(VraxError::ErrorCode code, const QString &message)
{
    // Messages of failed requests may quote their URL, credentials included.
    qWarning() << "Search returned error" << code << "with message" << maskCredentials(message);
    finishRequest();
}

void Searcher::dropRequests(const QList<BaseRequest *> &requests)
{
    for (BaseRequest *request : requests) {
        // Disconnected before the abort, so that whatever the abort makes the request emit does
        // not reach the slots here.
        disconnect(request, nullptr, this, nullptr);
        request->abort();
        request->deleteLater();
    }
}

void Searcher::clearSearchResult()
{
    lockForWrite();
    // Raised in the same locked step that empties the hash: from here on replies of the old search
    // find no account, even before their requests are aborted.
    ++m_generation;
    const QList<BaseRequest *> pending = m_pendingRequests.keys();
    m_pendingRequests.clear();
    unlockWrite();
    if (QThread::currentThread() == thread()) {
        dropRequests(pending);
        clearResults(!pending.isEmpty());
        return;
    }
    // The requests and their replies belong to the searcher's thread: they are aborted there. The results are
    // cleared there too, after any reply that was being handled meanwhile, so that no result of this search
    // follows resultsCleared. A search that was being started meanwhile may have sent more requests for the old
    // query: they go too.
    QMetaObject::invokeMethod(
        this,
        [this, pending] {
            QList<BaseRequest *> stale = pending;
            lockForWrite();
            for (auto it = m_pendingRequests.begin(); it != m_pendingRequests.end();) {
                // Requests of the current generation belong to a query taken after the clearing
                // and stay. If the counter now stands at 5, entries tracked with 4 are taken out.
                if (it->generation == m_generation) {
                    ++it;
                    continue;
                }
                stale << it.key();
                // erase returns the following entry, so the loop advances only in the branch that
                // keeps one.
                it = m_pendingRequests.erase(it);
            }
            unlockWrite();
            dropRequests(stale);
            clearResults(!stale.isEmpty());
        },
        Qt::QueuedConnection);
}

void Searcher::clearResults(bool wasRunning)
{
    if (wasRunning)
        emit runningChanged(false);
    lockForWrite();
    const bool hadResults = !m_probeResults.isEmpty() || !m_groupResults.isEmpty() || !m_deviceResults.isEmpty()
        || !m_sensorResults.isEmpty();
    m_probeResults.clear();
    m_groupResults.clear();
    m_deviceResults.clear();
    m_sensorResults.clear();
    unlockWrite();
    // Without kept results the lists are always empty and cannot tell whether pages were handed
    // out, so listeners are told in any case to drop theirs.
    if (hadResults || !m_keepResults)
        emit resultsCleared();
    if (totalMatches() != 0)
        emit totalMatchesChanged(0);
    // The counts go after the check above, which needs them to tell whether there was a total to
    // reset.
    lockForWrite();
    m_matchCounts.clear();
    m_idMatchCounts.clear();
    unlockWrite();
}

} // namespace Search

#include "moc_Searcher.cpp"
