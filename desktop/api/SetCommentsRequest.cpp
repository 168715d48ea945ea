/*
 * Posts the stored comment text to the object-settings form, with the object's id beside it.
 */
#include "SetCommentsRequest.h"

#include "desktop/api/UrlFactory.h"

SetCommentsRequest::SetCommentsRequest(
    QNetworkAccessManager *manager, Account *account, int objId, const QString &comment, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
    , m_comment(comment)
{ }

void SetCommentsRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), QString::number(m_objId));
    // The field is sent even when the comment is empty, so an empty string still reaches the
    // server as the new value.
    form.addQueryItem(QStringLiteral("comments_"), formText(m_comment));
    sendForm(UrlFactory::editSettingsUrl(account()), form);
}

#include "moc_SetCommentsRequest.cpp"
