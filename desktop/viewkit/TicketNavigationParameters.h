#pragma once

#include "desktop/records/Ticket.h"
#include "desktop/viewkit/BaseNavigationParameters.h"

#include <QString>
#include <optional>

// What the tickets view shows: its filters, the page size of its table and the selected ticket, or a ticket handed
// over to be shown at once (a search result). The parameters hold their own copy of such a ticket, so that no
// list it came from and no view it goes to has to outlive the other.
class TicketNavigationParameters : public BaseNavigationParameters
{
public:
    // No ticket, the default page size, the account's own user, every type and status.
    static TicketNavigationParameters *create();

    TicketNavigationParameters *setTicketId(int id);
    TicketNavigationParameters *setTicket(int id, const Ticket &ticket);
    // A user id of -1 stands for the account's own user.
    TicketNavigationParameters *setUser(int userId, const QString &userName, bool isGroup);
    TicketNavigationParameters *setType(int type);
    TicketNavigationParameters *setStatus(int status);
    TicketNavigationParameters *setPageSize(int size);

    int ticketId() const { return m_ticketId; }
    int pageSize() const { return m_pageSize; }
    int userId() const { return m_userId; }
    const std::optional<Ticket> &ticket() const { return m_ticket; }
    QString userName() const { return m_userName; }
    bool isGroup() const { return m_isGroup; }
    int type() const { return m_type; }
    int status() const { return m_status; }

    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    TicketNavigationParameters() = default;

    int m_ticketId = -1;
    int m_pageSize = -1;
    int m_userId = -1;
    std::optional<Ticket> m_ticket;
    QString m_userName = QStringLiteral("me");
    bool m_isGroup = false;
    int m_type = 0;
    int m_status = 0;
};
