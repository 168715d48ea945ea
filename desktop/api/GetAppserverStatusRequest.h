#pragma once

#include "desktop/api/BaseRequest.h"

// Whether the server's app server runs, read from the status reply.
class GetAppserverStatusRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetAppserverStatusRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void statusReceived(bool running);

protected:
    void successReply(QNetworkReply *reply) override;
};
