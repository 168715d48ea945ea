/*
 * Sends an HTTP DELETE to the account's API key address; the APIv2 headers go onto the request
 * first, and the JSON content type is set before sending.
 */
#include "DeleteAPIv2KeyRequest.h"

#include "desktop/api/UrlFactory.h"

DeleteAPIv2KeyRequest::DeleteAPIv2KeyRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void DeleteAPIv2KeyRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    initAPIv2Headers(&request);
    request.setUrl(UrlFactory::apiV2ApiKeyUrl(account()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    sendDelete(request);
}

#include "moc_DeleteAPIv2KeyRequest.cpp"
