#include "GetAlarmTableRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetAlarmTableRequest::GetAlarmTableRequest(QNetworkAccessManager *manager, Account *account, int objectId,
    GetSensorsRequest::SortBy sortKey, Qt::SortOrder order, QObject *parent)
    : PagedTableRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_sortText(sortText(sortKey, order))
{ }

QString GetAlarmTableRequest::sortText(GetSensorsRequest::SortBy sortKey, Qt::SortOrder order)
{
    if (sortKey == GetSensorsRequest::LastValue)
        return order == Qt::AscendingOrder ? QStringLiteral("-lastvalue") : QStringLiteral("lastvalue");
    return toString(sortKey, order);
}

void GetAlarmTableRequest::go(int start, const QString &count)
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), m_objectId, QStringLiteral("sensors"),
        QStringLiteral("downtimesince,objid,device,name,lastvalue,status,message=textraw,priority=textraw,parentid"),
        QStringLiteral("&tableid=alarmtable&filter_status=5&filter_status=4&filter_status=10&filter_status=13"
                       "&filter_status=14&sortable=true"),
        m_sortText, QString::number(start), count));
    get(request);
}

void GetAlarmTableRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetAlarmTableRequest::successReply",
        QStringLiteral("sensors"), "GetAlarmTableRequest::successReply: sensors array not found");
    if (root && !isAborted())
        emit jsonReceived(*root);
}

#include "moc_GetAlarmTableRequest.cpp"
