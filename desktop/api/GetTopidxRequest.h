#pragma once

#include "desktop/api/BaseRequest.h"

// The stored time slots of one toplist of a sensor, newest first.
class GetTopidxRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetTopidxRequest(
        QNetworkAccessManager *manager, Account *account, int objectId, int subId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
    int m_subId;
};
