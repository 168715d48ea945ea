#pragma once

#include "desktop/api/WriteRequest.h"

// One action of the ticket dialog on one ticket: new (about an object), edit, assign, resolve, re-open or close.
// The action values are those of the dialog's action type: 0 invalid, 1 new, 2 edit, 3 assign, 4 resolve,
// 5 re-open, 6 close.
class SetTicketActionRequest : public WriteRequest
{
    Q_OBJECT
public:
    // id: the object the ticket is about for a new ticket, else the ticket.
    SetTicketActionRequest(QNetworkAccessManager *manager, Account *account, QObject *parent, int action, int id,
        int assigneeId, int priority, const QString &subject, const QString &content);

    using BaseRequest::go;
    void go() override;

    // The name of the action in the endpoint's path; empty for invalid and unknown actions.
    static QString pathName(int action);

private:
    int m_action = 0;
    int m_id = 0;
    int m_assigneeId = 0;
    int m_priority = 0;
    QString m_subject;
    QString m_content;
};
