#include "GetNodeDetailsRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetNodeDetailsRequest::GetNodeDetailsRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
{ }

void GetNodeDetailsRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::sensorDetailsUrl(account(), m_objectId));
    get(request);
}

void GetNodeDetailsRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetNodeDetailsRequest::successReply");
    if (root && !isAborted())
        emit jsonReceived(*root);
}

#include "moc_GetNodeDetailsRequest.cpp"
