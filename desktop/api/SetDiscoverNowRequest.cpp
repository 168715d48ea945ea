/*
 * Sends the ids and templates in one GET, then judges the start by the reply's text.
 */
#include "SetDiscoverNowRequest.h"

#include "desktop/api/UrlFactory.h"

SetDiscoverNowRequest::SetDiscoverNowRequest(QNetworkAccessManager *manager, Account *account, const QList<int> &objIds,
    const QStringList &templates, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objIds(objIds)
    , m_templates(templates)
{ }

void SetDiscoverNowRequest::go()
{
    if (refuseWithoutAccount())
        return;
    sendGet(UrlFactory::discoverNowUrl(account(), m_objIds, m_templates));
}

void SetDiscoverNowRequest::successReply(QNetworkReply *reply)
{
    // The text comes from replyBuffer(), not from the reply. The match includes the brackets:
    // <b>OK</b> counts, <b> OK </b> does not.
    Q_UNUSED(reply)
    if (replyBuffer().contains(">OK<"))
        emit startedDiscoverNow();
}

#include "moc_SetDiscoverNowRequest.cpp"
