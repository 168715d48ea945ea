#pragma once

#include "desktop/api/BaseRequest.h"

// Asks whether a server offers the second API at all. Quiet: a server without it must not look broken.
class GetAPIv2HealthRequest : public BaseRequest
{
    Q_OBJECT

public:
    GetAPIv2HealthRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    void go() override;

signals:
    void apiv2Available(bool available);

protected:
    void successReply(QNetworkReply *reply) override;
};
