#include "GetProbestateRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetProbestateRequest::GetProbestateRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, int action, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_action(action)
{
    setServerMessages(true);
}

void GetProbestateRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::probeStateUrl(account(), m_objectId, m_action));
    get(request);
}

void GetProbestateRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    // The server answers a refused decision with an error status; a page of its own carries no other signal.
    emit success(true);
}

#include "moc_GetProbestateRequest.cpp"
