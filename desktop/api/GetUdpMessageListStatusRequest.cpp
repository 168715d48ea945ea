#include "GetUdpMessageListStatusRequest.h"

#include "desktop/api/UrlFactory.h"

#include <QJsonObject>

GetUdpMessageListStatusRequest::GetUdpMessageListStatusRequest(
    QNetworkAccessManager *manager, Account *account, int kind, int requestId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_kind(kind)
    , m_requestId(requestId)
{ }

void GetUdpMessageListStatusRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::udpMessageListStatusUrl(account(), m_requestId, m_kind));
    get(request);
}

void GetUdpMessageListStatusRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetUdpMessageListStatusRequest::successReply");
    if (!document)
        return;
    const int percent = document->object().value(QLatin1String("progress")).toInt();
    if (percent > 99)
        emit success();
    else
        emit progress(percent);
}

#include "moc_GetUdpMessageListStatusRequest.cpp"
