#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/storage/Status.h"

// The server's status: counters, user rights, version, time zone; the request of the periodic status poll.
class GetStatusRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetStatusRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void statusReceived(const Status &status);

protected:
    void successReply(QNetworkReply *reply) override;
};
