#pragma once

#include "desktop/model/BaseJsonMarshaller.h"

#include <QHash>

class Ticket;

// Rows of the tickets table (six columns). The cells point at tickets the marshaller holds.
class TicketsJsonMarshaller : public BaseJsonMarshaller
{
    Q_OBJECT

public:
    explicit TicketsJsonMarshaller(int accountSqlId, QObject *parent = nullptr);
    ~TicketsJsonMarshaller() override;

    InfiniteLoadItem *marshal(const QJsonObject &rootObj) override;
    void setContentKey(const QString &) override { }
    int columnCount(const QJsonObject &) override { return 6; }

private:
    // One record per ticket number, refreshed in place by every page that lists the ticket again: the pointers
    // the cells hold stay valid and the memory does not grow with each refresh.
    Ticket *heldTicket(const Ticket &fresh);

    QHash<int, Ticket *> m_tickets;
    int m_accountSqlId;
};
