#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/records/TicketHistoryItem.h"

// The history of one ticket, newest first.
class GetTicketHistoryRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetTicketHistoryRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    // The receiver owns the entries.
    void ticketHistoryReceived(const QList<TicketHistoryItem *> &items);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
};
