#pragma once

#include "desktop/api/BaseRequest.h"

// Whether the account's server answers on its second API. Quiet: a failure neither logs nor changes the account.
class GetAPIv2HealthRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetAPIv2HealthRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void apiv2Available(bool available);

protected:
    void successReply(QNetworkReply *reply) override;
};
