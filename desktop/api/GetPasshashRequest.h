#pragma once

#include "desktop/api/BaseRequest.h"

// Logs in with the user name and a password (kind 0) or an API token (kind 1) and receives the password hash that
// the account keeps.
class GetPasshashRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetPasshashRequest(QNetworkAccessManager *manager, Account *account, int credentialKind, const QString &secret,
        QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void passhashReceived(const QString &passhash);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_credentialKind;
    QString m_secret;
};
