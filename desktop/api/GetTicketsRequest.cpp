#include "GetTicketsRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetTicketsRequest::GetTicketsRequest(QNetworkAccessManager *manager, Account *account, int status, int type,
    int groupOrUserId, const QString &sortText, bool isGroup, bool idsOnly, QObject *parent)
    : PagedTableRequest(manager, account, parent)
    , m_status(status)
    , m_type(type)
    , m_groupOrUserId(groupOrUserId)
    , m_sortText(sortText)
    , m_isGroup(isGroup)
    , m_idsOnly(idsOnly)
{ }

QString GetTicketsRequest::filter() const
{
    QString text;
    if (m_status != 0)
        text += QStringLiteral("&filter_status=%1").arg(m_status);
    if (m_type != 0)
        text += QStringLiteral("&filter_type=%1").arg(m_type);
    if (m_groupOrUserId > 0)
        text += (m_isGroup ? QStringLiteral("&filter_group=%1") : QStringLiteral("&filter_user=%1"))
                    .arg(m_groupOrUserId);
    return text;
}

void GetTicketsRequest::go(int start, const QString &count)
{
    const QString columns = m_idsOnly ? QStringLiteral("objid")
                                      : QStringLiteral("datetime,priority=textraw,parentid,message=textraw,user,status,"
                                                       "name,objid,type,basetype,tickettype,usertime");
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(
        account(), -1, QStringLiteral("tickets"), columns, filter(), m_sortText, QString::number(start), count));
    getWithRootKey(request, QStringLiteral("tickets"));
}

#include "moc_GetTicketsRequest.cpp"
