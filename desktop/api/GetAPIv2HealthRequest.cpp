#include "desktop/api/GetAPIv2HealthRequest.h"

#include "desktop/api/UrlFactory.h"

GetAPIv2HealthRequest::GetAPIv2HealthRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{
    setQuiet(true);
}

void GetAPIv2HealthRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    initAPIv2Headers(&request);
    request.setUrl(UrlFactory::apiV2HealthUrl(account()));
    get(request);
}

void GetAPIv2HealthRequest::successReply(QNetworkReply *reply)
{
    emit apiv2Available(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 204);
}

#include "moc_GetAPIv2HealthRequest.cpp"
