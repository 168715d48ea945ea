#pragma once

#include "desktop/api/WriteRequest.h"

// Creates a ticket about an object, assigned to a user or user group.
class SetNewTicketRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetNewTicketRequest(QNetworkAccessManager *manager, Account *account, QObject *parent, int objId, int assigneeId,
        int priority, const QString &subject, const QString &content);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
    int m_assigneeId = 0;
    int m_priority = 0;
    QString m_subject;
    QString m_content;
};
