#include "GetTopidxRequest.h"

#include "desktop/api/UrlFactory.h"

GetTopidxRequest::GetTopidxRequest(
    QNetworkAccessManager *manager, Account *account, int objId, int subId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objId(objId)
    , m_subId(subId)
{ }

void GetTopidxRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::toplistIndexUrl(account(), m_objId, m_subId));
    get(request);
}

void GetTopidxRequest::successReply(QNetworkReply *reply)
{
    if (const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetTopidxRequest::successReply"))
        emit jsonReceived(document->object());
}
