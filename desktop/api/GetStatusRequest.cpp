#include "GetStatusRequest.h"

#include "desktop/api/UrlFactory.h"

GetStatusRequest::GetStatusRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{
    setDecidesValidity(true);
    // The status is a few kilobytes: a larger reply is no status.
    setMaxReplyBytes(8 * 1024 * 1024);
}

void GetStatusRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::statusUrl(account()));
    get(request);
}

void GetStatusRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    // The status record parses the body itself; no repair is tried.
    const Status status(replyBuffer());
    if (status.isValid())
        emit statusReceived(status);
    else
        emit error(VraxError::InvalidJson, QString());
}

#include "moc_GetStatusRequest.cpp"
