#include "GetStoredReportsRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>

GetStoredReportsRequest::GetStoredReportsRequest(QNetworkAccessManager *manager, Account *account, int objectId,
    GetSensorsRequest::SortBy sortKey, Qt::SortOrder order, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_sortText(toString(sortKey, order))
{ }

void GetStoredReportsRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), m_objectId, QStringLiteral("storedreports"),
        QStringLiteral("objid,name,datetime,size"), QString(), m_sortText, QStringLiteral("0"), QStringLiteral("*")));
    get(request);
}

void GetStoredReportsRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetStoredReportsRequest::successReply",
        QStringLiteral("storedreports"), "GetStoredReportsRequest::successReply: missing storedreports array");
    if (root)
        emit storedReportsReceived(root->value(QLatin1String("storedreports")).toArray());
}

#include "moc_GetStoredReportsRequest.cpp"
