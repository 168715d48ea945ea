#include "GetSensorsByIdRequest.h"

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetSensorsByIdRequest::GetSensorsByIdRequest(
    QNetworkAccessManager *manager, Account *account, const QList<int> &objectIds, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectIds(objectIds)
{ }

void GetSensorsByIdRequest::go()
{
    m_rows = QJsonArray();
    m_page = 0;
    requestPage(0);
}

void GetSensorsByIdRequest::requestPage(int page)
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableByIdsUrl(account(), m_objectIds.mid(page * pageSize, pageSize),
        QStringLiteral("multiobj"), GetSensorsRequest::sensorColumns()));
    getWithRootKey(request, QStringLiteral("multiobj"));
}

void GetSensorsByIdRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetSensorsByIdRequest::successReply");
    if (!document)
        return;
    if (!document->isObject()) {
        qCritical() << "GetSensorsByIdRequest::successReply: missing object";
        emit error(VraxError::InvalidJson, tr("Invalid JSON!"));
        return;
    }
    // A page without rows adds none; the run goes on with the next page.
    const QJsonArray rows = document->object().value(QLatin1String("multiobj")).toArray();
    for (const QJsonValue &row : rows)
        m_rows.append(row);
    if ((m_page + 1) * pageSize < m_objectIds.size()) {
        requestPage(++m_page);
        return;
    }
    if (!isAborted())
        emit jsonReceived(QJsonObject { { QStringLiteral("multiobj"), m_rows } });
}

#include "moc_GetSensorsByIdRequest.cpp"
