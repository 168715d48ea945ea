/*
 * Sends the copy command for one object as a single GET, once go() has made sure there is an
 * account.
 */
#include "SetDuplicateRequest.h"

#include "desktop/api/UrlFactory.h"

SetDuplicateRequest::SetDuplicateRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
{ }

void SetDuplicateRequest::go()
{
    if (refuseWithoutAccount())
        return;
    sendGet(UrlFactory::duplicateObjectUrl(account(), m_objId));
}

#include "moc_SetDuplicateRequest.cpp"
