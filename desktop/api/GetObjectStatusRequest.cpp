#include "GetObjectStatusRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetObjectStatusRequest::GetObjectStatusRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
{ }

void GetObjectStatusRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::objectStatusUrl(account(), m_objectId));
    get(request);
}

void GetObjectStatusRequest::successReply(QNetworkReply *reply)
{
    // The servers wrap the members in an "object" member that the readers do not expect.
    replyBuffer().replace(QByteArrayLiteral("\"object\":"), QByteArray());
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetObjectStatusRequest::successReply");
    if (root && !isAborted())
        emit success(*root);
}

#include "moc_GetObjectStatusRequest.cpp"
