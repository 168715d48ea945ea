/*
 * Collects the ticket's fields and posts them as one form to the ticket URL.
 */
#include "SetNewTicketRequest.h"

#include "desktop/api/UrlFactory.h"

SetNewTicketRequest::SetNewTicketRequest(QNetworkAccessManager *manager, Account *account, QObject *parent, int objId,
    int assigneeId, int priority, const QString &subject, const QString &content)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
    , m_assigneeId(assigneeId)
    , m_priority(priority)
    , m_subject(subject)
    , m_content(content)
{ }

void SetNewTicketRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    // The id field holds the literal word new, since the ticket has no number yet; the object it
    // concerns goes into objectid.
    form.addQueryItem(QStringLiteral("id"), QStringLiteral("new"));
    form.addQueryItem(QStringLiteral("subject"), formText(m_subject));
    form.addQueryItem(QStringLiteral("priority"), QString::number(m_priority));
    form.addQueryItem(QStringLiteral("assigned"), QString::number(m_assigneeId));
    form.addQueryItem(QStringLiteral("objectid"), QString::number(m_objId));
    // Empty content is left out of the form altogether, whereas an empty subject is still sent as
    // a field.
    if (!m_content.isEmpty())
        form.addQueryItem(QStringLiteral("content"), formText(m_content));
    sendForm(UrlFactory::addTicketUrl(account()), form);
}

#include "moc_SetNewTicketRequest.cpp"
