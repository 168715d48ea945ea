#pragma once

#include "desktop/api/BaseRequest.h"

// The toplists of all sensors of a server; the receiver picks those of its sensor, so the sensor's id is not sent.
class GetToplistsRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetToplistsRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;
};
