#pragma once

#include "desktop/api/BaseRequest.h"

// Reads the e-mail address of the account's own user on the server.
class GetUserEmailRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetUserEmailRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void emailFound(const QString &email);

protected:
    void successReply(QNetworkReply *reply) override;
};
