#pragma once

#include "desktop/api/BaseRequest.h"

// Approves a new probe, with or without auto-discovery, or denies it. Actions: 0 approve and discover, 1 approve,
// 2 deny.
class GetProbestateRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetProbestateRequest(
        QNetworkAccessManager *manager, Account *account, int objectId, int action, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void success(bool ok);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
    int m_action;
};
