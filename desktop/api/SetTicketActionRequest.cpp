/*
 * Turns one ticket action into a form and a path. The action value decides both: go() picks the
 * fields by it, and pathName() picks the last part of the endpoint.
 */
#include "SetTicketActionRequest.h"

#include "desktop/api/UrlFactory.h"

namespace SetTicketActionRequestInternal {
// The values index the names in pathName() and are compared by size in go(), so their order
// matters.
enum Action { Invalid = 0, New = 1, Edit = 2, Assign = 3, Resolve = 4, Reopen = 5, Close = 6 };
}

SetTicketActionRequest::SetTicketActionRequest(QNetworkAccessManager *manager, Account *account, QObject *parent,
    int action, int id, int assigneeId, int priority, const QString &subject, const QString &content)
    : WriteRequest(manager, account, parent)
    , m_action(action)
    , m_id(id)
    , m_assigneeId(assigneeId)
    , m_priority(priority)
    , m_subject(subject)
    , m_content(content)
{ }

QString SetTicketActionRequest::pathName(int action)
{
    using namespace SetTicketActionRequestInternal;
    // A re-opened ticket is added again under its own id.
    static const char *const names[] = { "", "add", "edit", "assign", "resolve", "add", "close" };
    // Keeps the index inside the table: 5 gives "add", while -1 and 7 give a null string.
    if (action < Invalid || action > Close)
        return QString();
    return QLatin1String(names[action]);
}

void SetTicketActionRequest::go()
{
    using namespace SetTicketActionRequestInternal;
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    // A new ticket has no number yet, so id holds the word new and m_id goes out as objectid.
    if (m_action == New) {
        form.addQueryItem(QStringLiteral("id"), QStringLiteral("new"));
        form.addQueryItem(QStringLiteral("objectid"), QString::number(m_id));
    } else {
        form.addQueryItem(QStringLiteral("id"), QString::number(m_id));
    }
    // Edit is 2, so assign (3) to close (6) send neither field.
    if (m_action <= Edit) {
        form.addQueryItem(QStringLiteral("priority"), QString::number(m_priority));
        form.addQueryItem(QStringLiteral("subject"), formText(m_subject));
    }
    // Re-open (5) needs its own test, as it lies above Assign (3); resolve and close send no
    // assignee.
    if (m_action <= Assign || m_action == Reopen)
        form.addQueryItem(QStringLiteral("assigned"), QString::number(m_assigneeId));
    if (!m_content.isEmpty())
        form.addQueryItem(QStringLiteral("content"), formText(m_content));
    sendForm(UrlFactory::ticketActionUrl(account(), pathName(m_action)), form);
}

#include "moc_SetTicketActionRequest.cpp"
