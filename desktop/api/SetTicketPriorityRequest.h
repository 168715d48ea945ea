/*
 * Keeps the ticket's id and the new priority as given at construction; go() reads them when it
 * builds the form.
 */
#pragma once

#include "desktop/api/WriteRequest.h"

// Sets the priority of one ticket.
class SetTicketPriorityRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetTicketPriorityRequest(
        QNetworkAccessManager *manager, Account *account, int ticketId, int priority, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_ticketId = 0;
    int m_priority = 0;
};
