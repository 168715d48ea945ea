#include "SetPositionRequest.h"

#include "desktop/api/UrlFactory.h"

SetPositionRequest::SetPositionRequest(
    QNetworkAccessManager *manager, Account *account, int objId, int newPosition, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
    , m_newPosition(newPosition)
{ }

void SetPositionRequest::go()
{
    if (refuseWithoutAccount())
        return;
    // The form starts with the URL's own items, the credentials, which the position call also reads from the body.
    const QUrl url = UrlFactory::setPositionUrl(account());
    QUrlQuery form(url);
    form.addQueryItem(QStringLiteral("id"), QString::number(m_objId));
    form.addQueryItem(QStringLiteral("newpos"), QString::number(m_newPosition));
    sendForm(url, form);
}

#include "moc_SetPositionRequest.cpp"
