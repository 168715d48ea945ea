#pragma once

#include "desktop/api/BaseRequest.h"

// Fetches a prepared syslog (kind 1) or trap (kind 0) message list, newest first, as one table.
class GetUdpMessageListRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetUdpMessageListRequest(QNetworkAccessManager *manager, Account *account, int objId, int requestId, int kind,
        QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
    int m_requestId = 0;
    int m_kind = 0;
};
