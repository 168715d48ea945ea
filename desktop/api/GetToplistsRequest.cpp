#include "GetToplistsRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetToplistsRequest::GetToplistsRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
{
    Q_UNUSED(objectId)
}

void GetToplistsRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::toplistsUrl(account()));
    get(request);
}

void GetToplistsRequest::successReply(QNetworkReply *reply)
{
    if (const std::optional<QJsonObject> root = parseRootObject(reply, "GetToplistsRequest::successReply"))
        emit jsonReceived(*root);
}

#include "moc_GetToplistsRequest.cpp"
