#include "desktop/api/GetCoreHealthRequest.h"

#include "desktop/api/UrlFactory.h"

GetCoreHealthRequest::GetCoreHealthRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetCoreHealthRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::healthUrl(account()));
    get(request);
}

void GetCoreHealthRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetCoreHealthRequest::successReply");
    if (!document)
        return;
    if (!document->isObject()) {
        qCritical() << "GetCoreHealthRequest::successReply: not an object";
        emit error(VraxError::InvalidJson, tr("Json object expected!"));
        return;
    }
    emit jsonReceived(document->object());
}

#include "moc_GetCoreHealthRequest.cpp"
