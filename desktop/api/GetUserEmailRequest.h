#pragma once

#include "desktop/api/BaseRequest.h"

// The e-mail address of the account's own server user, offered later as the contact address of feedback.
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
