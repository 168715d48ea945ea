#include "GetSearchRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>

GetSearchRequest::GetSearchRequest(QNetworkAccessManager *manager, Account *account, const QString &searchText,
    int returnType, GetSensorsRequest::SortBy sortBy, Qt::SortOrder sortOrder, Vrax::SensorsRequestTypes requestTypes,
    QObject *parent)
    : PagedTableRequest(manager, account, parent)
    , m_searchText(searchText)
    , m_returnType(returnType)
    , m_sortText(GetSensorsRequest::sortText(sortBy, sortOrder))
    , m_requestTypes(requestTypes)
{ }

void GetSearchRequest::setShortColumns(bool shortColumns)
{
    m_shortColumns = shortColumns;
}

void GetSearchRequest::go(int start, const QString &count)
{
    const auto type = ObjectType(m_returnType);
    if (type == ObjectType::All || type == ObjectType::Map || type == ObjectType::Library
        || type == ObjectType::Report) {
        emit error(VraxError::InvalidOperation, tr("Given ReturnType is not implemented yet!"));
        return;
    }
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::searchUrl(
        account(), m_searchText, objectTypeName(type), m_sortText, m_requestTypes, start, count, m_shortColumns));
    get(request);
}

void GetSearchRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(replyBuffer(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The servers answer a search without matches with an HTML page.
        if (QString::fromUtf8(replyBuffer()).contains(QLatin1String("<B class=\"no-content\">OK</B>"))) {
            emit completedSearch(true);
            return;
        }
        qDebug() << Q_FUNC_INFO << parseError.errorString();
        emit error(VraxError::InvalidJson, parseError.errorString());
        return;
    }
    emit completedSearch(emitRecords(document.object()) == 0);
}

int GetSearchRequest::emitRecords(const QJsonObject &root)
{
    const int treeSize = root.value(QLatin1String("treesize")).toInt();
    const QJsonArray rows = root.value(QLatin1String("multiobj")).toArray();
    switch (ObjectType(m_returnType)) {
    case ObjectType::Probe:
    case ObjectType::Group:
    case ObjectType::Device: {
        QList<PGDObject> objects;
        for (const QJsonValue &row : rows) {
            objects.append(PGDObject(row.toObject(), true));
            objects.last().setAccountSqlId(sqlId());
        }
        emit receivedPgdObjects(objects, treeSize);
        return int(objects.size());
    }
    case ObjectType::Sensor: {
        QList<Sensor> sensors;
        for (const QJsonValue &row : rows) {
            sensors.append(Sensor(row.toObject()));
            sensors.last().setAccountSqlId(sqlId());
        }
        emit receivedSensors(sensors, treeSize);
        return int(sensors.size());
    }
    case ObjectType::Ticket: {
        QList<Ticket> tickets;
        const QJsonArray ticketRows = root.value(QLatin1String("tickets")).toArray();
        for (const QJsonValue &row : ticketRows)
            tickets.append(Ticket(row.toObject()));
        emit receivedTickets(tickets, treeSize);
        return int(tickets.size());
    }
    default:
        return 0;
    }
}

#include "moc_GetSearchRequest.cpp"
