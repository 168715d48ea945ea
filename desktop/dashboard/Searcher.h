#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/api/VraxError.h"
#include "desktop/model/PGDObject.h"
#include "desktop/model/ReadWriteLockable.h"
#include "desktop/model/Sensor.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>

class QNetworkAccessManager;

namespace Search {

// Runs one query text against the servers of several accounts and gathers what they answer: one server-side
// search per account and object type for a window of the matches, plus a sensor lookup by id when the text is a
// number. Lives on the thread of its requests; the configuration and the results may be read from any thread.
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

    bool running() const;
    int totalMatches(bool includeIdMatches = true) const;
    int matchCount(BaseRequest::ObjectType type, bool includeIdMatches) const;
    QList<Sensor> sensorResults() const;

signals:
    void queryTextChanged(const QString &queryText);
    void runningChanged(bool running);
    void totalMatchesChanged(int totalMatches);
    void resultsCleared();
    void receivedNewSensorResults(const QList<Sensor> &sensors);

public slots:
    void init(QNetworkAccessManager *manager = nullptr);
    void startSearch(int maxResults);
    void fetchMore(int start, int count);
    void clearSearchResult();

private slots:
    void receivedPgdObjects(const QList<PGDObject> &objects, int matchCountInServer);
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
    };
    Query query() const;
    void startTypeSearch(const Query &query, Account *account, BaseRequest::ObjectType type, int start, int count);
    void startSensorIdLookup(Account *account, int id);
    void track(BaseRequest *request, int sqlId);
    // The account the sending request asks; -1 when it is no longer pending.
    int senderAccount() const;
    // Takes the sending request out of the pending list and reports the end of the search when it was the last.
    void finishRequest();

    QString m_queryText;
    QList<int> m_accountSqlIds;
    QMap<int, QMap<int, int>> m_matchCounts;
    QMap<int, QMap<int, int>> m_idMatchCounts;
    // Requests sent and not finished, with the account each asks: the searcher runs while there are any.
    QHash<BaseRequest *, int> m_pendingRequests;
    QList<Sensor> m_sensorResults;
    BaseRequest::ObjectTypes m_objectTypes = BaseRequest::ObjectType::All;
    Vrax::SensorsRequestTypes m_sensorRequestTypes;
    GetSensorsRequest::SortBy m_sortBy = GetSensorsRequest::SortBy(0);
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QNetworkAccessManager *m_manager = nullptr;
};

} // namespace Search
