/*
 * Builds the parameters of a tickets view as a chain: create() allocates the object and each
 * setter changes it and returns the same pointer, as in create()->setType(1)->setStatus(2).
 * Nothing here deletes the object, so whoever holds the pointer has to see to its lifetime.
 */
#include "TicketNavigationParameters.h"

TicketNavigationParameters *TicketNavigationParameters::create()
{
    return new TicketNavigationParameters();
}

TicketNavigationParameters *TicketNavigationParameters::setTicketId(int id)
{
    m_ticketId = id;
    return this;
}

TicketNavigationParameters *TicketNavigationParameters::setTicket(int id, const Ticket &ticket)
{
    m_ticketId = id;
    m_ticket = ticket;
    return this;
}

TicketNavigationParameters *TicketNavigationParameters::setUser(int userId, const QString &userName, bool isGroup)
{
    m_userId = userId;
    m_userName = userName;
    m_isGroup = isGroup;
    return this;
}

TicketNavigationParameters *TicketNavigationParameters::setType(int type)
{
    m_type = type;
    return this;
}

TicketNavigationParameters *TicketNavigationParameters::setStatus(int status)
{
    m_status = status;
    return this;
}

TicketNavigationParameters *TicketNavigationParameters::setPageSize(int size)
{
    m_pageSize = size;
    return this;
}

// Null or another parameter class fails the cast and is unequal. The user counts by id alone, not
// by name or group flag, and a ticket by its id, not by its contents.
bool TicketNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    const auto *tickets = dynamic_cast<const TicketNavigationParameters *>(other);
    return tickets && tickets->m_ticketId == m_ticketId && tickets->m_userId == m_userId
        && tickets->m_status == m_status && tickets->m_pageSize == m_pageSize && tickets->m_type == m_type;
}
