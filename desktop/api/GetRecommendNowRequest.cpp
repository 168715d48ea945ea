#include "GetRecommendNowRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetRecommendNowRequest::GetRecommendNowRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_url(UrlFactory::recommendNowUrl(account, objectId))
    , m_state(account->recommenderEnabled() ? Running : NotEnabled)
{
    setServerMessages(true);
}

void GetRecommendNowRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(m_url);
    get(request);
}

void GetRecommendNowRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    emit done(m_state == Running);
}

#include "moc_GetRecommendNowRequest.cpp"
