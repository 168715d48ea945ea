#pragma once

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/records/Ticket.h"

// Searches one server for objects of one kind whose texts match, sorted and filtered by sensor state; the results
// come as records, page by page.
class GetSearchRequest : public PagedTableRequest
{
    Q_OBJECT
public:
    GetSearchRequest(QNetworkAccessManager *manager, Account *account, const QString &searchText, int returnType,
        GetSensorsRequest::SortBy sortBy, Qt::SortOrder sortOrder, Vrax::SensorsRequestTypes requestTypes,
        QObject *parent = nullptr);

    // Asks only for the columns a result list of names and paths shows.
    void setShortColumns(bool shortColumns);
    int returnType() const { return m_returnType; }

    using PagedTableRequest::go;
    void go(int start, const QString &count) override;

signals:
    void receivedPgdObjects(const QList<PGDObject> &objects, int matchCountInServer);
    void receivedSensors(const QList<Sensor> &sensors, int matchCountInServer);
    void receivedTickets(const QList<Ticket> &tickets, int matchCountInServer);
    void completedSearch(bool emptyResults);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    // The records of the reply's rows; the number of records read.
    int emitRecords(const QJsonObject &root);

    QString m_searchText;
    int m_returnType;
    QString m_sortText;
    Vrax::SensorsRequestTypes m_requestTypes;
    bool m_shortColumns = false;
};
