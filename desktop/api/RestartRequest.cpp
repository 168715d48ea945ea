/*
 * Sends a form with the object id to the restart URL, which is built from the same id; without an
 * account nothing is sent.
 */
#include "RestartRequest.h"

#include "desktop/api/UrlFactory.h"

RestartRequest::RestartRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
{ }

void RestartRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), QString::number(m_objId));
    sendForm(UrlFactory::restartUrl(account(), m_objId), form);
}

#include "moc_RestartRequest.cpp"
