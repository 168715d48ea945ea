#pragma once

#include "desktop/api/BaseRequest.h"

// One poll of the preparation of a message list: its progress in percent, or success once it is ready.
class GetUdpMessageListStatusRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetUdpMessageListStatusRequest(
        QNetworkAccessManager *manager, Account *account, int kind, int requestId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void progress(int percent);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_kind = 0;
    int m_requestId = 0;
};
