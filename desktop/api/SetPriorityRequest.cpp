/*
 * Sends the priority without a form: both numbers travel in the URL that go() requests.
 */
#include "SetPriorityRequest.h"

#include "desktop/api/UrlFactory.h"

SetPriorityRequest::SetPriorityRequest(
    QNetworkAccessManager *manager, Account *account, int objId, int priority, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
    , m_priority(priority)
{ }

void SetPriorityRequest::go()
{
    // Must come first, since the URL needs the account.
    if (refuseWithoutAccount())
        return;
    sendGet(UrlFactory::setPriorityUrl(account(), m_objId, m_priority));
}

#include "moc_SetPriorityRequest.cpp"
