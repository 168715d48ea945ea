#pragma once

#include "desktop/api/APIv2SessionRequest.h"

// Creates a long-lived APIv2 key for the session's user, with the session's rights and a description naming this
// computer and its user.
class GetAPIv2KeyRequest : public APIv2SessionRequest
{
    Q_OBJECT
public:
    GetAPIv2KeyRequest(
        QNetworkAccessManager *manager, Account *account, const APIkey::SessionKey &session, QObject *parent = nullptr);

    using APIv2SessionRequest::go;
    void go() override;

signals:
    void keyReceived(const APIkey::Token &token);

protected:
    void successReply(QNetworkReply *reply) override;
};
