#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/model/ReadWriteLockable.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxError.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>

class QNetworkAccessManager;

namespace Search {

// Runs one query text against the servers of several accounts and gathers what they answer: one server-side
// search per account and object type for a window of the matches, plus lookups by id when the text is a number.
// Lives on the thread of its requests; the configuration and the results may be read, and the search cleared, from
// any thread.
class Searcher : public QObject, public ReadWriteLockable
{
    Q_OBJECT
    Q_PROPERTY(QString queryText READ queryText WRITE setQueryText NOTIFY queryTextChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int totalMatches READ totalMatches NOTIFY totalMatchesChanged)

public:
    explicit Searcher(QObject *parent = nullptr);

    void setQueryText(const QString &text);
    QString queryText() const;
    void setAccounts(const QList<int> &sqlIds);
    void setAccount(int sqlId) { setAccounts({ sqlId }); }
    void setObjectTypes(BaseRequest::ObjectTypes types);
    void setSensorRequestTypes(Vrax::SensorsRequestTypes types);
    void setSorting(GetSensorsRequest::SortBy sortBy, Qt::SortOrder order);
    // Both are set before the first search. Without kept results the pages travel only in the signals.
    void setKeepResults(bool keep) { m_keepResults = keep; }
    void setShortColumns(bool shortColumns) { m_shortColumns = shortColumns; }

    bool running() const;
    int totalMatches(bool includeIdMatches = true) const;
    int matchCount(BaseRequest::ObjectType type, bool includeIdMatches) const;
    int accountMatchCount(int sqlId, bool includeIdMatches) const;
    int accountMatchCount(int sqlId, BaseRequest::ObjectType type, bool includeIdMatches) const;
    QList<PGDObject> probeResults() const;
    QList<PGDObject> groupResults() const;
    QList<PGDObject> deviceResults() const;
    QList<Sensor> sensorResults() const;

signals:
    void queryTextChanged(const QString &queryText);
    void runningChanged(bool running);
    void totalMatchesChanged(int totalMatches);
    void resultsCleared();
    void receivedNewProbeResults(const QList<PGDObject> &probes);
    void receivedNewGroupResults(const QList<PGDObject> &groups);
    void receivedNewDeviceResults(const QList<PGDObject> &devices);
    void receivedNewSensorResults(const QList<Sensor> &sensors);

public slots:
    void init(QNetworkAccessManager *manager = nullptr);
    void startSearch(int maxResults);
    void fetchMore(int start, int count);
    void clearSearchResult();

private slots:
    void receivedPgdObjects(const QList<PGDObject> &objects, int matchCountInServer);
    void receivedPgdObject(const QJsonObject &obj);
    void receivedSensors(const QList<Sensor> &sensors, int matchCountInServer);
    void receivedSensor(const QJsonObject &obj);
    void completedSearch(bool emptyResult);
    void searchError(VraxError::ErrorCode code, const QString &message);

private:
    // What one search call works with, copied under the lock: the setters may run on another thread meanwhile.
    struct Query
    {
        QString text;
        QList<int> sqlIds;
        BaseRequest::ObjectTypes types;
        Vrax::SensorsRequestTypes requestTypes;
        GetSensorsRequest::SortBy sortBy;
        Qt::SortOrder order;
        // The clearings so far: a request of an earlier count belongs to a cleared search.
        int generation;
    };
    Query query() const;
    void startTypeSearch(const Query &query, Account *account, BaseRequest::ObjectType type, int start, int count);
    void startSensorIdLookup(Account *account, int id, int generation);
    void startObjectIdLookup(Account *account, int id, int generation);
    void track(BaseRequest *request, int sqlId, int generation);
    // Under the lock: the account the sending request asks, or -1 when its search was cleared while its reply was
    // on the way.
    int senderAccountLocked() const;
    // Stores probes, groups or devices of one account and announces them; nothing when the sender is no longer
    // pending. matchCountInServer replaces the server's total, idMatches adds to the count of objects found by id.
    void addPgdResults(
        BaseRequest::ObjectType type, const QList<PGDObject> &objects, int matchCountInServer, int idMatches);
    QList<PGDObject> *pgdResults(BaseRequest::ObjectType type);
    // Takes the sending request out of the pending list and reports the end of the search when it was the last.
    void finishRequest();
    void dropRequests(const QList<BaseRequest *> &requests);
    void clearResults(bool wasRunning);

    QString m_queryText;
    QList<int> m_accountSqlIds;
    QMap<int, QMap<int, int>> m_matchCounts;
    QMap<int, QMap<int, int>> m_idMatchCounts;
    struct Pending
    {
        int sqlId;
        int generation;
    };
    // Requests sent and not finished, with the account each asks: the searcher runs while there are any.
    QHash<BaseRequest *, Pending> m_pendingRequests;
    int m_generation = 0;
    QList<PGDObject> m_probeResults;
    QList<PGDObject> m_groupResults;
    QList<PGDObject> m_deviceResults;
    QList<Sensor> m_sensorResults;
    BaseRequest::ObjectTypes m_objectTypes = BaseRequest::ObjectType::All;
    Vrax::SensorsRequestTypes m_sensorRequestTypes;
    GetSensorsRequest::SortBy m_sortBy = GetSensorsRequest::SortBy(0);
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_keepResults = true;
    bool m_shortColumns = false;
    QNetworkAccessManager *m_manager = nullptr;
};

} // namespace Search
