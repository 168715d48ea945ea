#include "GetAppserverStatusRequest.h"

#include "desktop/api/UrlFactory.h"

#include <QJsonObject>

GetAppserverStatusRequest::GetAppserverStatusRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetAppserverStatusRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::statusUrl(account()));
    get(request);
}

void GetAppserverStatusRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetAppserverStatusRequest::successReply");
    if (!document)
        return;
    const QJsonValue appserver = document->object().value(QLatin1String("appserver"));
    const bool running = appserver.toObject().value(QLatin1String("State")).toString() == QLatin1String("running");
    emit statusReceived(running);
}

#include "moc_GetAppserverStatusRequest.cpp"
