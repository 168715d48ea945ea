/*
 * Asks the server to sort below one object; the form carries nothing but that object's id.
 */
#include "SetSortObjectRequest.h"

#include "desktop/api/UrlFactory.h"

SetSortObjectRequest::SetSortObjectRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
{ }

void SetSortObjectRequest::go()
{
    // Without an account there is no URL to build.
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), QString::number(m_objId));
    sendForm(UrlFactory::sortSubObjectsUrl(account()), form);
}

#include "moc_SetSortObjectRequest.cpp"
