#include "GetScannowRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetScannowRequest::GetScannowRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
{
    setServerMessages(true);
}

void GetScannowRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::scanNowUrl(account()));
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), QString::number(m_objectId));
    postForm(request, form);
}

#include "moc_GetScannowRequest.cpp"
