#include "GetTopidxRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetTopidxRequest::GetTopidxRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, int subId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_subId(subId)
{ }

void GetTopidxRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::toplistIndexUrl(account(), m_objectId, m_subId));
    get(request);
}

void GetTopidxRequest::successReply(QNetworkReply *reply)
{
    if (const std::optional<QJsonObject> root = parseRootObject(reply, "GetTopidxRequest::successReply"))
        emit jsonReceived(*root);
}

#include "moc_GetTopidxRequest.cpp"
