#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/storage/APIkey.h"

// Logs in to a server's second API with the account's user name and a password, for a short-lived session token.
class GetAPIv2SessionKeyRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetAPIv2SessionKeyRequest(
        QNetworkAccessManager *manager, Account *account, const QString &password, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

    // The rights of a user's role, as the server names roles and permissions.
    static APIkey::AccessLevel accessLevelOf(const QString &role, const QStringList &permissions);

signals:
    void sessionKeyReceived(const APIkey::SessionKey &key);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    void fail(const QString &message);

    QString m_password;
};
