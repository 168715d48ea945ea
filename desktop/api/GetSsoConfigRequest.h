#pragma once

#include "desktop/api/BaseRequest.h"

// Whether a server offers single sign-on, and with which provider. Its failures are expected (older servers) and
// neither logged nor held against the account.
class GetSsoConfigRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetSsoConfigRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void ssoConfigReceived(bool ssoEnabled, const QString &ssoProvider);

protected:
    void successReply(QNetworkReply *reply) override;
};
