#pragma once

#include "desktop/api/BaseRequest.h"

// The classic API's health record of a server, on the server's own port.
class GetCoreHealthRequest : public BaseRequest
{
    Q_OBJECT

public:
    GetCoreHealthRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;
};
