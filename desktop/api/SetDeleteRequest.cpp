/*
 * Sends the stored ids to the server in a single delete GET.
 */
#include "SetDeleteRequest.h"

#include "desktop/api/UrlFactory.h"

SetDeleteRequest::SetDeleteRequest(
    QNetworkAccessManager *manager, Account *account, const QList<int> &objIds, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objIds(objIds)
{ }

// Wraps the id in a one-element list, so that go() has just one case to handle.
SetDeleteRequest::SetDeleteRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent)
    : SetDeleteRequest(manager, account, QList<int> { objId }, parent)
{ }

void SetDeleteRequest::go()
{
    if (refuseWithoutAccount())
        return;
    // The list is passed on as given, duplicates included.
    sendGet(UrlFactory::deleteObjectsUrl(account(), m_objIds));
}

#include "moc_SetDeleteRequest.cpp"
