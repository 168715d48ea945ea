/*
 * Sends one GET that carries no wanted state, so a repeated call flips the mark back again.
 */
#include "SetFavoriteRequest.h"

#include "desktop/api/UrlFactory.h"

SetFavoriteRequest::SetFavoriteRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
{ }

void SetFavoriteRequest::go()
{
    if (refuseWithoutAccount())
        return;
    sendGet(UrlFactory::favoriteToggleUrl(account(), m_objId));
}

#include "moc_SetFavoriteRequest.cpp"
