#include "desktop/model/TicketsJsonMarshaller.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/Ticket.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"

#include <QIcon>
#include <QJsonArray>

TicketsJsonMarshaller::TicketsJsonMarshaller(int accountSqlId, QObject *parent)
    : BaseJsonMarshaller(parent)
    , m_accountSqlId(accountSqlId)
{ }

TicketsJsonMarshaller::~TicketsJsonMarshaller()
{
    qDeleteAll(m_tickets);
}

Ticket *TicketsJsonMarshaller::heldTicket(const Ticket &fresh)
{
    Ticket *&held = m_tickets[fresh.parentId()];
    if (!held)
        held = new Ticket(fresh);
    else
        *held = fresh;
    return held;
}

InfiniteLoadItem *TicketsJsonMarshaller::marshal(const QJsonObject &rootObj)
{
    const QJsonArray rows = rootObj.value(QLatin1String("tickets")).toArray();
    const int total = rows.isEmpty() ? 0 : rootObj.value(QLatin1String("treesize")).toInt();
    InfiniteLoadItem *pageRoot = newPageRoot(total, int(rows.size()), 6);
    // Read at each page: the zone comes with the server's status, which may arrive after the table was made.
    const Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    const QTimeZone zone = account ? account->timeZone() : QTimeZone();

    for (const QJsonValue &row : rows) {
        Ticket *ticket = heldTicket(Ticket(row.toObject()));
        const QString fingerprint = QStringLiteral("%1,%2,%3,%4,%5")
                                        .arg(ticket->status())
                                        .arg(ticket->priority())
                                        .arg(ticket->user(), ticket->message())
                                        .arg(ticket->dateTime().toMSecsSinceEpoch());

        InfiniteLoadItem *first = appendCell(pageRoot, fingerprint);
        first->setText(dateTimeText(ticket->dateTime(), zone));
        first->setData(QVariant::fromValue(ticket), ObjectRoles::ObjectRole);
        first->setData(ticket->parentId(), ObjectRoles::ObjIdRole);
        first->setKey(QString::number(ticket->parentId()));

        appendCell(pageRoot, fingerprint)->setText(QString::number(ticket->parentId()));

        InfiniteLoadItem *status = appendCell(pageRoot, fingerprint);
        status->setData(QVariant::fromValue(static_cast<Vrax::TicketType>(ticket->ticketType())), ObjectRoles::ObjectRole);
        switch (ticket->status()) {
        case 1:
            status->setText(tr("Open"));
            status->setData(QIcon(QStringLiteral(":/tickets/ticket_open")), Qt::DecorationRole);
            break;
        case 2:
            status->setText(tr("Resolved"));
            status->setData(QIcon(QStringLiteral(":/tickets/ticket_resolved")), Qt::DecorationRole);
            break;
        case 3:
            status->setText(tr("Closed"));
            status->setData(QIcon(QStringLiteral(":/tickets/ticket_closed")), Qt::DecorationRole);
            break;
        default:
            break;
        }

        appendCell(pageRoot, fingerprint)->setData(ticket->priority(), ObjectRoles::ObjectRole);
        appendCell(pageRoot, fingerprint)->setText(ticket->user());

        InfiniteLoadItem *message = appendCell(pageRoot, fingerprint);
        message->setText(ticket->message());
        switch (ticket->ticketType()) {
        case Vrax::ToDoTicket:
            message->setData(QIcon(QStringLiteral(":/tickets/ticket_todo_ticket")), Qt::DecorationRole);
            break;
        case Vrax::NotificationTicket:
            message->setData(QIcon(QStringLiteral(":/tickets/ticket_notification_ticket")), Qt::DecorationRole);
            break;
        case Vrax::UserTicket:
            message->setData(QIcon(QStringLiteral(":/tickets/ticket_user_ticket")), Qt::DecorationRole);
            break;
        default:
            break;
        }
    }
    return pageRoot;
}

#include "moc_TicketsJsonMarshaller.cpp"
