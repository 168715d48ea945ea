#include "GetUserTagsRequest.h"

#include "desktop/api/UrlFactory.h"

GetUserTagsRequest::GetUserTagsRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetUserTagsRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::userTagsUrl(account()));
    getWithRootKey(request, QStringLiteral("tags"));
}

#include "moc_GetUserTagsRequest.cpp"
