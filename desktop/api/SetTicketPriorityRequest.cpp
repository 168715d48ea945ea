/*
 * Changes a ticket's priority through a form of its own, apart from the ticket actions, so no
 * subject or assignee is sent along.
 */
#include "SetTicketPriorityRequest.h"

#include "desktop/api/UrlFactory.h"

SetTicketPriorityRequest::SetTicketPriorityRequest(
    QNetworkAccessManager *manager, Account *account, int ticketId, int priority, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_ticketId(ticketId)
    , m_priority(priority)
{ }

void SetTicketPriorityRequest::go()
{
    // Ends the call before account() is used to build the URL.
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), QString::number(m_ticketId));
    form.addQueryItem(QStringLiteral("priority"), QString::number(m_priority));
    sendForm(UrlFactory::ticketPriorityUrl(account()), form);
}

#include "moc_SetTicketPriorityRequest.cpp"
