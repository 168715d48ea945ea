#include "GetToplistRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetToplistRequest::GetToplistRequest(QNetworkAccessManager *manager, Account *account, int objectId, int subId,
    const QString &topnumber, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_subId(subId)
    , m_topnumber(topnumber.isEmpty() ? QStringLiteral("live") : topnumber)
{ }

void GetToplistRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::toplistUrl(account(), m_objectId, m_subId, m_topnumber));
    get(request);
}

void GetToplistRequest::successReply(QNetworkReply *reply)
{
    if (const std::optional<QJsonObject> root = parseRootObject(reply, "GetToplistRequest::successReply"))
        emit jsonReceived(*root);
}

#include "moc_GetToplistRequest.cpp"
