#include "MoveObjectRequest.h"

#include "desktop/api/UrlFactory.h"

MoveObjectRequest::MoveObjectRequest(
    QNetworkAccessManager *manager, Account *account, int objId, int position, int targetObjId, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
    , m_position(position)
    , m_targetObjId(targetObjId)
{ }

void MoveObjectRequest::go()
{
    if (refuseWithoutAccount())
        return;
    // The form starts with the URL's own items, the credentials, which the move call also reads from the body.
    const QUrl url = UrlFactory::moveObjectUrl(account());
    QUrlQuery form(url);
    form.addQueryItem(QStringLiteral("id"), QString::number(m_objId));
    form.addQueryItem(QStringLiteral("targetid"), QString::number(m_targetObjId));
    sendForm(url, form);
}

#include "moc_MoveObjectRequest.cpp"
