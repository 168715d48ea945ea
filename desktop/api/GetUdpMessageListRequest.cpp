#include "GetUdpMessageListRequest.h"

#include "desktop/api/UrlFactory.h"

GetUdpMessageListRequest::GetUdpMessageListRequest(
    QNetworkAccessManager *manager, Account *account, int objId, int requestId, int kind, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objId(objId)
    , m_requestId(requestId)
    , m_kind(kind)
{ }

void GetUdpMessageListRequest::go()
{
    if (refuseWithoutAccount())
        return;
    const bool syslog = m_kind == 1;
    const QString columns = syslog
        ? QStringLiteral(
            "datetime,source=textraw,host,message,value,msgid,name,knowntime,condition,location,procid,tags")
        : QStringLiteral("datetime,source=textraw,host,message,value,msgid,name,knowntime,condition");
    const QString extra = QStringLiteral("&udptype=%1&udpmsgid=%2&content=udpmessage")
                              .arg(syslog ? QStringLiteral("syslog") : QStringLiteral("trap"))
                              .arg(m_requestId);
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), m_objId, QStringLiteral("udpmessage"), columns, extra,
        QStringLiteral("-datetime"), QStringLiteral("0"), QStringLiteral("*")));
    getWithRootKey(request, QStringLiteral("udpmessage"));
}

#include "moc_GetUdpMessageListRequest.cpp"
