#include "GetAPIv2HealthRequest.h"

#include "desktop/api/UrlFactory.h"

GetAPIv2HealthRequest::GetAPIv2HealthRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{
    setQuiet(true);
}

void GetAPIv2HealthRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::apiV2HealthUrl(account()));
    get(request);
}

void GetAPIv2HealthRequest::successReply(QNetworkReply *reply)
{
    // The health endpoint answers "No Content" when the second API runs; any other page is not it.
    emit apiv2Available(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 204);
}
