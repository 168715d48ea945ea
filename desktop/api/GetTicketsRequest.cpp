#include "GetTicketsRequest.h"

#include "desktop/api/UrlFactory.h"

GetTicketsRequest::GetTicketsRequest(QNetworkAccessManager *manager, Account *account, int status, int type,
    int userOrGroupId, const QString &sortBy, bool isGroup, bool objectIdsOnly, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_status(status)
    , m_type(type)
    , m_userOrGroupId(userOrGroupId)
    , m_sortBy(sortBy)
    , m_isGroup(isGroup)
    , m_objectIdsOnly(objectIdsOnly)
{ }

void GetTicketsRequest::go(int start, const QString &count)
{
    static const QString ticketColumns
        = QStringLiteral("datetime,priority=textraw,parentid,message=textraw,user,status,name,objid,type,basetype,"
                         "tickettype,usertime");
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), -1, QStringLiteral("tickets"),
        m_objectIdsOnly ? QStringLiteral("objid") : ticketColumns, filter(), m_sortBy, QString::number(start), count));
    getWithRootKey(request, QStringLiteral("tickets"));
}

void GetTicketsRequest::go(uint start, uint count)
{
    go(int(start), QString::number(count));
}

void GetTicketsRequest::go()
{
    go(0, QStringLiteral("*"));
}

QString GetTicketsRequest::filter() const
{
    QString filter;
    if (m_status != 0)
        filter += QStringLiteral("&filter_status=%1").arg(m_status);
    if (m_type != 0)
        filter += QStringLiteral("&filter_type=%1").arg(m_type);
    if (m_userOrGroupId > 0)
        filter += (m_isGroup ? QStringLiteral("&filter_group=%1") : QStringLiteral("&filter_user=%1"))
                      .arg(m_userOrGroupId);
    return filter;
}
