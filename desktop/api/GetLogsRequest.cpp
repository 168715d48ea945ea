#include "GetLogsRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetLogsRequest::GetLogsRequest(QNetworkAccessManager *manager, Account *account, int objectId, bool history,
    const QString &filter, const QString &sortText, QObject *parent)
    : PagedTableRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_history(history)
    , m_filter(filter)
    , m_sortText(sortText)
{ }

void GetLogsRequest::go(int start, const QString &count)
{
    const QString content = m_history ? QStringLiteral("history") : QStringLiteral("messages");
    // The servers count log rows from 1: a following page starts one row further on.
    const int sentStart = start > 0 ? start + 1 : start;
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), m_objectId, content,
        QStringLiteral("objid,datetime,parent,type,user,name,status,message,usertime,basetype"), m_filter, m_sortText,
        QString::number(sentStart), count));
    getWithRootKey(request, content);
}

#include "moc_GetLogsRequest.cpp"
