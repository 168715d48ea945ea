#pragma once

#include "desktop/api/BaseRequest.h"

// The details of one object as the server shows them on its pages (type, interval, parents, last values).
class GetNodeDetailsRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetNodeDetailsRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
};
