#include "GetUdpMessageIdRequest.h"

#include "desktop/api/UrlFactory.h"

GetUdpMessageIdRequest::GetUdpMessageIdRequest(
    QNetworkAccessManager *manager, Account *account, int kind, int objId, const QString &extra, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_kind(kind)
    , m_objId(objId)
    , m_extra(extra)
{ }

void GetUdpMessageIdRequest::go()
{
    go(0, QStringLiteral("*"));
}

void GetUdpMessageIdRequest::go(uint start, uint count)
{
    go(int(start), QString::number(count));
}

void GetUdpMessageIdRequest::go(int start, const QString &count)
{
    if (refuseWithoutAccount())
        return;
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::udpMessageListRequestUrl(account(), m_objId, start, count, m_kind, m_extra));
    get(request);
}

void GetUdpMessageIdRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    bool ok = false;
    const int id = replyBuffer().trimmed().toInt(&ok, 10);
    if (ok && id >= 0)
        emit receivedRequestId(id);
    else
        emit error(VraxError::Unknown, tr("Missing Request Id"));
}

#include "moc_GetUdpMessageIdRequest.cpp"
